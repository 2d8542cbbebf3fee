#pragma once
// One enemy of the roster: its model, the character on the field and its controller.
#include <memory>

class CharacterBase;
class EnemyController;
class EnemyModel;

class Enemy {
public:
    Enemy();
    ~Enemy();
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;

    std::unique_ptr<EnemyModel> Model;
    CharacterBase* View = nullptr;  // a component of the enemy's scene object
    std::unique_ptr<EnemyController> Controller;

    // Disposes the controller and removes the body for good (stuck weapons go back to
    // their pool).
    void Dispose();
};
