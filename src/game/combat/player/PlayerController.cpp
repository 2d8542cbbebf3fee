/*
 * Runs one fighter's cycle of weapon, throw and reload, and keeps its numbers in step with the
 * equipment. PrepareThrow takes a name from the queue and TakeWeapon puts the pooled object in the
 * hand; Tick throws it when the finger is released, and OnThrown starts the timed reload that
 * leads back to PrepareThrow. Equipment events go through UpdateStats, which rebuilds the stats
 * from scratch. The view has to be added before Initialize, and Dispose ends the subscriptions and
 * the pending reload. Most steps recheck the view and the managers, since either may be gone by
 * the time an event arrives.
 */
#include "game/combat/player/PlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameClock.h"
#include "game/combat/characters/CharacterDress.h"
#include "game/combat/effects/PlayerPowerBar.h"
#include "game/combat/effects/WorldSpaceUIPool.h"
#include "game/combat/input/BattleQueries.h"
#include "game/combat/input/InputManagerAdapter.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/queue/ThrowObjectsManager.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/queue/ThrowObjectsQueueController.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/trajectory/TrajectoryManager.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/combat/trajectory/TrajectoryView.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/core/RandomSource.h"
#include "game/core/StringExtentions.h"
#include "game/core/TimeService.h"
#include "game/core/UIMonoInstaller.h"
#include "game/economy/ArmorConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/audio/AudioManager.h"
#include "game/ui/StateMachine.h"

#include <cmath>

PlayerController::PlayerController(PlayerModel& model, GlobalContext& globalContext)
    : _model(model), _globalContext(globalContext) {}

// Without Dispose() (the game shutting down) the event owners may already be gone: the
// subscriptions end by themselves, whichever goes first.
PlayerController::~PlayerController() = default;

void PlayerController::AddView(IView* view) {
    Controller::AddView(view);
    if (auto* playerView = dynamic_cast<PlayerView*>(view)) _view = engine::Handle<PlayerView>(playerView);
}

// Collects the subscriptions that last until Dispose. The one to the held weapon is kept apart in
// _thrown, because it changes with every weapon.
template <class... Args, class F>
void PlayerController::Subscribe(GuardedEvent<Args...>& event, F onEvent) {
    _subscriptions.push_back(event.Subscribe(std::move(onEvent)));
}

GlobalDataModel& PlayerController::Progress() const { return _globalContext.GlobalDataManager->Model; }

// Null before Initialize and after Dispose, so callers check the result.
TrajectoryModel* PlayerController::Trajectory() const {
    return _trajectoryManager ? _trajectoryManager->Model.get() : nullptr;
}

void PlayerController::Initialize(TrajectoryManager& trajectoryManager, ThrowObjectsManager& throwObjectsManager) {
    _trajectoryManager = &trajectoryManager;
    _throwObjectsManager = &throwObjectsManager;
    if (TrajectoryModel* trajectory = Trajectory()) {
        Subscribe(trajectory->OnForceChanged, [this] { OnForceChanged(); });
        Subscribe(trajectory->OnAngleChanged, [this] { OnAngleChanged(); });
    }
    TimeService& time = *_globalContext.TimeService;
    Subscribe(time.OnTick, [this](float dt) { Tick(dt); });
    Subscribe(time.OnTick, [this](float dt) { OnTickSpell(dt); });
    Subscribe(time.TimeChanged_1second, [this] { OnTimeChanged_1second(); });
    GlobalDataModel& progress = Progress();
    Subscribe(progress.OnBodyArmorChanged, [this] { OnBodyChanged(); });
    Subscribe(progress.OnHelmetArmorChanged, [this] { OnHelmetChanged(); });
    Subscribe(progress.OnLegsArmorChanged, [this] { OnLegsChanged(); });
    Subscribe(progress.OnBootsArmorChanged, [this] { OnBootsChanged(); });
    Subscribe(progress.OnSpellsChanged, [this] { OnSpellsChanged(); });
    // Necklaces and rings change only the numbers.
    Subscribe(progress.OnNeckChanged, [this] { UpdateStats(); });
    Subscribe(progress.OnRingChanged, [this] { UpdateStats(); });
    Subscribe(_globalContext.StateMachine->OnStateChanged, [this] { OnStateChanged(); });

    // The bar is borrowed from a pool and handed back in Dispose.
    _model.PowerBar = _globalContext.UIMonoInstaller->WorldSpaceUIPool->GetPlayerBar();
    SetNormalBarPosition();
    if (_model.PowerBar && BattleQueriesOf(_globalContext).GetCurrentMode() == Mode::MainMenu)
        _model.PowerBar->Owner().GetTransform().localScale = {MAIN_MENU_BAR_SCALE, MAIN_MENU_BAR_SCALE};
    Subscribe(_model.OnHitsInARowCountChanged, [this] { model_OnHitsCountChanged(); });

    // Needs the view in place: TakeWeapon hands out nothing without one, although the queue has
    // already given up its entry.
    PrepareThrow();
    // The events report only later changes, so the handlers are called once by hand to dress the
    // fighter in what is already worn. Each of them ends in UpdateStats, which also fills the
    // health.
    OnBodyChanged();
    OnHelmetChanged();
    OnLegsChanged();
    OnBootsChanged();
}

void PlayerController::Dispose() {
    // Ended, but kept until the controller goes: a tick under way still calls them, as
    // it calls whatever was removed during it, unless the controller is gone by then.
    for (engine::Subscription& s : _subscriptions) s.Reset();
    UnsubscribeThrown();
    // A reload still waiting would hand a weapon to a fighter that is being removed.
    _reloadRoutine.Cancel();
    // A spell still running ends with the battle: the slow motion would outlive it.
    SwitchOffActiveSpells();
    DestroyTotem();
    if (_model.PowerBar) _model.PowerBar->SetPoolStatus(true);
    // Once returned, the bar may serve another fighter, so this model must not reach it any more.
    _model.PowerBar = nullptr;
    // With these cleared, a callback that still arrives from a tick under way finds no trajectory
    // and no queue, and PrepareThrow returns at once.
    _trajectoryManager = nullptr;
    _throwObjectsManager = nullptr;
}

// Magic weapons share the one-hand point with right-hand ones, and a value outside the enum falls
// back to it too.
engine::Transform* PlayerController::HandPoint(const CharacterBase& view, ThrowObjectType type) {
    switch (type) {
        case ThrowObjectType::TwoHand: return view.TwoHandPoint;
        case ThrowObjectType::Bow: return view.ArrowPoint;
        case ThrowObjectType::RightHand:
        case ThrowObjectType::Magic: break;
    }
    return view.OneHandPoint;
}

std::string PlayerController::ThrowAnimationState(ThrowObjectType type) {
    switch (type) {
        case ThrowObjectType::TwoHand: return "2H_throw";
        case ThrowObjectType::RightHand: return "1H_throw";
        case ThrowObjectType::Magic: return "magic_blast_throw 1";
        case ThrowObjectType::Bow: return "2H_bow_throw";
    }
    // OnThrown takes an empty name to mean that there is no state to play.
    return "";
}

// The multiplier divides the delay: 1.2 s at a multiplier of 2 becomes 0.6 s. Zero stands for no
// spell and counts as 1, which also keeps the division valid.
float PlayerController::ReloadSeconds(int level, float berserkSpellMultiplier) {
    const float berserk = berserkSpellMultiplier == 0.0f ? 1.0f : berserkSpellMultiplier;
    return GlobalConstants::PlayerAttackDelay(level) / berserk;
}

std::string PlayerController::HitsInARowText(int hitsInARowCount) {
    const char* words = nullptr;
    switch (hitsInARowCount) {
        case 2: words = " DOUBLE KILL "; break;
        case 3: words = " TRIPLE KILL "; break;
        case 4: words = " QUADRO KILL "; break;
        // A first hit, or a fifth and later, has no text, and model_OnHitsCountChanged then shows
        // no tooltip and plays no sound.
        default: return "";
    }
    const std::string skull = StringExtentions::GetCurrencyTextSprite(Icons::Skull, TOOLTIP_ICON_SIZE);
    return skull + words + skull;
}

void PlayerController::SetAnimatorInteger(const char* name, int value) const {
    if (PlayerView* view = View(); view && view->CurrentAnimator) view->CurrentAnimator->SetInteger(name, value);
}

void PlayerController::SetAnimatorFloat(const char* name, float value) const {
    if (PlayerView* view = View(); view && view->CurrentAnimator) view->CurrentAnimator->SetFloat(name, value);
}

void PlayerController::SetBowShown(bool shown) const {
    if (PlayerView* view = View(); view && view->BowObject) view->BowObject->SetActive(shown);
}

// The subscription and the weapon it belongs to are dropped together, so OnThrown cannot act on a
// weapon from an earlier round.
void PlayerController::UnsubscribeThrown() {
    _thrown.Reset();
    _thrownSource.Reset();
}

// Either sign is enough: the health may have run out, or the view may report the body down while
// health is left.
bool PlayerController::IsFallen() const {
    const PlayerView* view = View();
    return _model.Health() <= 0.0f || (view && view->IsFallen());
}

void PlayerController::PrepareThrow() {
    // The tests come before Dequeue so that an entry is not used up when the hand is full or the
    // fighter is down. That also makes repeated calls harmless while a weapon is held.
    if (!_throwObjectsManager || !_throwObjectsManager->QueueController || _model.CurrentObject()) return;
    if (IsFallen()) return;
    SetAnimatorInteger("State", 0);
    TakeWeapon(_throwObjectsManager->QueueController->Dequeue());
}

// Replaces the held weapon with another of the same name without touching the queue, so the order
// of the coming weapons stays as it was. The old object is not sent to the pool here; the caller
// in Tick has already found it there.
void PlayerController::PrepareThrowCrutch() {
    if (!_throwObjectsManager || !_throwObjectsManager->QueueController) return;
    const ThrowObjectBase* held = _model.CurrentObject();
    if (!held || !held->Data) return;
    // Copied before the hand is emptied, because the name is all that is needed to fetch the
    // replacement.
    const ThrowObjectName name = held->Data->Name;
    UnsubscribeThrown();
    _model.SetCurrentObject(nullptr);
    SetAnimatorInteger("State", 0);
    TakeWeapon(name);
}

void PlayerController::TakeWeapon(ThrowObjectName name) {
    const auto& catalogue = _globalContext.ThrowObjectsConfig->ThrowObjectsByName;
    const auto it = catalogue.find(name);
    const ThrowObjectData* entry = it != catalogue.end() ? &it->second : nullptr;
    PlayerView* view = View();
    // Checked before the pool is asked, so a failure does not take out an object that nobody would
    // hold.
    if (!entry || !view) {
        engine::Log::Error("PlayerController: cannot hand out " + std::string(EnumName(name)) +
                           " (no catalogue entry or fighter)");
        return;
    }
    ThrowObjectBase* object = _globalContext.ThrowObjectsPoolManager->Model->GetObject(name);
    // When the pool gives nothing, the hand stays empty and no thrown event is awaited.
    if (!object) return;
    const ThrowObjectData& data = *entry;
    engine::Transform* hand = HandPoint(*view, data.Type);
    if (data.Type == ThrowObjectType::Bow) SetBowShown(true);
    // Player two's weapon is mirrored while it is in the hand; OnThrown sets the scale back to (1,
    // 1).
    if (_model.SourceType == ObjectSource::Player2) object->Owner().GetTransform().localScale = {-1.0f, 1.0f};
    object->SetObjectSource(_model.SourceType);
    object->SetActiveStatus(ThrowObjectStatus::Prepare);
    if (hand) object->SetPositionAndRotation(hand->Position(), hand->Rotation());
    object->Initialize(data, hand);
    object->SubscribeTick(_globalContext);
    _model.SetCurrentObject(object);
    UnsubscribeThrown();
    // Remembered apart from the model's current object, because Tick empties the hand as part of
    // the throw and OnThrown must still find the weapon.
    _thrownSource = engine::Handle<ThrowObjectBase>(object);
    _thrown = object->OnThrown.Subscribe([this] { OnThrown(); });
}

// Decides what a release means. It consumes the release flag only with a weapon in hand and an aim
// under way, and each outcome after that clears IsMousePressed, so one press leads to one throw at
// most.
void PlayerController::Tick(float) {
    ThrowObjectBase* held = _model.CurrentObject();
    if (held && IsFallen()) {
        // A body on the ground lets go of its weapon; a throw from there could not land.
        RemoveCurrentWeapon();
        if (TrajectoryModel* trajectory = Trajectory()) trajectory->Reset();
        _model.IsMousePressed = false;
        return;
    }
    if (!held || !_model.IsMousePressed) return;
    if (!_globalContext.InputManagerAdapter->IsMouseZeroKeyUp(_model.SourceType)) return;
    TrajectoryModel* trajectory = Trajectory();
    if (!trajectory) return;

    if (held->Status() == ThrowObjectStatus::Pool) {
        // The pool took it back while it was in the hand.
        PrepareThrowCrutch();
        trajectory->Reset();
        _model.IsMousePressed = false;
        return;
    }
    if (trajectory->Force() < GlobalConstants::MINIMAL_FORCE_TO_THROW) {
        // A tap, or a release before any charge: the weapon stays in the hand.
        trajectory->Reset();
        _model.IsMousePressed = false;
        return;
    }
    float spin = 0.0f;
    if (held->Data && held->Data->HasRotate)
        spin = static_cast<float>(GameRandom(RandomConcern::Weapons).Int(SPIN_MIN, SPIN_MAX + 1));
    // The model's velocity is mirrored only for the throw: with InvertedAxisX, (6, 4) leaves the
    // hand as (-6, 4). It has to be read before ResetForce below.
    engine::Vec2 velocity = trajectory->Velocity();
    if (trajectory->InvertedAxisX) velocity.x = -velocity.x;
    held->Throw(velocity, spin);
    _model.IsMousePressed = false;
    _model.SetCurrentObject(nullptr);
    // Only the force is cleared now; the full Reset follows in ReloadAfter, just before the next
    // weapon is taken.
    trajectory->ResetForce();
}

void PlayerController::OnThrown() {
    ThrowObjectBase* object = _thrownSource.Get();
    // The handle gives null if the weapon was destroyed in the meantime, and then no reload is
    // started from here.
    if (!object) return;
    if (object->Data) _globalContext.AudioManager->PlayWeaponThrow(object->Data->Name);
    ++_model.ThrowsCount;
    object->SetActiveStatus(ThrowObjectStatus::Active);
    // This also clears _thrownSource, so the rest of the method relies on the local pointer taken
    // above.
    UnsubscribeThrown();
    object->Owner().GetTransform().localScale = {1.0f, 1.0f};

    SetBowShown(false);
    if (PlayerView* view = View(); view && view->CurrentAnimator && object->Data) {
        const std::string state = ThrowAnimationState(object->Data->Type);
        if (!state.empty()) view->CurrentAnimator->Play(state);
    }
    SetAnimatorInteger("Swing", 0);

    const float seconds = ReloadSeconds(Progress().Level(), _model.BerserkSpellMultiplier);
    // At most one reload may be waiting; a second one would ask for a weapon again at its own
    // time.
    _reloadRoutine.Cancel();
    _reloadRoutine = _globalContext.Platform->Routines->Start(ReloadAfter(seconds));
}

engine::Routine PlayerController::ReloadAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    // The fighter may have lost its view during the wait, so this is checked again on resuming.
    // Dispose cancels the routine outright.
    if (!View()) co_return;
    // Reset before the hand is filled, so the new weapon does not inherit the last aim.
    if (TrajectoryModel* trajectory = Trajectory()) trajectory->Reset();
    PrepareThrow();
}

void PlayerController::RemoveCurrentWeapon() {
    ThrowObjectBase* held = _model.CurrentObject();
    if (!held) return;
    SetBowShown(false);
    // Unsubscribed before the status changes, so putting the weapon away cannot be taken for a
    // throw. The status test below avoids pooling an object that is already there.
    UnsubscribeThrown();
    if (held->Status() != ThrowObjectStatus::Pool) held->SetActiveStatus(ThrowObjectStatus::Pool);
    _model.SetCurrentObject(nullptr);
}

void PlayerController::ReloadWeapon() {
    if (_throwObjectsManager && _throwObjectsManager->QueueController)
        _throwObjectsManager->QueueController->RestartWeaponsQueue();
    // Does nothing while a weapon is held: the restarted queue then shows only from the next
    // weapon on, unless RemoveCurrentWeapon was called first.
    PrepareThrow();
}

void PlayerController::ResetPlayer() { _model.SetHealth(_model.FullHealth()); }

// Rebuilds each number from its base instead of adjusting the old one, so taking a piece off needs
// no reverse step. Missing pieces and names not in the catalogue add nothing.
void PlayerController::UpdateStats() {
    const PlayerConfig& config = *_globalContext.PlayerConfig;
    float health = config.DefaultPlayerHealth.BaseStat;
    float armor = config.DefaultPlayerArmor.BaseStat;
    float regen = config.DefaultPlayerHealthRegen.BaseStat;
    // Multipliers start at 1 and the pieces add to them: bonuses of 0.1 and 0.2 give 1.3, not the
    // product 1.32.
    float totalDamage = 1.0f, magicDamage = 1.0f, heavyDamage = 1.0f, lightDamage = 1.0f, magicCooldown = 1.0f;
    const ArmorConfig& armorConfig = *_globalContext.ArmorConfig;
    if (_model.WearedArmor) {
        for (const auto& [type, piece] : *_model.WearedArmor) {
            if (!piece) continue;
            const ArmorData* data = armorConfig.FindArmor(piece->Name);
            if (!data) continue;
            health += armorConfig.GetCurrentStat(data->Health, *piece);
            armor += armorConfig.GetCurrentStat(data->Armor, *piece);
            regen += armorConfig.GetCurrentStat(data->HealthRegenPerSec, *piece);
            totalDamage += armorConfig.GetCurrentStat(data->TotalDamage, *piece);
            magicDamage += armorConfig.GetCurrentStat(data->MagicDamage, *piece);
            heavyDamage += armorConfig.GetCurrentStat(data->HeavyDamage, *piece);
            lightDamage += armorConfig.GetCurrentStat(data->LightDamage, *piece);
            magicCooldown += armorConfig.GetCurrentStat(data->MagicCooldown, *piece);
        }
    }
    _model.SetFullHealth(health);
    // Every recalculation refills the health, so a change of armour, necklace or ring also heals
    // the fighter fully.
    _model.SetHealth(health);
    _model.SetArmor(armor);
    _model.HealthRegen = regen;
    _model.TotalDamage = totalDamage;
    _model.MagicDamage = magicDamage;
    _model.HeavyDamage = heavyDamage;
    _model.LightDamage = lightDamage;
    _model.MagicCooldown = magicCooldown;
    // Raised last, so that listeners read a complete set of new numbers.
    OnPlayerStatsRecalculated.Raise();
}

// Shared by the four armour slots; the member pointer names the dress method for the slot. An
// empty slot, or a piece without a catalogue entry, is shown as the Default set, and the stats are
// rebuilt even when there is no dress to change.
void PlayerController::OnArmorChanged(ArmorType type, void (CharacterDress::*dressPart)(ArmorSetName)) {
    GlobalDataModel& progress = Progress();
    const ArmorModel* worn = progress.GetArmorByType(type);
    // A fighter with armour of its own keeps it in step with what the player wears;
    // the shared dictionary already is.
    if (_model.WearedArmor && _model.WearedArmor != &progress.WearedArmor) {
        if (worn) (*_model.WearedArmor)[type] = *worn;
        else _model.WearedArmor->erase(type);
    }
    ArmorSetName set = ArmorSetName::Default;
    if (worn)
        if (const ArmorData* data = _globalContext.ArmorConfig->FindArmor(worn->Name)) set = data->SetName;
    if (PlayerView* view = View(); view && view->Dress) {
        CharacterDress* dress = view->Dress;
        (dress->*dressPart)(set);
    }
    UpdateStats();
}

void PlayerController::OnBodyChanged() { OnArmorChanged(ArmorType::Body, &CharacterDress::SetBody); }
void PlayerController::OnHelmetChanged() { OnArmorChanged(ArmorType::Helmet, &CharacterDress::SetHead); }
void PlayerController::OnLegsChanged() { OnArmorChanged(ArmorType::Legs, &CharacterDress::SetLegs); }
void PlayerController::OnBootsChanged() { OnArmorChanged(ArmorType::Boots, &CharacterDress::SetBoots); }

void PlayerController::OnSpellsChanged() {
    _model.SetSpells(Progress().WearedSpells);
}

void PlayerController::OnForceChanged() {
    const TrajectoryModel* trajectory = Trajectory();
    if (!trajectory) return;
    // The same normalised value feeds the animator and the power bar, so the swing and the bar
    // show the same charge.
    const float power = trajectory->NormalizedForce();
    SetAnimatorFloat("X", power);
    if (_model.PowerBar) _model.PowerBar->SetValue(power);
}

void PlayerController::OnAngleChanged() {
    if (const TrajectoryModel* trajectory = Trajectory()) SetAnimatorFloat("Y", trajectory->NormalizedAngle());
}

void PlayerController::SetNormalBarPosition() {
    PlayerView* view = View();
    if (_model.PowerBar && view && view->HealthBarPoint) _model.PowerBar->SetPosition(view->HealthBarPoint->Position());
}

void PlayerController::OnStateChanged() {
    const bool inBattle = _globalContext.StateMachine->IsActiveBattleScene();
    if (_model.PowerBar) _model.PowerBar->Owner().SetActive(inBattle);
    // Leaving the pause or the safe screen sets the time scale back to 1; a slow
    // motion still running goes on.
    if (inBattle && IsSpellActive(SpellName::TimeLord)) SetTimeScale(GlobalConstants::SPELL_TIME_LORD_MULTIPLIER);
}

void PlayerController::OnTimeChanged_1second() {
    // Placed before the early returns, so the bar is still moved to its point while a duel waits
    // to start or the fighter is down.
    SetNormalBarPosition();
    const State state = _globalContext.StateMachine->CurrentState;
    if (state == State::PvPBattle && !BattleQueriesOf(_globalContext).PvPBattleStarted()) return;
    // The dead do not heal: only a revival brings the fighter back. A fighter whose
    // battle is over (marked destroyed, standing or not) heals no more either.
    if (IsFallen() || _model.IsDestroyed) return;
    // The regeneration is cut to a whole number each second: 2.7 heals 2, and 0.9 heals nothing.
    if (_model.Health() < _model.FullHealth()) _model.SetHealth(_model.Health() + std::trunc(_model.HealthRegen));
    // The totem's value is a percentage of full health per second: 5 on a full health of 200 adds
    // 10. This step does not test whether the health is already full.
    if (_model.TotemSpellMultiplier != 0.0f)
        _model.SetHealth(_model.Health() + _model.TotemSpellMultiplier * _model.FullHealth() / 100.0f);
}

void PlayerController::model_OnHitsCountChanged() {
    const int count = _model.HitsInARowCount();
    const std::string text = HitsInARowText(count);
    if (text.empty()) return;
    PlayerView* view = View();
    if (view && view->HelmetPoint)
        _globalContext.UIMonoInstaller->WorldSpaceUIPool->GetTooltip(view->HelmetPoint->Position(), text);
    _globalContext.AudioManager->PlayKillStreak(count);
}

// Gives the model a helmet with health and armour of its own, taken from the one in the player's
// progress. It returns false, leaving the model and the view untouched, when no helmet is worn or
// the catalogue lacks it.
bool PlayerController::WearProgressHelmet() {
    const ArmorConfig* armorConfig = _globalContext.ArmorConfig;
    const ArmorModel* worn = Progress().GetArmorByType(ArmorType::Helmet);
    if (!worn) return false;
    const ArmorData* data = armorConfig->FindArmor(worn->Name);
    if (!data) {
        engine::Log::Error("PlayerController: the worn helmet " + std::string(EnumName(worn->Name)) +
                           " is not in the armour catalogue");
        return false;
    }
    ::Helmet helmet;
    helmet.Data = *data;
    helmet.SetID(_model.ID());
    const float health = armorConfig->GetCurrentStat(data->Health, *worn);
    helmet.SetFullHealth(health);
    helmet.SetHealth(health);
    helmet.SetArmor(armorConfig->GetCurrentStat(data->Armor, *worn));
    // Assigned only after every value is set, so the model never holds a half-filled helmet.
    _model.Helmet = helmet;
    if (PlayerView* view = View()) view->SetHelmet(data->SetName);
    return true;
}
