// What the fighter shows: which way it faces, the power bar (place, size, visibility,
// value), the aim parameters of the animator, the multi-hit notice, hiding the fighter,
// and the effects that ending a spell undoes.
#include "PlayerWorld.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/combat/effects/Bar.h"
#include "game/combat/effects/PlayerPowerBar.h"
#include "game/combat/effects/TooltipView.h"
#include "game/combat/effects/WorldSpaceUIPool.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/services/AudioConfig.h"
#include "game/ui/StateMachine.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace player_test;
using engine::Vec2;

namespace {

// Builds the fighter's view from its prefab alone, without the manager starting a fight. Returns
// null when the prefab or its view component cannot be had, so callers assert on the result first.
PlayerView* SpawnView(PlayerWorld& w) {
    engine::GameObject* obj = engine::PrefabLibrary::Instantiate(w.world.scene, "characters/Player", {});
    PlayerView* view = obj ? obj->GetComponent<PlayerView>() : nullptr;
    // The rotation tests read the aim points by index, so the list has to be bound before the view
    // is handed out.
    if (view) view->BindThrowObjectsPositions();
    return view;
}

TEST(RotateTest, LeftMirrorsTheBodyAndTheAimPointsRightTurnsThemBack) {
    PlayerWorld w;
    PlayerView* view = SpawnView(w);
    ASSERT_NE(view, nullptr);
    ASSERT_GE(view->ThrowObjectsPositions.size(), 6u);
    const float x = view->ThrowObjectsPositions[2]->localPosition.x;
    // An x of 0 would equal its own negative, and the mirror checks below would then prove
    // nothing.
    ASSERT_NE(x, 0.0f);

    view->RotatePlayer(PlayerRotation::OnLeft);
    EXPECT_TRUE(view->Mirrored());
    EXPECT_FLOAT_EQ(view->ThrowObjectsPositions[2]->localPosition.x, -x);
    // Turning left sets a side and does not toggle it. Code that just negated x on every call
    // would bring the point back to +x here.
    view->RotatePlayer(PlayerRotation::OnLeft);
    EXPECT_FLOAT_EQ(view->ThrowObjectsPositions[2]->localPosition.x, -x) << "twice left is still left";
    view->RotatePlayer(PlayerRotation::OnRight);
    EXPECT_FALSE(view->Mirrored());
    EXPECT_FLOAT_EQ(view->ThrowObjectsPositions[2]->localPosition.x, x);
}

TEST(RotateTest, AnyOtherValueIsAnArgumentOutOfRangeNamingRotationType) {
    PlayerWorld w;
    PlayerView* view = SpawnView(w);
    ASSERT_NE(view, nullptr);
    try {
        // The cast makes a value that names neither side, which the type system would otherwise
        // keep out.
        view->RotatePlayer(static_cast<PlayerRotation>(2));
        // Reached when nothing was thrown. FAIL returns from the test at once.
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("rotationType"), std::string::npos);
    }
    // The refused call must leave the facing as it was.
    EXPECT_FALSE(view->Mirrored());
}

// The mode the fight is started in and the scale, the same on both axes, that the bar must get
// there.
struct BarCase {
    const char* name;
    Mode mode;
    float scale;
};

class PowerBarTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(PowerBarTest, TheBarHangsAboveTheFighterAndIsLargerInTheMainMenu) {
    const BarCase& c = GetParam();
    PlayerWorld w;
    w.Start(c.mode);
    Player& one = w.One();
    PlayerPowerBar* bar = one.Model->PowerBar;
    ASSERT_NE(bar, nullptr);
    // The bar comes from a pool, so being out of it means that this fighter has it in use.
    EXPECT_FALSE(bar->IsInPool);
    EXPECT_EQ(bar->Owner().GetTransform().Position(), one.View->HealthBarPoint->Position());
    EXPECT_EQ(bar->Owner().GetTransform().localScale, Vec2(c.scale, c.scale));

    // The bar follows the fighter every second.
    one.View->SetPosition(one.View->Owner().GetTransform().Position() + Vec2{3, 0});
    // The bar moves on the one-second tick, so a single frame slightly longer than a second is
    // enough to bring it along. Checking right after SetPosition would find it at the old place.
    w.world.Frame(1.05f);
    EXPECT_EQ(bar->Owner().GetTransform().Position(), one.View->HealthBarPoint->Position());
}

INSTANTIATE_TEST_SUITE_P(Modes, PowerBarTest,
                         ::testing::Values(BarCase{"MainMenu", Mode::MainMenu, 3.0f}, BarCase{"Campaign", Mode::Campaign, 1.0f},
                                           BarCase{"CampaignMap", Mode::CampaignMap, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StateCase {
    State state;
    bool shown;
};

// One bar goes through all the states in turn, so it is switched on after being hidden and off
// after being shown. The two-players battle and the pause count as hidden, even though a fight is
// set up in both.
TEST(PowerBarTest, ShownExactlyInTheBattleStates) {
    PlayerWorld w;
    w.Start(Mode::Campaign);
    PlayerPowerBar* bar = w.One().Model->PowerBar;
    ASSERT_NE(bar, nullptr);
    for (StateCase c : {StateCase{State::MainMenu, false}, StateCase{State::CampaignBattle, true},
                        StateCase{State::InfinityBattle, true}, StateCase{State::PvPBattle, true},
                        StateCase{State::Tutorial, true}, StateCase{State::TwoPlayersBattle, false},
                        StateCase{State::BattlePause, false}}) {
        w.world.SetState(c.state);
        // The event carries no state, so the new state has to be in place before it is raised for
        // the bar to read the right one.
        w.Ctx().StateMachine->OnStateChanged.Raise();
        EXPECT_EQ(bar->Owner().ActiveSelf(), c.shown) << StateName(c.state);
    }
}

TEST(PowerBarTest, ThePowerShowsOnTheBarAndTheAnimator) {
    PlayerWorld w;
    w.Start(Mode::Campaign);
    Player& one = w.One();
    TrajectoryModel& aim = w.Trajectory(one);
    // Half of the maximum must arrive as 0.5 on both the bar and the animator. No frame runs in
    // between, so the setter itself has to pass the value on.
    aim.Force(aim.ForceMax / 2.0f);
    EXPECT_FLOAT_EQ(one.Model->PowerBar->Bar->Value(), 0.5f);
    EXPECT_FLOAT_EQ(one.View->CurrentAnimator->GetFloat("X"), 0.5f);
    // The sign turns over on the way: minus a quarter of the maximum angle becomes +0.25. The
    // first check ties the animator to the model's own normalised value, and the second fixes the
    // number, so an error shared by both would still be caught.
    aim.Angle(-aim.AngleMax / 4.0f);
    EXPECT_FLOAT_EQ(one.View->CurrentAnimator->GetFloat("Y"), aim.NormalizedAngle());
    EXPECT_FLOAT_EQ(one.View->CurrentAnimator->GetFloat("Y"), 0.25f);
}

// The clip is a pointer to a member of AudioConfig, so a row can name a sound before any config
// exists. It is null in the rows without a notice.
struct NoticeCase {
    int count;
    const char* text;  // "" for no notice
    AudioClip AudioConfig::*clip;
};

class NoticeTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(NoticeTest, TwoToFourTargetsInOneThrowShowTheirNoticeWithItsSound) {
    const NoticeCase& c = GetParam();
    PlayerWorld w;
    w.Start(Mode::Campaign);
    Player& one = w.One();
    // Sounds played while the fight started are dropped, so that the checks below count the
    // notice's sound alone.
    w.audioOut.effects.clear();
    one.Model->SetHitsInARowCount(c.count);

    std::vector<TooltipView*> shown;
    // The pool keeps its tooltips in one list whether they are in use or not, so those on screen
    // are the ones not marked as being in the pool.
    for (TooltipView* t : w.uiPool->TooltipsPool)
        if (!t->IsInPool) shown.push_back(t);
    // These rows end here, before their null clip pointer would be applied to the config.
    if (std::string(c.text).empty()) {
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(w.audioOut.effects.empty());
        return;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->GetText(), c.text);
    // The notice starts at the helmet point, above the fighter's body.
    EXPECT_EQ(shown[0]->StartPos, one.View->HelmetPoint->Position());
    ASSERT_EQ(w.audioOut.effects.size(), 1u);
    EXPECT_EQ(w.audioOut.effects[0], AudioClipPath(w.Ctx().AudioConfig->*c.clip));
}

// Joined with the neighbouring string literals by the compiler, so each expected text is one
// string with the sprite markup on both sides.
#define SKULL "<size=120%><sprite index=14></size>"
// The rows 1 and 5 sit just outside the range of two to four. Five hits show nothing and do not
// fall back to the notice for four. The count goes into the test's name, so it must differ from
// row to row.
INSTANTIATE_TEST_SUITE_P(Counts, NoticeTest,
                         ::testing::Values(NoticeCase{1, "", nullptr},
                                           NoticeCase{2, SKULL " DOUBLE KILL " SKULL, &AudioConfig::DoubleKill},
                                           NoticeCase{3, SKULL " TRIPLE KILL " SKULL, &AudioConfig::tripleKill},
                                           NoticeCase{4, SKULL " QUADRO KILL " SKULL, &AudioConfig::QuadroKill},
                                           NoticeCase{5, "", nullptr}, NoticeCase{0, "", nullptr}),
                         [](const auto& info) { return "Hits" + std::to_string(info.param.count); });
#undef SKULL

TEST(SetActiveTest, HidingTheFighterHidesTheWeaponInItsHand) {
    PlayerWorld w;
    w.world.Own({ThrowObjectName::Spear});
    w.Start(Mode::Campaign);
    Player& one = w.One();
    ThrowObjectBase* held = w.Held(one);
    ASSERT_NE(held, nullptr);
    one.SetActive(false);
    EXPECT_FALSE(one.View->Owner().ActiveSelf());
    EXPECT_FALSE(held->Owner().ActiveSelf());
    // Showing the fighter again must bring back the same weapon, so hiding must not have cost it
    // its place in the hand.
    one.SetActive(true);
    EXPECT_TRUE(one.View->Owner().ActiveSelf());
    EXPECT_TRUE(held->Owner().ActiveSelf());
}

// Each effect is set by hand and no spell is cast, so the test covers the ending alone. The
// neutral value depends on how a field is used: the multipliers return to 1, while the totem's
// percentage, which is added as health, returns to 0.
TEST(SpellEndTest, EndingASpellUndoesItsEffect) {
    PlayerWorld w;
    w.Start(Mode::Campaign);
    Player& one = w.One();
    PlayerModel& m = *one.Model;
    PlayerController& c = *one.Controller;

    w.world.clock.timeScale = 0.5;
    c.OnDisableSpell(SpellName::TimeLord);
    EXPECT_EQ(w.world.clock.timeScale, 1.0);

    m.IsMagicShieldActive = true;
    c.OnDisableSpell(SpellName::MagicDome);
    EXPECT_FALSE(m.IsMagicShieldActive);

    m.TotemSpellMultiplier = 10.0f;
    c.OnDisableSpell(SpellName::HealingTotem);
    EXPECT_EQ(m.TotemSpellMultiplier, 0.0f);

    m.StrongManSpellMultiplier = 1.5f;
    // 1.3 is neither 1 nor the built size of 2, so a scale left alone and a scale reset to 1 would
    // both fail the checks below.
    one.View->Owner().GetTransform().localScale = {1.3f, 1.3f};
    c.OnDisableSpell(SpellName::Strongman);
    EXPECT_EQ(m.StrongManSpellMultiplier, 1.0f);
    // Back to the size the fighter was built at (the template's), not to 1.
    EXPECT_EQ(one.View->BodyScale, Vec2(2.0f, 2.0f));
    EXPECT_EQ(one.View->Owner().GetTransform().localScale, one.View->BodyScale);

    // Berserk changes two fields, and both have to be put back when it ends.
    m.BerserkSpellMultiplier = 2.0f;
    m.BerserkSpellDebuff = 1.4f;
    c.OnDisableSpell(SpellName::Berserk);
    EXPECT_EQ(m.BerserkSpellMultiplier, 1.0f);
    EXPECT_EQ(m.BerserkSpellDebuff, 1.0f);
}

}  // namespace
