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

class PlayerController : public Controller {
public:
    // The spin of a thrown weapon that rotates: a whole number in [SPIN_MIN, SPIN_MAX].
    static constexpr int SPIN_MIN = 10;
    static constexpr int SPIN_MAX = 149;
    static constexpr int TOOLTIP_ICON_SIZE = 120;
    static constexpr float MAIN_MENU_BAR_SCALE = 3.0f;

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

    // Takes the next weapon when there is a queue and the hand is empty.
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

    // Spells in battle. Casting and the per-frame spell timers come with the battle
    // spells; until then no spell can be active, so there is nothing to switch off or
    // count down.
    void ActivateSpell(int id);
    void OnDisableSpell(SpellName name);
    void OnTickSpell(float deltaTime);
    // Takes the healing totem down when one stands.
    void DestroyTotem();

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
    GlobalDataModel* Progress() const;
    TrajectoryModel* Trajectory() const;
    // The body dress step of one armour slot: store the worn piece, dress the part, restat.
    void OnArmorChanged(ArmorType type, void (CharacterDress::*dressPart)(ArmorSetName));
    // Puts an object of `name` in the hand: shared by PrepareThrow and PrepareThrowCrutch.
    void TakeWeapon(ThrowObjectName name);
    void UnsubscribeThrown();
    void SetBowShown(bool shown) const;
    void SetAnimatorInteger(const char* name, int value) const;
    void SetAnimatorFloat(const char* name, float value) const;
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
