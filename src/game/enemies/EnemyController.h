#pragma once
// What an enemy does when the spawner's timers say so. The base holds the health bar
// and the sniper icon; RangeEnemyController, PVPEnemyController and
// MeleeEnemyController attack in their own ways.
//
// Every enemy but the PvP opponent shows a health bar from the world-space UI pool;
// a sniper also shows its icon. Both go back to their pools in Dispose / Destroy.
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/combat/ThrowObjectType.h"
#include "game/core/Interfaces.h"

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

    // An enemy's view is its character body, given through the other overload.
    void AddView(IView*) override {}
    void AddView(CharacterBase* view);
    // Moves the view, the health bar and the sniper icon.
    void SetPosition(engine::Vec2 position);
    void OnHealthChanged();
    // The throw animation of the weapon kind: "State" 2 two-handed, 3 magic, 4 bow, 1
    // otherwise.
    void PlayAttackAnimationByWeaponType(ThrowObjectType throwObjectType);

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
    // The body, or nullptr once it has been removed.
    CharacterBase* View() const;
    EnemyHealthBar* HealthBar() const { return _uIview; }
    StaticTooltipView* SniperIcon() const { return _uISniperIconView; }

protected:
    void ReturnWorldUi();

    EnemyModel& _model;
    CharacterBase* _view = nullptr;
    EnemyHealthBar* _uIview = nullptr;
    StaticTooltipView* _uISniperIconView = nullptr;
    GlobalContext& _globalContext;
    engine::EventHandle _healthHandle = engine::kNoEventHandle;

private:
    engine::Handle<CharacterBase> _viewRef;
};
