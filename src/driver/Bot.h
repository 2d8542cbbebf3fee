#pragma once
// The driver's autoplay bot (--bot): plays the first fighter in a battle by touching
// the screen the way a player does. Each frame that the fighter holds a weapon and no
// aim is running, it picks a living enemy, works out the throw that lands on it (the
// aiming rules in BotAim.h), and then presses, drags, holds for the charge and
// releases through the same touch injection as the driver's script.
//
// In a two-players battle the target is the other fighter, and a second bot (--bot2)
// can play the second fighter: it presses on the right half, pulls to the right and
// throws to the left, as its player would.
//
// It casts a worn spell that is ready when it helps (BotSpells.h), through the spell
// panel's click (the bot's aiming finger stays where it is), and in an infinity run
// answers the continue offer on the safe screen: it turns it down (the exit), so that
// the run ends, or, told to, takes it for jewels.
//
// Skill in [0, 1] spreads each throw's angle and power at random (SpreadForSkill):
// 1 aims as well as the rules allow, 0 misses most throws. The draws come from the
// bot's own generator with a fixed seed, so a run replays exactly.
#include "driver/BotAim.h"
#include "driver/Script.h"
#include "engine/core/Math.h"
#include "game/combat/ObjectSource.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <vector>

class GlobalContext;
class Player;
namespace engine {
class App;
}

namespace driver {

class Session;

class Bot {
public:
    // A finger of its own, apart from the script's (the second fighter's bot has the next).
    static constexpr int FINGER = 7;
    // A throw counts as landed this long after its planned flight.
    static constexpr double LANDING_MARGIN_SECONDS = 0.3;
    // Where the bot presses (share of the screen, from the top-left) and how far it drags;
    // the second fighter's bot presses in the middle of the right half.
    static constexpr float PRESS_X = 0.5f;
    static constexpr float PRESS_X_SECOND = 0.75f;
    static constexpr float PRESS_Y = 0.4f;
    static constexpr float DRAG_RADIUS_PX = 120.0f;

    // stopAtKills: one throw at a time, and none once the campaign battle has that many
    // kills (so the enemies can bring the fighter down at that progress).
    // seat: the fighter it plays (Player1, or Player2 in a two-players battle).
    Bot(Session& session, float skill, std::optional<int> stopAtKills = std::nullopt, uint32_t seed = 1,
        ObjectSource seat = ObjectSource::Player1);

    // Runs before every frame: the next touch of the bot, if any.
    void BeforeFrame();

    int Throws() const { return _throws; }
    // Whether the bot takes an infinity run's continue (for jewels) or turns it down.
    void TakeContinue(bool take) { _takesContinue = take; }

private:
    enum class Phase { Idle, Aiming };

    struct Target {
        int id = 0;
        engine::Vec2 point;     // where to hit
        engine::Vec2 velocity;  // of the enemy's object, to lead a walker
        bool shielded = false;  // then a lob at the head, over the shield
        bool walker = false;    // a melee enemy on its way: it kills at arrival
        float health = 0.0f;
    };

    Player* Fighter() const;
    // Casts the first ready worn spell that helps now.
    void CastSpells(Player& fighter, const std::map<int, Target>& targets);
    // The fall in an infinity run offered the continue: the bot's answer, as a tap on
    // the safe screen gives it.
    bool AnswerContinue();
    bool InAimingState() const;
    // With a kill count to stop at: while a throw is on its way, and once the count is reached.
    bool HoldsFire() const;
    // Every living enemy on the field by id (in a two-players battle the other fighter,
    // as id 0); also updates the walk estimates.
    std::map<int, Target> LivingTargets();
    std::map<int, Target> LivingEnemies();
    std::map<int, Target> OtherFighter() const;
    // The enemies worth a throw, best first: walkers (the bot throws all it has at
    // them), then the nearest; an enemy that the throws already on their way will kill
    // by the bot's estimate is left out (a weapon at an enemy that is dead by the time
    // it gets there is a miss).
    std::vector<Target> RankTargets(const std::map<int, Target>& targets) const;
    float FrameSeconds() const;
    // The power one charged frame adds to this fighter's held weapon.
    float Increment(const Player& fighter) const;
    // A normal draw of that spread (0 for none).
    float Draw(float spread);
    // The throw from where the weapon is now to where the target will be: a lob over a
    // shield, else the quickest.
    std::optional<AimSolution> Plan(const Player& fighter, const Target& target, int framesBeforeRelease) const;
    // Draws this throw's error and presses.
    void BeginAim(const Player& fighter, const Target& target, const AimSolution& aim);
    // One frame held on the pull side, the drag turned to the angle from where the hand is now.
    void ChargeFrame(const Player& fighter, const Target* target);
    void FinishThrow();
    void Release();
    // The bot's finger down, dragged or up, through the driver's inputs (so a recording has it).
    void Touch(CommandKind kind, engine::Vec2 at);
    engine::Vec2 PressPoint() const;
    engine::Vec2 Drag() const;
    // The field as the bot's fighter sees it: mirrored for the second fighter, who
    // throws to the left, so the aim is always worked out to the right.
    engine::Vec2 Mirrored(engine::Vec2 v) const;

    Session& _session;
    engine::App& _app;
    ObjectSource _seat;
    int _finger;
    float _skill;
    std::optional<int> _stopAtKills;
    std::mt19937 _random;
    Phase _phase = Phase::Idle;
    AimSolution _aim;
    float _angleError = 0.0f;
    int _chargedFrames = 0;
    int _targetId = 0;
    int _throws = 0;
    bool _takesContinue = false;
    // Where each enemy stood last frame, to follow walkers.
    std::map<int, engine::Vec2> _lastPositions;
    // Game times at which the bot's throws at each enemy land.
    std::map<int, std::vector<double>> _landings;
    // Each enemy's health last frame, and the damage of one hit as last seen (0 until
    // the first hit: then one throw at a time).
    std::map<int, float> _lastHealth;
    float _damagePerHit = 0.0f;
};

}  // namespace driver
