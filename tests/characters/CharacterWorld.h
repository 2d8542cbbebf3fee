#pragma once
// A small field for the character tests: a scene with a physics world, the routine
// scheduler and frame clock with the time service on them, and a context holding a
// known armour catalogue. Frame(dt) runs one frame in the game's order: clock, routines
// (the game's ticks), physics, animators, end-of-frame frees.
#include "engine/physics/PhysicsWorld.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/FrameClock.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class ArmorConfig;
class GlobalDataManager;
class CharacterBase;
class TimeService;
namespace engine { class GameObject; class Rigidbody2D; }

namespace characters_test {

// Registers every template component the character and effect templates use (once).
void RegisterTemplateComponents();

class CharacterWorld : public ::testing::Test {
protected:
    CharacterWorld();
    ~CharacterWorld() override;

    // One frame of dt seconds.
    void Frame(double dt = 1.0 / 60.0);
    // Whole frames of dt covering `seconds`.
    void Run(double seconds, double dt = 1.0 / 60.0);

    // A static slab whose top is at topY.
    engine::GameObject* Floor(float topY = 0.0f, float width = 60.0f);
    // A character from a template (e.g. "characters/Player") standing at `at`.
    CharacterBase* Spawn(const std::string& templateName, engine::Vec2 at = {});
    // The Rigidbody2D on a bone of the character ("" = the root).
    static engine::Rigidbody2D* BodyOf(CharacterBase& c, const std::string& bone);
    // The largest distance between the two ends of any hinge of the character's ragdoll.
    static float WorstJointGap(const CharacterBase& c);
    // Puts a settings model into the context with high graphics on or off.
    void SetHighGraphics(bool on);

    engine::RoutineScheduler routines;
    engine::FrameClock clock;
    engine::ManualClockSource clockSource;
    GamePlatform platform;
    engine::Scene scene;
    std::unique_ptr<engine::PhysicsWorld> world;
    TimeService* time = nullptr;
    std::unique_ptr<::ArmorConfig> armor;
    std::unique_ptr<GlobalContext> ctx;
};

}  // namespace characters_test
