#pragma once
// A small battle without a window, for the combat tests and benchmarks: the game
// started on stand-ins (TestGame) with no mode entered and no stage (no floor or
// backdrop), on a 1560 x 720 screen with a keyboard and gamepads, the UI state machine
// in CampaignBattle, the aiming queries answered by this fixture (mode, tutorial
// step), and every catalogue weapon's record in the inventory with none bought. The
// skeletons keep their built poses (no animators), so a test aims at a bone where it
// stands.
#include "game/combat/ThrowObjectName.h"
#include "game/modes/Mode.h"
#include "game/ui/State.h"
#include "support/TestGame.h"

#include <initializer_list>
#include <optional>

class ThrowObjectBase;
class TimeService;
struct ThrowObjectData;
struct ThrowObjectModel;
enum class TutorialStep;

namespace combat_test {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kScreenW = 1560;
constexpr int kScreenH = 720;

class CombatWorld {
public:
    // `parts` go to the start-up (configs of the test's own, say); no mode is entered.
    explicit CombatWorld(GameParts parts = {});

    // One frame of kFrame seconds (or `seconds`).
    void Frame(float seconds = kFrame) { game.Frame(seconds); }
    void Frames(int count) { game.Frames(count, kFrame); }

    // Pointer actions in bottom-left pixels (the game's touch space), seen at the next Frame().
    void Down(int finger, engine::Vec2 at) { input.PointerDown(finger, TopLeft(at)); }
    void Move(int finger, engine::Vec2 at) { input.PointerMove(finger, TopLeft(at)); }
    void Up(int finger, engine::Vec2 at) { input.PointerUp(finger, TopLeft(at)); }

    void SetState(State state);
    // What the mode switcher and the tutorial would say.
    Mode mode = Mode::Campaign;
    std::optional<TutorialStep> tutorialStep;

    // Marks exactly these weapons as owned.
    void Own(std::initializer_list<ThrowObjectName> names);
    ThrowObjectModel& Record(ThrowObjectName name);
    ThrowObjectData& Entry(ThrowObjectName name);

    // An object from the pool, prepared for `name`, at the origin.
    ThrowObjectBase& Take(ThrowObjectName name);

    GlobalContext& Ctx() { return game.Ctx(); }

    test_support::TestGame game{test_support::OnScreen(kScreenW, kScreenH)};
    engine::Scene& scene = game.scene;
    engine::PhysicsWorld& physics = game.physics;
    engine::FrameClock& clock = game.clock;
    engine::ManualClockSource& clockSource = game.clockSource;
    engine::TouchInput& input = game.input;
    engine::KeyboardInput& keys = game.keys;
    engine::GamepadInput& pads = game.pads;
    TimeService* time = nullptr;

private:
    static engine::Vec2 TopLeft(engine::Vec2 bottomLeft) { return {bottomLeft.x, kScreenH - bottomLeft.y}; }
};

}  // namespace combat_test
