#pragma once
// The rules of one player fighter.
//
// Weapon cycle: no weapon -> PrepareThrow (the next queued weapon in the hand that
// fits it) -> held, the player aims -> released with enough power: thrown -> a reload
// wait of PlayerAttackDelay(level) / Berserk seconds of wall-clock time (the time scale
// does not stretch it) -> PrepareThrow. A release below MINIMAL_FORCE_TO_THROW keeps
// the weapon and resets the aim; a weapon the pool took back while it was held (a pool
// reset) is replaced by a fresh one of the same name.
//
// Stats: defaults plus every worn piece, recomputed (with a full heal) whenever a worn
// piece changes. Every second the fighter regenerates its whole-number regeneration
// while hurt, and the healing totem adds its percentage of full health.
//
// Initialize() makes every subscription; Dispose() removes them all, lets go of the
// held weapon's throw event, takes the totem down and hands the power bar back.
#include "engine/events/Event.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/ScopedRoutine.h"
#include "engine/scene/Handle.h"
#include "game/combat/ThrowObjectName.h"
#include "game/combat/ThrowObjectType.h"
#include "game/combat/player/PlayerView.h"
#include "game/core/Controller.h"
#include "game/core/GuardedEvent.h"
#include "game/economy/ArmorSetName.h"
#include "game/economy/ArmorType.h"
#include "game/economy/SpellName.h"

#include <functional>
#include <string>
#include <vector>

namespace engine { class Transform; }
class GlobalContext;
class GlobalDataModel;
class PlayerModel;
class ThrowObjectBase;
class ThrowObjectsManager;
class TrajectoryManager;
class TrajectoryModel;
class SpellView;
struct SpellStatPerLevel;

class PlayerController : public Controller {
public:
    // The spin of a thrown weapon that rotates: a whole number in [SPIN_MIN, SPIN_MAX].
    static constexpr int SPIN_MIN = 10;
    static constexpr int SPIN_MAX = 149;
    static constexpr int TOOLTIP_ICON_SIZE = 120;
    static constexpr float MAIN_MENU_BAR_SCALE = 3.0f;
    // The fighter grows by this much while Strongman lasts.
    static constexpr float STRONGMAN_VIEW_SCALE = 1.1f;

    PlayerController(PlayerModel& model, GlobalContext& globalContext);
    ~PlayerController() override;
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;

    GuardedEvent<> OnPlayerStatsRecalculated{"PlayerController.OnPlayerStatsRecalculated"};
    GuardedEvent<> OnSpellsInfoChanged{"PlayerController.OnSpellsInfoChanged"};

    // Keeps the view when it is a PlayerView.
    void AddView(IView* view) override;
    // The fighter's body, or nullptr once it is gone.
    PlayerView* View() const { return _view.Get(); }

    void Initialize(TrajectoryManager& trajectoryManager, ThrowObjectsManager& throwObjectsManager);
    void Dispose();

    // At 0 health, or a body on the ground: no weapon, no throw, no healing.
    bool IsFallen() const;
    // Takes the next weapon when there is a queue, the hand is empty and the fighter stands.
    void PrepareThrow();
    // A fresh object for the weapon in hand (its old object was taken back by the pool).
    void PrepareThrowCrutch();
    // Watches for the release of an aim.
    void Tick(float deltaTime);
    // The held weapon was launched: sound, counters, throw pose, then the reload wait.
    void OnThrown();
    // Puts the held weapon back in the pool and empties the hand.
    void RemoveCurrentWeapon();
    // A fresh weapon queue and the first weapon of it.
    void ReloadWeapon();
    void ResetPlayer();
    void UpdateStats();

    void OnBodyChanged();
    void OnHelmetChanged();
    void OnLegsChanged();
    void OnBootsChanged();
    void OnSpellsChanged();
    void OnForceChanged();
    void OnAngleChanged();
    void SetNormalBarPosition();
    void OnStateChanged();
    void OnTimeChanged_1second();
    void model_OnHitsCountChanged();

    // Revival: spells off, and a new helmet when one is worn.
    void RestoreHelmet();
    // When the progress model has a worn helmet: a new battle helmet from its current
    // stats, and the head wears its set (the head marker says Helmet). False without one.
    bool WearProgressHelmet();

    // Spells in battle (PlayerControllerSpells.cpp). A cast applies the effect for the
    // spell's active time, then the slot cools down for the level's cooldown divided by
    // MagicCooldown. A fallen fighter casts nothing.
    void ActivateSpell(int id);
    void OnDisableSpell(SpellName name);
    // The slot timers, at real speed also during the slow motion of TimeLord.
    void OnTickSpell(float deltaTime);
    // Takes the healing totem down and ends its healing; its slot cools down next tick.
    void DestroyTotem();
    // Whether a slot is casting that spell now.
    bool IsSpellActive(SpellName name) const;

    // The hand that holds a weapon of that type (the animator "Swing" value while aiming
    // is AnimationService::GetAnimationType, which the aiming controller writes).
    static engine::Transform* HandPoint(const CharacterBase& view, ThrowObjectType type);
    // "" for a type without a throw animation.
    static std::string ThrowAnimationState(ThrowObjectType type);
    // The wall-clock reload after a throw at that level with that Berserk multiplier
    // (0 counts as 1).
    static float ReloadSeconds(int level, float berserkSpellMultiplier);
    // The multi-hit notice for 2, 3 or 4 targets; "" for any other count.
    static std::string HitsInARowText(int hitsInARowCount);

private:
    template <class... Args, class F>
    void Subscribe(GuardedEvent<Args...>& event, F onEvent);
    GlobalDataModel& Progress() const;
    TrajectoryModel* Trajectory() const;
    // The body dress step of one armour slot: store the worn piece, dress the part, restat.
    void OnArmorChanged(ArmorType type, void (CharacterDress::*dressPart)(ArmorSetName));
    // Puts an object of `name` in the hand: shared by PrepareThrow and PrepareThrowCrutch.
    void TakeWeapon(ThrowObjectName name);
    void UnsubscribeThrown();
    void SetBowShown(bool shown) const;
    void SetAnimatorInteger(const char* name, int value) const;
    void SetAnimatorFloat(const char* name, float value) const;
    // The spell effects: the cast's effect from the level's row, and the views they show.
    void ApplySpell(SpellName name, const SpellStatPerLevel& row);
    void RaiseTotem();
    void RemoveTotemObject();
    void ShowSpellView(SpellView* view, bool shown) const;
    void TickSpellViews(float step) const;
    // The row of the spell worn in the slot at its level; nullptr (logged) without one.
    const SpellStatPerLevel* SpellRow(int slot) const;
    void SetTimeScale(double scale) const;
    // Revival: every active slot switched off, to cool down from the next tick.
    void SwitchOffActiveSpells();
    engine::Routine ReloadAfter(float seconds);

    PlayerModel& _model;
    engine::Handle<PlayerView> _view;
    GlobalContext& _globalContext;
    TrajectoryManager* _trajectoryManager = nullptr;
    ThrowObjectsManager* _throwObjectsManager = nullptr;

    engine::Handle<ThrowObjectBase> _thrownSource;
    // They end with the controller, so a controller dropped without Dispose() (the
    // game shutting down) leaves nothing that can call into it.
    std::vector<engine::Subscription> _subscriptions;
    engine::Subscription _thrown;
    engine::ScopedRoutine _reloadRoutine;
};
