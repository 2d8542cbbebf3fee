/*
 * Ties an enemy's model to its body and its world-space UI. Health changes arrive through the
 * model's event and go to the bar, while SetPosition moves the body and then the UI. The body is
 * reached through a handle that can come back null, so the methods that use it check View() first.
 * Attacks and movement are virtual, with simple defaults here.
 */
#include "game/enemies/EnemyController.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/effects/EnemyHealthBar.h"
#include "game/combat/effects/StaticTooltipView.h"
#include "game/combat/effects/WorldSpaceUIPool.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/enemies/EnemyModel.h"

// For a PvP opponent the early return leaves the bar, the icon and the event handle unset, which
// is why later methods test each of them.
EnemyController::EnemyController(EnemyModel& model, GlobalContext& globalContext)
    : _model(model), _globalContext(globalContext) {
    // The PvP opponent's health is on the battle screen instead.
    if (dynamic_cast<PVPEnemyModel*>(&model)) return;
    WorldSpaceUIPool& pool = *globalContext.UIMonoInstaller->WorldSpaceUIPool;
    _uIview = pool.GetEnemyBar();
    if (_model.HazardType == HazardType::Sniper) _uISniperIconView = pool.GetSniperIcon();
    // The handler captures `this`, so it must be removed before the controller goes.
    _healthHandle = _model.OnHealthChanged.Add([this] { OnHealthChanged(); });
}

EnemyController::~EnemyController() {
    // The model must still exist here. Enemy declares Model before Controller, so the controller
    // is destroyed first.
    if (_healthHandle) _model.OnHealthChanged.Remove(_healthHandle);
}

CharacterBase* EnemyController::View() const { return _viewRef.Get(); }

void EnemyController::AddView(CharacterBase* view) {
    _view = view;
    _viewRef = engine::Handle<CharacterBase>(view);
}

void EnemyController::SetPosition(engine::Vec2 position) {
    CharacterBase* view = View();
    if (!view) return;
    view->SetPosition(position);
    // The points are read after the body has been moved, so the bar follows its new place.
    if (_uIview && view->HealthBarPoint) _uIview->SetPosition(view->HealthBarPoint->Position());
    if (_uISniperIconView && view->SniperIconPoint) _uISniperIconView->SetPosition(view->SniperIconPoint->Position());
}

void EnemyController::OnHealthChanged() {
    if (!_uIview) return;
    const float full = _model.FullHealth();
    // Health 30 of 120 shows 0.25; a full health of zero shows an empty bar instead of dividing by
    // zero.
    _uIview->SetValue(full > 0.0f ? _model.Health() / full : 0.0f);
}

void EnemyController::PlayAttackAnimationByWeaponType(ThrowObjectType throwObjectType) {
    CharacterBase* view = View();
    if (!view) return;
    switch (throwObjectType) {
        case ThrowObjectType::TwoHand: view->Play_2H_Throw(); break;
        case ThrowObjectType::Magic: view->Play_MAGIC_Throw(); break;
        case ThrowObjectType::Bow: view->Play_2H_BOW_Throw(); break;
        default: view->Play_1H_Throw(); break;
    }
}

void EnemyController::PrepareToAttack(float) {
    engine::Log::Error("BASE PREPARE");
    if (CharacterBase* view = View()) view->Play_1H_Swing();
}

void EnemyController::Attack() {
    if (CharacterBase* view = View(); view && view->CurrentAnimator) view->CurrentAnimator->SetInteger("State", 1);
}

void EnemyController::DestroyShield() {
    // Cleared before the animation call, so an override of PlayMoveAnimation already finds no
    // shield.
    _model.Shield = nullptr;
    if (!_model.IsEnemyArrived) PlayMoveAnimation();
}

void EnemyController::ReturnWorldUi() {
    // Cleared once returned: a dead enemy's Destroy and its later Dispose must not hand
    // back a bar that another enemy took meanwhile.
    if (_uIview) _uIview->SetPoolStatus(true);
    if (_uISniperIconView) _uISniperIconView->SetPoolStatus(true);
    _uIview = nullptr;
    _uISniperIconView = nullptr;
}

// The health handler stays subscribed; a later health change finds no bar and returns.
void EnemyController::Dispose() { ReturnWorldUi(); }

void EnemyController::Destroy() {
    ReturnWorldUi();
    if (_healthHandle) _model.OnHealthChanged.Remove(_healthHandle);
    // Tells the destructor, or a second Destroy, that the handler is already gone.
    _healthHandle = engine::kNoEventHandle;
}

void EnemyController::PlayMoveAnimation() {}
