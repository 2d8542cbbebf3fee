#pragma once
// A small battle without a window, for the combat tests and benchmarks: a scene with
// a physics world (no interpolation, so drawn and simulated poses agree), the frame
// clock at a fixed 1/60 s, the routine scheduler, the time service, touch input on a
// 1560 x 720 screen, and a context filled by hand with the shipped configs, an
// inventory that holds a record of every catalogue weapon (none bought), the UI state
// machine (in CampaignBattle), the input service (initialised) and its adapter.
//
// Frame() runs one frame in the app's order: touches, keys and pads, clock, routines
// (the game's ticks), physics, end-of-frame destruction.
#include "engine/input/GamepadInput.h"
#include "engine/input/KeyboardInput.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/FrameClock.h"
#include "game/combat/ThrowObjectName.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/modes/Mode.h"
#include "game/ui/State.h"

#include <initializer_list>
#include <memory>
#include <optional>

class PlayerConfig;
class ThrowObjectsConfig;
class ArmorConfig;
class ScenesConfig;
class TwoPlayersScenariosConfig;
class TimeService;
class ThrowObjectBase;
struct ThrowObjectData;
struct ThrowObjectModel;
enum class TutorialStep;

namespace combat_test {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kScreenW = 1560;
constexpr int kScreenH = 720;

class CombatWorld {
public:
    CombatWorld();
    ~CombatWorld();
    CombatWorld(const CombatWorld&) = delete;
    CombatWorld& operator=(const CombatWorld&) = delete;

    // One frame of kFrame seconds (or `seconds`).
    void Frame(float seconds = kFrame);
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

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

    // The pool (capacity 5 per weapon), made on first use.
    void MakePool();
    // An object from the pool, prepared for `name`, at the origin.
    ThrowObjectBase& Take(ThrowObjectName name);

    GlobalContext& Ctx() { return *_ctx; }
    engine::Scene scene;
    std::unique_ptr<engine::PhysicsWorld> physics;
    engine::RoutineScheduler routines;
    engine::FrameClock clock;
    engine::ManualClockSource clockSource;
    engine::TouchInput input;
    engine::KeyboardInput keys;
    engine::GamepadInput pads;
    GamePlatform platform;
    TimeService* time = nullptr;

private:
    static engine::Vec2 TopLeft(engine::Vec2 bottomLeft) { return {bottomLeft.x, kScreenH - bottomLeft.y}; }

    std::unique_ptr<GlobalContext> _ctx;
};

}  // namespace combat_test
