#pragma once
// A small field for the character tests: the game started on stand-ins (TestGame) with
// no mode entered and no stage, and a known armour catalogue in place of the shipped
// one. Frame(dt) runs one frame in the game's order: clock, routines (the game's
// ticks), physics, animators, end-of-frame frees.
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <string>

class CharacterBase;
class TimeService;
namespace engine { class GameObject; class Rigidbody2D; }

namespace characters_test {

class CharacterWorld : public ::testing::Test {
protected:
    CharacterWorld();

    // One frame of dt seconds.
    void Frame(double dt = 1.0 / 60.0) { game.Frame(dt); }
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
    // The settings model's high-graphics switch.
    void SetHighGraphics(bool on);

    test_support::TestGame game;
    engine::Scene& scene = game.scene;
    engine::FrameClock& clock = game.clock;
    GlobalContext* ctx = nullptr;
    TimeService* time = nullptr;
};

}  // namespace characters_test
