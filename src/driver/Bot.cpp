/*
 * Plays one seat by sending touches and spell casts through ApplyInput, one step for each
 * BeforeFrame call. From Idle it ranks the targets, plans an aim at the first one it can reach and
 * presses; while Aiming it drags every frame until the planned charge is spent, then lifts the
 * finger. FinishThrow notes when each weapon should land, and RankTargets and HoldsFire read those
 * times to decide about the next throw. Target speed and damage per hit are learned by comparing
 * one LivingTargets call with the one before it.
 */
#include "driver/Bot.h"

#include "driver/BotSpells.h"
#include "driver/Inputs.h"
#include "driver/Session.h"
#include "engine/app/App.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/input/BattleQueries.h"
#include "game/combat/input/TrajectoryController.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/trajectory/TrajectoryManager.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyModel.h"
#include "game/modes/campaign/CampaignModeGameModel.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/ui/StateMachine.h"
#include "game/ui/battle/BattleSafeScreen.h"

#include <algorithm>

namespace driver {
namespace {

AimLimits LimitsOf(const TrajectoryModel& model) {
    return {model.ForceMin, model.ForceMax, model.AngleMin, model.AngleMax};
}

// The tutorial's first lesson throws at one fixed angle whatever the drag: only the
// power is the bot's to choose.
AimLimits LimitsFor(const TrajectoryModel& model, const GlobalContext& ctx) {
    AimLimits limits = LimitsOf(model);
    const BattleQueries& queries = BattleQueriesOf(ctx);
    if (queries.GetCurrentMode() == Mode::Tutorial && queries.TutorialStepNow() == TutorialStep::SwingOnly) {
        // With both limits equal the solver has no choice of angle left and can only vary the
        // force. The clamp keeps that one angle inside the model's own range.
        const float swing = std::clamp(TrajectoryController::TUTORIAL_SWING_ANGLE, limits.angleMin, limits.angleMax);
        limits.angleMin = limits.angleMax = swing;
    }
    return limits;
}

// The fall the solver must reckon with is the weapon's own: world gravity times its body's scale,
// so a scale of 0.5 halves it. Without a world the default gravity stands in, and without a body
// the scale is 1.
engine::Vec2 GravityFor(const ThrowObjectBase& object) {
    const engine::PhysicsWorld* world = engine::PhysicsWorld::Of(object.Owner().GetScene());
    const engine::Vec2 g = world ? world->Gravity() : engine::PhysicsWorld::kDefaultGravity;
    return g * (object.ThrowRigidbody ? object.ThrowRigidbody->GravityScale() : 1.0f);
}

// Over the shield, at the head, when the enemy carries one; at the body otherwise.
engine::Vec2 AimPointOf(const Enemy& enemy) {
    const CharacterBase& view = *enemy.View;
    const bool shielded = enemy.Model && enemy.Model->Shield;
    // A shielded enemy without a HelmetPoint is aimed at like any other, and one with neither
    // point at its object's position.
    const engine::Transform* point = shielded && view.HelmetPoint ? view.HelmetPoint : view.BodyPoint;
    return point ? point->Position() : view.Owner().GetTransform().Position();
}

}  // namespace

// The second seat takes the next finger id, so two bots in one session do not mix their touches.
// Skill is held to 0..1, and the seed fixes the sequence of aiming errors.
Bot::Bot(Session& session, float skill, std::optional<int> stopAtKills, uint32_t seed, ObjectSource seat)
    : _session(session),
      _app(session.App()),
      _seat(seat),
      _finger(seat == ObjectSource::Player2 ? FINGER + 1 : FINGER),
      _skill(std::clamp(skill, 0.0f, 1.0f)),
      _stopAtKills(stopAtKills),
      _random(seed) {}

bool Bot::HoldsFire() const {
    if (!_stopAtKills) return false;
    // One throw at a time, so no weapon is still on its way when the count is reached.
    const double now = _app.Clock().time;
    for (const auto& [id, landings] : _landings)
        for (double at : landings)
            if (at > now) return true;
    // Without a campaign battle there is no kill count to compare, so the limit alone never stops
    // the bot here.
    const CampaignModeGameModel* battle = _session.Context().GameplayManager->CampaignModel.get();
    return battle && battle->KilledEnemies() >= *_stopAtKills;
}

// Returns a fighter only when its model, trajectory model and controller all exist. Plan, BeginAim
// and ChargeFrame rely on this and follow those pointers untested.
Player* Bot::Fighter() const {
    Player* p = _session.Context().PlayerManager->PlayerBySource(_seat);
    if (!p) return nullptr;
    if (!p->Model || !p->TrajectoryManager || !p->TrajectoryManager->Model || !p->TrajectoryManager->Controller)
        return nullptr;
    return p;
}

bool Bot::InAimingState() const {
    GlobalContext& ctx = _session.Context();
    const State s = ctx.StateMachine->CurrentState;
    // A duel's countdown holds the aim: a press then would only be lost.
    if (s == State::PvPBattle) return BattleQueriesOf(ctx).PvPBattleStarted();
    if (s == State::TwoPlayersBattle) return BattleQueriesOf(ctx).TwoPlayersBattleStarted();
    return s == State::CampaignBattle || s == State::InfinityBattle || s == State::Tutorial;
}

engine::Vec2 Bot::PressPoint() const {
    const float x = _seat == ObjectSource::Player2 ? PRESS_X_SECOND : PRESS_X;
    return {static_cast<float>(_app.WidthPx()) * x, static_cast<float>(_app.HeightPx()) * PRESS_Y};
}

// The drag length is constant and only its direction carries the aim; the power comes from how
// many frames the finger stays down.
engine::Vec2 Bot::Drag() const {
    const engine::Vec2 offset = DragOffset(_aim.angle, DRAG_RADIUS_PX);
    // The second fighter pulls to the right of its press point.
    return PressPoint() + (_seat == ObjectSource::Player2 ? engine::Vec2{-offset.x, offset.y} : offset);
}

// Flips x for the second seat, so that one solver written for throws to the right serves both.
// Start, target and velocity must all pass through it: a throw from x 8 at x -6 is solved as one
// from -8 at 6.
engine::Vec2 Bot::Mirrored(engine::Vec2 v) const { return _seat == ObjectSource::Player2 ? engine::Vec2{-v.x, v.y} : v; }

std::map<int, Bot::Target> Bot::LivingTargets() {
    const bool twoPlayers = BattleQueriesOf(_session.Context()).GetCurrentMode() == Mode::TwoPlayers;
    std::map<int, Target> targets = twoPlayers ? OtherFighter() : LivingEnemies();
    // What one hit took off a target shows how many throws on their way will do.
    std::map<int, float> health;
    for (const auto& [id, t] : targets) {
        const auto before = _lastHealth.find(id);
        // Health falling from 100 to 70 between two calls sets the damage to 30. A rise in health
        // changes nothing, and a target seen for the first time has nothing to compare with.
        if (before != _lastHealth.end() && t.health < before->second) _damagePerHit = before->second - t.health;
        health[id] = t.health;
    }
    _lastHealth = std::move(health);
    return targets;
}

std::map<int, Bot::Target> Bot::OtherFighter() const {
    std::map<int, Target> targets;
    const ObjectSource other = _seat == ObjectSource::Player2 ? ObjectSource::Player1 : ObjectSource::Player2;
    const Player* p = _session.Context().PlayerManager->PlayerBySource(other);
    if (!p || !p->View || !p->Model || p->View->IsFallen() || p->Model->Health() <= 0.0f) return targets;
    Target t;
    t.point = p->View->BodyPoint ? p->View->BodyPoint->Position() : p->View->Owner().GetTransform().Position();
    t.health = p->Model->Health();
    // The id stays at its default, as there is a single opponent; landings are filed and looked up
    // under that same id.
    targets[t.id] = t;
    return targets;
}

std::map<int, Bot::Target> Bot::LivingEnemies() {
    std::map<int, Target> targets;
    GlobalContext& ctx = _session.Context();
    if (!ctx.EnemyManager->Model) {
        // Forgets the old places, so that an enemy of a later roster with the same id does not get
        // a speed measured from them.
        _lastPositions.clear();
        return targets;
    }
    const float dt = static_cast<float>(_app.Clock().deltaTime);
    std::map<int, engine::Vec2> positions;
    for (const auto& [id, enemy] : ctx.EnemyManager->Model->Enemies) {
        if (!enemy || !enemy->View || enemy->View->IsFallen() || (enemy->Model && enemy->Model->IsDestroyed)) continue;
        Target t;
        t.id = id;
        t.point = AimPointOf(*enemy);
        t.shielded = enemy->Model && enemy->Model->Shield;
        t.walker = enemy->Model && enemy->Model->PositionName == EnemyPositionName::Melee;
        t.health = enemy->Model ? enemy->Model->Health() : 0.0f;
        // The object itself, not the body point: the pose sways the point while it stands.
        const engine::Vec2 at = enemy->View->Owner().GetTransform().Position();
        const auto last = _lastPositions.find(id);
        // On first sight, or when no time has passed, the velocity keeps its default. Otherwise a
        // move from x 5.00 to 4.98 in 0.02 s gives -1 per second.
        if (last != _lastPositions.end() && dt > 0.0f) t.velocity = (at - last->second) * (1.0f / dt);
        positions[id] = at;
        targets[id] = t;
    }
    _lastPositions = std::move(positions);
    return targets;
}

std::vector<Bot::Target> Bot::RankTargets(const std::map<int, Target>& targets) const {
    const double now = _app.Clock().time;
    std::vector<Target> ranked;
    for (const auto& [id, t] : targets) {
        int onTheWay = 0;
        if (const auto it = _landings.find(id); it != _landings.end())
            for (double at : it->second) onTheWay += at > now ? 1 : 0;
        // With 30 damage per hit and 50 health, one weapon in flight is not enough (30) but two
        // are (60). While the damage is still unknown, one in flight counts as enough.
        const bool enough = onTheWay > 0 && (_damagePerHit <= 0.0f || onTheWay * _damagePerHit >= t.health);
        // A walker stays in the list however many weapons are on their way to it.
        if (!t.walker && enough) continue;
        ranked.push_back(t);
    }
    // Walkers come first, then the lower x; equal ones keep the id order of the map, so the
    // ranking is repeatable.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Target& a, const Target& b) {
        return a.walker != b.walker ? a.walker : a.point.x < b.point.x;
    });
    return ranked;
}

float Bot::FrameSeconds() const {
    return _app.Clock().fixedDelta ? static_cast<float>(*_app.Clock().fixedDelta) : 1.0f / 60.0f;
}

float Bot::Increment(const Player& fighter) const {
    return fighter.TrajectoryManager->Controller->CalculateForceAddPerTick(FrameSeconds());
}

float Bot::Draw(float spread) {
    if (spread <= 0.0f) return 0.0f;
    // The distribution is made anew for each draw, so no value cached inside it carries over and
    // the result depends on _random alone.
    return std::normal_distribution<float>(0.0f, spread)(_random);
}

// Gives nothing when no weapon is held or when a pass finds no aim within the limits; BeforeFrame
// then tries the next target.
std::optional<AimSolution> Bot::Plan(const Player& fighter, const Target& target, int framesBeforeRelease) const {
    const ThrowObjectBase* held = fighter.Model->CurrentObject();
    if (!held) return std::nullopt;
    const engine::Vec2 start = Mirrored(held->Owner().GetTransform().Position());
    const engine::Vec2 gravity = GravityFor(*held);
    const AimStyle style = target.shielded ? AimStyle::Lob : AimStyle::Fast;
    // Lead a walking target by where it will be when the weapon gets there.
    const engine::Vec2 point = Mirrored(target.point), velocity = Mirrored(target.velocity);
    engine::Vec2 aimAt = point;
    std::optional<AimSolution> aim;
    // Flight time depends on the aim point and the aim point on flight time, so the two are
    // refined in turn. With 0.8 s of flight and 1 + 29 frames at 1/60 s, the weapon lands 1.3 s
    // ahead, and a target moving at -1 per second is led by 1.3 units.
    for (int pass = 0; pass < 3; ++pass) {
        aim = SolveAim(start, aimAt, gravity, Increment(fighter), LimitsFor(*fighter.TrajectoryManager->Model, _session.Context()),
                       style);
        if (!aim) return std::nullopt;
        const float ahead =
            aim->flightSeconds + static_cast<float>(framesBeforeRelease + aim->chargeFrames) * FrameSeconds();
        aimAt = point + velocity * ahead;
    }
    return aim;
}

void Bot::BeginAim(const Player& fighter, const Target& target, const AimSolution& aim) {
    const AimSpread spread = SpreadForSkill(_skill);
    // Kept in a member because ChargeFrame solves the angle again each frame and must add the same
    // error, or the correction would wipe it out. The force error is applied once, here.
    _angleError = Draw(spread.angleDegrees);
    const float forceError = Draw(spread.forceShare);
    _aim = WithError(aim, _angleError, forceError, Increment(fighter),
                     LimitsFor(*fighter.TrajectoryManager->Model, _session.Context()));
    _targetId = target.id;
    _chargedFrames = 0;
    Touch(CommandKind::FingerDown, PressPoint());
    _phase = Phase::Aiming;
}

void Bot::ChargeFrame(const Player& fighter, const Target* target) {
    // Follow the hand as the swing moves it: the angle for the planned power from where
    // the weapon is now (the power itself is fixed by the frame count).
    const ThrowObjectBase* held = fighter.Model->CurrentObject();
    if (target && held) {
        const TrajectoryModel& trajectory = *fighter.TrajectoryManager->Model;
        // Of 30 charge frames with 10 spent, 20 remain, so the target is led by the flight time
        // plus a third of a second at 60 frames a second.
        const int left = _aim.chargeFrames - _chargedFrames;
        const engine::Vec2 aimAt =
            Mirrored(target->point + target->velocity * (_aim.flightSeconds + left * FrameSeconds()));
        // When no angle reaches the point with the planned force, the last angle stays in use.
        if (const auto angle = AngleWithinLimits(Mirrored(held->Owner().GetTransform().Position()), aimAt, _aim.force,
                                                 GravityFor(*held), LimitsFor(trajectory, _session.Context())))
            _aim.angle = std::clamp(*angle + _angleError, trajectory.AngleMin, trajectory.AngleMax);
    }
    // Sent even without a target, since the finger must stay down and the frame must count for the
    // charge to end on time.
    Touch(CommandKind::FingerMove, Drag());
    ++_chargedFrames;
}

void Bot::FinishThrow() {
    Release();
    ++_throws;
    std::vector<double>& landings = _landings[_targetId];
    const double now = _app.Clock().time;
    // Drops this target's landings already past, so its list does not grow over a long battle. Old
    // times left under other ids do no harm, as readers compare them with the clock.
    std::erase_if(landings, [now](double at) { return at <= now; });
    landings.push_back(now + _aim.flightSeconds + LANDING_MARGIN_SECONDS);
}

// Also ends a drag that can no longer become a throw; only FinishThrow counts the throw and notes
// a landing.
void Bot::Release() {
    Touch(CommandKind::FingerUp, Drag());
    _phase = Phase::Idle;
}

bool Bot::AnswerContinue() {
    GlobalContext& ctx = _session.Context();
    if (ctx.StateMachine->CurrentState != State::BattleSafeScreen || ctx.ScenesManager->CurrentMode != Mode::Infinity)
        return false;
    BattleSafeScreen* offer = ctx.UIMonoInstaller->BattleSafeScreen;
    // Waits until the button for the chosen answer exists; until then BeforeFrame carries on as
    // usual.
    if (!offer || !(_takesContinue ? offer->currencyButton : offer->exitButton)) return false;
    Command answer;
    answer.kind = _takesContinue ? CommandKind::TakeContinue : CommandKind::DeclineContinue;
    ApplyInput(_session, answer);
    return true;
}

void Bot::CastSpells(Player& fighter, const std::map<int, Target>& targets) {
    const PlayerModel& model = *fighter.Model;
    if (!fighter.Controller || model.Spells().empty()) return;
    GlobalContext& ctx = _session.Context();
    BattleMoment moment;
    moment.livingEnemies = static_cast<int>(targets.size());
    // 30 health of 120 gives 0.25; a full health of zero counts as unhurt, which avoids the
    // division.
    moment.healthShare = model.FullHealth() > 0.0f ? model.Health() / model.FullHealth() : 1.0f;
    for (const auto& [id, t] : targets)
        if (t.walker && fighter.View &&
            (t.point - fighter.View->Owner().GetTransform().Position()).Length() < BOT_WALKER_CLOSE)
            moment.walkerClose = true;
    // Counts only enemy weapons in flight that are moving towards lower x.
    for (const ThrowObjectBase* object : ctx.ThrowObjectsPoolManager->Model->AllObjects())
        if (object->Status() == ThrowObjectStatus::Active && object->Source == ObjectSource::Enemy &&
            object->ThrowRigidbody && object->ThrowRigidbody->Velocity().x < 0.0f)
            ++moment.enemyObjectsInFlight;
    for (const auto& [slot, info] : model.SpellInfos) {
        if (!info.IsReady || !model.SpellInSlot(slot) || !SpellHelps(info.Name, moment)) continue;
        Command cast;
        cast.kind = CommandKind::CastSpell;
        cast.arg = static_cast<int>(_seat);
        cast.number = slot;
        ApplyInput(_session, cast);
        // At most one cast a frame: the next call judges the moment afresh, with this spell's
        // effect in it.
        return;
    }
}

void Bot::Touch(CommandKind kind, engine::Vec2 at) {
    Command touch;
    touch.kind = kind;
    touch.arg = _finger;
    touch.x = at.x;
    touch.y = at.y;
    ApplyInput(_session, touch);
}

void Bot::BeforeFrame() {
    if (AnswerContinue()) return;
    Player* fighter = Fighter();
    const bool canAim = fighter && InAimingState() && fighter->Model->CurrentObject();
    // The state changed or the weapon left the hand during a drag: the finger must be lifted, or
    // the bot would stay in Aiming.
    if (_phase != Phase::Idle && !canAim) {
        Release();
        return;
    }
    // Runs in frames without aiming too, so that positions and health stay fresh for the next
    // comparison.
    const std::map<int, Target> targets = LivingTargets();
    // Needs no held weapon, so spells can be cast between throws and also during a drag.
    if (fighter && InAimingState()) CastSpells(*fighter, targets);
    if (_phase == Phase::Idle) {
        // A press the game still holds must end first, or a new one would overlap it.
        if (!canAim || fighter->Model->IsMousePressed || HoldsFire()) return;
        // The first enemy a throw can reach: one out of range must not hold the others
        // off. The press frame and the first drag frame come before the charge ends.
        for (const Target& target : RankTargets(targets))
            if (const auto aim = Plan(*fighter, target, 1)) {
                BeginAim(*fighter, target, *aim);
                break;
            }
        return;
    }
    // Tested before the drag, so a charge of 30 frames means the press, 30 drag frames, and the
    // release in the frame after.
    if (_chargedFrames >= _aim.chargeFrames) {
        FinishThrow();
        return;
    }
    const auto found = targets.find(_targetId);
    // The fighter cannot be null here, as an Aiming phase without one has returned above. A target
    // that fell meanwhile is passed as null, and the throw goes on at its last angle.
    ChargeFrame(*fighter, found != targets.end() ? &found->second : nullptr);
}

}  // namespace driver
