/*
 * Plays a melee enemy's walk and strike and delivers the strike's result. The shield is looked up
 * on each call of PlayMoveAnimation, so a lost shield changes gait and speed only at the next
 * call. The strike lowers no health here; it reports player one as destroyed through the battle
 * queries.
 */
#include "game/enemies/MeleeEnemyController.h"

#include "engine/animation/Animator.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/input/BattleQueries.h"
#include "game/combat/player/PlayerManager.h"
#include "game/core/GlobalContext.h"
#include "game/enemies/EnemyModel.h"

void MeleeEnemyController::PlayMoveAnimation() {
    CharacterBase* view = View();
    if (!view) return;
    const bool shielded = _model.Shield != nullptr;
    const float speed = shielded ? _model.MoveSpeedWithShield : _model.MoveSpeed;
    if (shielded)
        view->Play_walk_shielded();
    else
        view->Play_walk_1H_MELEE();
    // A speed of 3.5 sets 0.5, half of what a speed of 7 sets.
    if (view->CurrentAnimator) view->CurrentAnimator->SetFloat("MOVESPEED", speed / MOVE_ANIMATION_SPEED);
}

void MeleeEnemyController::PrepareToAttack(float) {
    if (CharacterBase* view = View()) view->Play_1H_MELLEE_ATTACK();
}

void MeleeEnemyController::Attack() {
    // Idle first: the death of the player may end the battle and take this enemy away.
    if (CharacterBase* view = View()) view->Play_Idle();
    if (Player* one = _globalContext.PlayerManager->PlayerOne.get())
        BattleQueriesOf(_globalContext).PlayerDestroyed(*one, nullptr, true);
}
