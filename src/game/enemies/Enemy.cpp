/*
 * Tears an enemy down, body first, then controller, then model; a second Dispose finds all three
 * pointers null.
 */
#include "game/enemies/Enemy.h"

#include "game/combat/characters/CharacterBase.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModel.h"

// Defined here because unique_ptr needs the complete model and controller types to delete them.
Enemy::Enemy() = default;
Enemy::~Enemy() = default;

void Enemy::Dispose() {
    if (Controller) {
        if (CharacterBase* view = Controller->View()) view->CompleteDestroy();
        Controller->Dispose();
    } else if (View) {
        View->CompleteDestroy();
    }
    View = nullptr;
    if (Model) Model->Dispose();
    // The controller holds the model by reference: it goes first.
    Controller.reset();
    Model.reset();
}
