#pragma once
// A melee enemy: walks up to the player (slower behind a shield) and kills it with
// one strike.
#include "game/enemies/EnemyController.h"

class MeleeEnemyController : public EnemyController {
public:
    // The animator's "MOVESPEED" is the walking speed over this.
    static constexpr float MOVE_ANIMATION_SPEED = 7.0f;

    using EnemyController::EnemyController;

    void PlayMoveAnimation() override;
    void PrepareToAttack(float timeToAttackLeft) override;
    // Player one dies at once.
    void Attack() override;
};
