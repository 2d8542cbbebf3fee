#pragma once
// What an enemy does when the spawner's timers say so. The base holds the health bar
// and the sniper icon; RangeEnemyController, PVPEnemyController and
// MeleeEnemyController attack in their own ways.
#include "engine/events/Event.h"
#include "game/core/Interfaces.h"

#include "engine/core/Math.h"

class CharacterBase;
class EnemyHealthBar;
class EnemyModel;
class GlobalContext;
class StaticTooltipView;

class EnemyController : public IController {
public:
    EnemyController(EnemyModel& model, GlobalContext& globalContext);
    ~EnemyController() override;
    EnemyController(const EnemyController&) = delete;
    EnemyController& operator=(const EnemyController&) = delete;

    void AddView(CharacterBase* view);
    // Moves the view, the health bar and the sniper icon.
    void SetPosition(engine::Vec2 position);
    void OnHealthChanged();
    void PlayAttackAnimationByWeaponType(int throwObjectType);

    virtual void PrepareToAttack(float timeToAttackLeft);
    virtual void Attack();
    // The shield broke: no shield, and an enemy still on its way walks on unshielded.
    virtual void DestroyShield();
    // Returns the health bar and the sniper icon to their pools.
    virtual void Dispose();
    // At death: as Dispose, and no more health updates.
    virtual void Destroy();
    virtual void PlayMoveAnimation();

    EnemyModel& Model() const { return _model; }
    CharacterBase* View() const { return _view; }

protected:
    EnemyModel& _model;
    CharacterBase* _view = nullptr;
    EnemyHealthBar* _uIview = nullptr;
    StaticTooltipView* _uISniperIconView = nullptr;
    GlobalContext& _globalContext;
    engine::EventHandle _healthHandle;
};
