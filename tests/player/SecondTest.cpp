// The second fighter of the two-players mode: it faces left, holds its weapons
// mirrored, charges with the finger right of the press point and throws to the left.
#include "PlayerWorld.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/combat/weapons/ThrowObjectBase.h"

#include <gtest/gtest.h>

using namespace player_test;
using engine::Vec2;

namespace {

// Press points for a screen shared by two fighters. The throw test presses kLeftHalf for player
// one and kRightHalf for player two, so the half decides whose weapon charges.
constexpr Vec2 kLeftHalf{400, 400};
constexpr Vec2 kRightHalf{1200, 400};

class TwoPlayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The state is set before Start, so the fighters are built with the two-players battle
        // already running.
        w.world.SetState(State::TwoPlayersBattle);
        w.Start(Mode::TwoPlayers);
    }
    PlayerWorld w;
};

// One row per fighter. The scale is compared exactly, so it has to be plain 1 or -1.
struct SideCase {
    const char* name;
    bool second;
    float scaleWhileHeld;
    float direction;  // sign of the flight's horizontal velocity
};

class TwoPlayersSideTest : public TwoPlayersTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(TwoPlayersSideTest, EachFighterHoldsAndThrowsTowardsTheOther) {
    const SideCase& c = GetParam();
    Player& player = c.second ? w.Two() : w.One();
    // The pointer is taken before the throw and used to the end, because the thrown weapon leaves
    // the hand and Held would no longer return it.
    ThrowObjectBase* held = w.Held(player);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Source, c.second ? ObjectSource::Player2 : ObjectSource::Player1);
    EXPECT_EQ(held->Owner().GetTransform().localScale.x, c.scaleWhileHeld);
    // One frame lets the weapon follow its hand once. A follow step that wrote a plain scale back
    // would show up in the next check.
    w.world.Frame();
    EXPECT_EQ(held->Owner().GetTransform().localScale.x, c.scaleWhileHeld) << "still mirrored while it follows";

    w.ThrowWith(12.0f, 30.0f, c.second ? kRightHalf : kLeftHalf);
    ASSERT_EQ(held->Status(), ThrowObjectStatus::Active);
    EXPECT_EQ(held->Owner().GetTransform().localScale.x, 1.0f) << "plain again once thrown";
    const Vec2 v = held->ThrowRigidbody->Velocity();
    // 12 x cos 30° is about 10.39, so player one's weapon flies at +10.39 and player two's at
    // -10.39, give or take 0.4. The vertical part starts near 12 x sin 30° = 6, and the check
    // below asks for more than 4.
    EXPECT_NEAR(v.x, c.direction * 12.0f * std::cos(30.0f * engine::kDegToRad), 0.4f);
    EXPECT_GT(v.y, 4.0f);
    EXPECT_EQ(player.Model->ThrowsCount, 1);
    Player& other = c.second ? w.One() : w.Two();
    EXPECT_EQ(other.Model->ThrowsCount, 0) << "the other fighter did not throw";
    EXPECT_NE(w.Held(other), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sides, TwoPlayersSideTest,
                         ::testing::Values(SideCase{"PlayerOneToTheRight", false, 1.0f, 1.0f},
                                           SideCase{"PlayerTwoToTheLeft", true, -1.0f, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoPlayersTest, PlayerTwoChargesWithTheFingerRightOfThePress) {
    Player& two = w.Two();
    w.Press(kRightHalf);
    // The finger goes from x 1200 to 1260, to the right, which is away from the opponent for a
    // fighter that faces left. The ten frames that follow give the force time to build, and the
    // test fixes no exact amount.
    w.world.Move(0, kRightHalf + Vec2{60, 0});
    w.world.Frames(10);
    EXPECT_GT(w.Trajectory(two).Force(), 0.0f);
    // A press in the right half must leave player one's aim alone.
    EXPECT_EQ(w.Trajectory(w.One()).Force(), 0.0f);
}

TEST_F(TwoPlayersTest, PlayerTwosAimPointsTurnWithItsBody) {
    const PlayerView& one = *w.One().View;
    const PlayerView& two = *w.Two().View;
    // Both lists are indexed together below, so a difference in length ends the test here.
    ASSERT_EQ(one.ThrowObjectsPositions.size(), two.ThrowObjectsPositions.size());
    for (size_t i = 0; i < one.ThrowObjectsPositions.size(); ++i) {
        EXPECT_FLOAT_EQ(two.ThrowObjectsPositions[i]->localPosition.x, -one.ThrowObjectsPositions[i]->localPosition.x);
        EXPECT_FLOAT_EQ(two.ThrowObjectsPositions[i]->localPosition.y, one.ThrowObjectsPositions[i]->localPosition.y);
    }
}

}  // namespace
