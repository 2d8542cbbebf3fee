// The backdrop on the real stage: its base scale by screen shape, the shadow's place,
// the colour from the settings, the random picture and the rule on every UI change.
#include "ModesWorld.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/modes/switching/BackgroundController.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/StateMachine.h"

#include <gtest/gtest.h>

#include <set>

using namespace modes_test;

namespace {

// Reads the local scale of the backdrop picture, which the tests compare with the scale expected
// for a screen shape or a mode. The tests run a started world and reach the backdrop through it,
// then switch modes, UI states or settings and look at the picture, its shine and its shadow. Some
// steps write the mode or the picture directly, to check one rule apart from the rest of a switch.
engine::Vec2 Scale(BackgroundController& b) { return b.BackSR->Owner().GetTransform().localScale; }

}  // namespace

TEST(Backdrop, TheBaseScaleAndTheShadowFollowTheScreenShape) {
    struct Case {
        int width;
        int height;
        float base;
    };
    // The base scale changes between aspects 1.769 and 1.77: just below it is 1.3, from 1.77 on it
    // is 1.0.
    const std::vector<Case> cases{{1500, 1000, 1.3f}, {1769, 1000, 1.3f}, {1770, 1000, 1.0f}, {2000, 1000, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // The screen size is given when the world is built, so each shape needs a world of its
        // own.
        ModesWorld world(c.width, c.height);
        world.Start();
        BackgroundController& backdrop = world.Backdrop();
        const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
        EXPECT_FLOAT_EQ(backdrop.BaseScale().x, c.base);
        EXPECT_FLOAT_EQ(backdrop.BaseScale().y, c.base);
        EXPECT_FLOAT_EQ(backdrop.BaseScale().z, c.base);
        ASSERT_NE(backdrop.Shadow, nullptr);
        const engine::Vec2 shadow = backdrop.Shadow->GetTransform().Position();
        EXPECT_FLOAT_EQ(shadow.x, -0.3f);
        // The shadow sinks as the screen widens: at 1500 x 1000 its y is -1.33 - 1.5 = -2.83, at
        // 2000 x 1000 it is -3.33.
        EXPECT_NEAR(shadow.y, -1.33f - aspect, 1e-5f);
        // The first mode is the main menu: the picture at its base scale.
        EXPECT_FLOAT_EQ(Scale(backdrop).x, c.base);
        EXPECT_FLOAT_EQ(Scale(backdrop).y, c.base);
    }
}

TEST(Backdrop, ShineAndShadowShowOnlyOnTheMainMenuScreenAndBattlesScaleFiveTimes) {
    ModesWorld world(1500, 1000);  // base 1.3
    world.Start();
    BackgroundController& backdrop = world.Backdrop();
    StateMachine& states = *world.Ctx().StateMachine;
    struct Step {
        const char* what;
        std::function<void()> act;
        bool shineShown;
        float scale;
        // Steps that leave this out expect the picture to be shown; only the two that end on the
        // map set it to false.
        bool pictureShown = true;
    };
    // The steps share one world and run in order, each from the state the last one left, so moving
    // one changes what the others test. A battle's scale is 1.3 * 5 = 6.5, and its pause screen
    // must keep it.
    const std::vector<Step> steps{
        {"main menu", [] {}, true, 1.3f},
        {"inventory over the main menu", [&] { world.PastGuard(); states.SetState(State::Inventory); }, false, 1.3f},
        {"back to the main menu", [&] { world.PastGuard(); states.SetState(State::MainMenu); }, true, 1.3f},
        {"a campaign battle", [&] { world.PastGuard(); world.StartCampaignLevel(0); }, false, 6.5f},
        {"its pause screen", [&] { states.SetState(State::BattlePause); }, false, 6.5f},
        // The map covers the screen; at the battles' scale the picture would be five times too large.
        {"the map", [&] { world.PastGuard(); world.Scenes().ActivateGameMode(Mode::CampaignMap); }, false, 1.3f, false},
        {"inventory over the map", [&] { world.PastGuard(); states.SetState(State::Inventory); }, false, 1.3f},
        {"back to the map", [&] { world.PastGuard(); states.SetState(State::CampaignMap); }, false, 1.3f, false},
        {"the main menu again", [&] { world.PastGuard(); world.Scenes().ActivateGameMode(Mode::MainMenu); }, true, 1.3f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(backdrop.Shine->ActiveSelf(), s.shineShown);
        EXPECT_EQ(backdrop.Shadow->ActiveSelf(), s.shineShown);
        EXPECT_FLOAT_EQ(Scale(backdrop).x, s.scale);
        EXPECT_FLOAT_EQ(Scale(backdrop).y, s.scale);
        EXPECT_EQ(backdrop.BackSR->Owner().ActiveSelf(), s.pictureShown);
    }
}

TEST(Backdrop, AHiddenBackdropReturnsOnAStateChangeOnlyOnceAModeRuns) {
    ModesWorld world;
    world.Start();
    BackgroundController& backdrop = world.Backdrop();
    engine::GameObject& picture = backdrop.BackSR->Owner();
    StateMachine& states = *world.Ctx().StateMachine;

    picture.SetActive(false);
    // Written directly, so that no mode switch runs and only the state change can bring the
    // picture back.
    world.Scenes().CurrentMode = Mode::None;  // as before the first mode
    states.SetState(State::Settings);
    EXPECT_FALSE(picture.ActiveSelf());

    world.Scenes().CurrentMode = Mode::MainMenu;
    // The state is already Settings, so this also relies on setting the same state again still
    // being announced.
    states.SetState(State::Settings);
    EXPECT_TRUE(picture.ActiveSelf());
}

TEST(Backdrop, TheColourComesFromTheSettingsAndTheShineTakesItFaded) {
    ModesWorld world;
    world.Start();
    BackgroundController& backdrop = world.Backdrop();
    SettingsDataModel& settings = world.Settings();
    struct Case {
        int color;
        engine::Color back;
    };
    // color_1 white, color_3 #D7F0FF, color_2 #FFE9C7 (the shipped scenes config).
    const std::vector<Case> cases{{0, {255, 255, 255, 255}}, {2, {0xD7, 0xF0, 0xFF, 255}}, {1, {0xFF, 0xE9, 0xC7, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        settings.SetBackgroundColor(c.color);
        EXPECT_EQ(backdrop.BackSR->tint, c.back);
        // 0.45 * 255 = 114.75, which rounds to 115; cutting off the fraction would give 114.
        const engine::Color shine{c.back.r, c.back.g, c.back.b, 115};  // 0.45 of full
        EXPECT_EQ(backdrop.ShineSR->tint, shine);
    }
    // A colour the config does not know leaves the last one.
    settings.SetBackgroundColor(42);
    EXPECT_EQ(backdrop.BackSR->tint, cases.back().back);
}

TEST(Backdrop, EverySwitchDrawsOneOfTheStagePictures) {
    ModesWorld world;
    world.Start();
    BackgroundController& backdrop = world.Backdrop();
    ASSERT_GE(backdrop.BackSprites.size(), 4u);
    // Sets drop order and repeats, so the comparison below asks only whether each distinct picture
    // turned up.
    const std::set<std::string> pictures(backdrop.BackSprites.begin(), backdrop.BackSprites.end());
    std::set<std::string> seen;
    // With four pictures, the chance that 300 uniform draws miss a given one is 0.75 to the power
    // of 300, about 3e-38. More pictures raise that chance.
    for (int i = 0; i < 300; ++i) {
        backdrop.SetRandomBack();
        ASSERT_TRUE(pictures.count(backdrop.BackSR->sprite)) << backdrop.BackSR->sprite;
        seen.insert(backdrop.BackSR->sprite);
    }
    EXPECT_EQ(seen, pictures) << "300 uniform draws miss a picture with odds below 1e-28";

    backdrop.BackSprites.clear();
    // A name put in by hand, to show that a draw from an empty list leaves the sprite as it is.
    backdrop.BackSR->sprite = "kept";
    backdrop.SetRandomBack();
    EXPECT_EQ(backdrop.BackSR->sprite, "kept");
}
