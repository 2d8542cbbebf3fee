// The weapon cycle of player one: the weapon in the hand that fits it, the swing and
// the throw pose, the release threshold, the wall-clock reload, a pool reset while the
// weapon is held, the restore's reload, and the teardown.
#include "PlayerWorld.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/effects/PlayerPowerBar.h"
#include "game/combat/input/BattleQueries.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/queue/ThrowObjectsManager.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/queue/ThrowObjectsQueueModel.h"
#include "game/combat/trajectory/TrajectoryManager.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/AudioConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace player_test;
using engine::Vec2;

namespace {

// One weapon kind with what the fighter should show for it. The hand is a pointer to a data
// member, so a case can name a hand before a fighter exists; view.*c.hand later picks that
// Transform out of the started view.
struct HandCase {
    const char* name;
    ThrowObjectName weapon;
    engine::Transform* CharacterBase::*hand;
    bool bowShown;
    int swing;
    const char* throwState;
};

class HandTest : public ::testing::TestWithParam<HandCase> {};

// Follows one weapon from the first hand-out through press and release, comparing hand, animator
// and bow on the way. RightHand and Magic share OneHandPoint but differ in swing (1 and 3) and in
// throw pose, so the hand alone does not settle the animation.
TEST_P(HandTest, TheWeaponSitsInItsHandSwingsAndThrowsWithItsPose) {
    const HandCase& c = GetParam();
    PlayerWorld w;
    w.world.Own({c.weapon});
    w.Start(Mode::Campaign);
    Player& one = w.One();
    PlayerView& view = *one.View;
    // bowShown is also the expected kind in the catalogue. Should the data give this weapon
    // another kind, the case stops here and points at the catalogue, before the hand and pose
    // checks fail for a reason that is harder to see.
    ASSERT_EQ(w.Ctx().ThrowObjectsConfig->ThrowObjectsByName.at(c.weapon).Type == ThrowObjectType::Bow, c.bowShown)
        << "the catalogue's kind of this weapon changed";

    ThrowObjectBase* held = w.Held(one);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Data->Name, c.weapon);
    EXPECT_EQ(held->Status(), ThrowObjectStatus::Prepare);
    EXPECT_EQ(held->Source, ObjectSource::Player1);
    EXPECT_EQ(held->MasterObject.Get(), view.*c.hand);
    EXPECT_TRUE(held->IsFollowing());
    const Vec2 hand = (view.*c.hand)->Position();
    EXPECT_NEAR(held->Owner().GetTransform().Position().x, hand.x, 1e-4f);
    EXPECT_NEAR(held->Owner().GetTransform().Position().y, hand.y, 1e-4f);
    ASSERT_NE(view.BowObject, nullptr);
    EXPECT_EQ(view.BowObject->ActiveSelf(), c.bowShown);
    EXPECT_EQ(view.CurrentAnimator->GetInteger("State"), 0);

    w.Press();
    EXPECT_EQ(view.CurrentAnimator->GetInteger("Swing"), c.swing);
    // The force must reach the release minimum, 0.01 in ReleaseTest, or the release would leave
    // the weapon in the hand.
    w.Trajectory(one).Force(10.0f);
    w.Release();
    EXPECT_EQ(held->Status(), ThrowObjectStatus::Active);
    EXPECT_EQ(view.CurrentAnimator->CurrentStateName(), c.throwState);
    EXPECT_EQ(view.CurrentAnimator->GetInteger("Swing"), 0);
    EXPECT_FALSE(view.BowObject->ActiveSelf()) << "the bow goes away with the throw";
}

INSTANTIATE_TEST_SUITE_P(
    WeaponTypes, HandTest,
    ::testing::Values(HandCase{"TwoHand", ThrowObjectName::Anvil, &CharacterBase::TwoHandPoint, false, 2, "2H_throw"},
                      HandCase{"RightHand", ThrowObjectName::Spear, &CharacterBase::OneHandPoint, false, 1, "1H_throw"},
                      HandCase{"Magic", ThrowObjectName::Fireball, &CharacterBase::OneHandPoint, false, 3,
                               "magic_blast_throw 1"},
                      HandCase{"Bow", ThrowObjectName::Bow, &CharacterBase::ArrowPoint, true, 4, "2H_bow_throw"}),
    [](const auto& info) { return std::string(info.param.name); });

// The world is started for its view, not for a weapon: both functions are static and get the kind
// directly. An unlisted kind still gets a hand, while its pose name is the empty string.
TEST(HandTest, AnUnknownKindTakesTheOneHandAndHasNoThrowPose) {
    const auto unknown = static_cast<ThrowObjectType>(7);
    PlayerWorld w;
    w.Start(Mode::Campaign);
    EXPECT_EQ(PlayerController::HandPoint(*w.One().View, unknown), w.One().View->OneHandPoint);
    EXPECT_EQ(PlayerController::ThrowAnimationState(unknown), "");
}

struct ReleaseCase {
    const char* name;
    float force;
    bool thrown;
};

class ReleaseTest : public ::testing::TestWithParam<ReleaseCase> {};

// Presses, aims at 30 degrees and releases with the case's force. The press flag and the force are
// cleared on both paths; the angle tells them apart, 30 after a throw and 0 after a refused one.
TEST_P(ReleaseTest, BelowTheMinimumTheWeaponStaysAndTheAimResets) {
    const ReleaseCase& c = GetParam();
    PlayerWorld w;
    w.world.Own({ThrowObjectName::Spear});
    w.Start(Mode::Campaign);
    Player& one = w.One();
    ThrowObjectBase* held = w.Held(one);
    ASSERT_NE(held, nullptr);
    // A copy, not a reference: the comparison below needs the names as they were before the
    // release.
    const std::vector<ThrowObjectName> queueBefore = one.ThrowObjectsManager->QueueModel->PreparedQueue;

    w.ThrowWith(c.force, 30.0f);
    TrajectoryModel& aim = w.Trajectory(one);
    EXPECT_FALSE(one.Model->IsMousePressed);
    EXPECT_EQ(aim.Force(), 0.0f);
    if (c.thrown) {
        // The old pointer stays usable once the hand is empty: the thrown weapon lives on as an
        // Active object, so its status is read through held.
        EXPECT_EQ(w.Held(one), nullptr);
        EXPECT_EQ(held->Status(), ThrowObjectStatus::Active);
        EXPECT_EQ(one.Model->ThrowsCount, 1);
        EXPECT_NEAR(aim.Angle(), 30.0f, 1e-4f) << "a throw keeps the angle";
        const std::string sound = AudioClipPath(w.Ctx().AudioConfig->WeaponSoundsByName.at(ThrowObjectName::Spear).ThrowSound);
        EXPECT_NE(std::find(w.audioOut.effects.begin(), w.audioOut.effects.end(), sound), w.audioOut.effects.end());
    } else {
        EXPECT_EQ(w.Held(one), held) << "still in the hand";
        EXPECT_EQ(held->Status(), ThrowObjectStatus::Prepare);
        EXPECT_EQ(one.Model->ThrowsCount, 0);
        EXPECT_EQ(aim.Angle(), 0.0f) << "the aim starts over";
        EXPECT_EQ(one.ThrowObjectsManager->QueueModel->PreparedQueue, queueBefore) << "nothing was taken";
        EXPECT_TRUE(w.audioOut.effects.empty());
    }
}

// The minimum itself counts as a throw: 0.009 keeps the weapon, 0.01 lets it go.
INSTANTIATE_TEST_SUITE_P(Power, ReleaseTest,
                         ::testing::Values(ReleaseCase{"JustBelowTheMinimum", 0.009f, false},
                                           ReleaseCase{"AtTheMinimum", 0.01f, true},
                                           ReleaseCase{"Idle", 0.0f, false}, ReleaseCase{"Charged", 20.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReleaseTest, AThrowFliesWithTheAimsVelocity) {
    PlayerWorld w;
    w.world.Own({ThrowObjectName::Spear});
    w.Start(Mode::Campaign);
    ThrowObjectBase* held = w.Held(w.One());
    w.ThrowWith(10.0f, 30.0f);
    const Vec2 v = held->ThrowRigidbody->Velocity();
    // cos 30° is about 0.866, so x should be near 8.66, and the tolerance accepts 8.36 to 8.96.
    // sin 30° makes y about 5; the bound of 4 checks the direction with some slack.
    EXPECT_NEAR(v.x, 10.0f * std::cos(30.0f * engine::kDegToRad), 0.3f);
    EXPECT_GT(v.y, 4.0f) << "upwards";
}

TEST(ReleaseTest, AReleaseWithoutAPressDoesNothing) {
    PlayerWorld w;
    w.world.Own({ThrowObjectName::Spear});
    w.Start(Mode::Campaign);
    ThrowObjectBase* held = w.Held(w.One());
    // The force is enough for a throw, so the missing press is what must hold the weapon back.
    w.Trajectory(w.One()).Force(10.0f);
    w.Release();
    EXPECT_EQ(w.Held(w.One()), held);
    EXPECT_EQ(held->Status(), ThrowObjectStatus::Prepare);
}

struct ReloadCase {
    const char* name;
    int level;
    float berserk;
    double seconds;
};

class ReloadTest : public ::testing::TestWithParam<ReloadCase> {};

// Game time stands still (a pause, say): the reload runs on the wall clock anyway.
TEST_P(ReloadTest, TheNextWeaponComesAfterTheWallClockDelay) {
    const ReloadCase& c = GetParam();
    EXPECT_NEAR(PlayerController::ReloadSeconds(c.level, c.berserk), c.seconds, 1e-6);
    PlayerWorld w;
    w.world.Own({ThrowObjectName::Spear});
    w.Progress().SetLevel(c.level);
    w.Start(Mode::Campaign);
    Player& one = w.One();
    one.Model->BerserkSpellMultiplier = c.berserk;
    w.ThrowWith(10.0f);
    ASSERT_EQ(w.Held(one), nullptr);
    w.world.clock.timeScale = 0.0;

    constexpr float kStep = 0.01f;
    // Stops one step short of the end. For 0.4 s that is 40 - 1 = 39 frames, or 0.39 s; 0.495 s
    // gives 49.5, which rounds to 50, so 49 frames and 0.49 s. The two frames after the check
    // reach 0.41 s and 0.51 s, past the end in both cases, with room for float rounding.
    const int before = static_cast<int>(std::lround(c.seconds / kStep)) - 1;
    for (int i = 0; i < before; ++i) w.world.Frame(kStep);
    EXPECT_EQ(w.Held(one), nullptr) << "still reloading " << kStep << " s before the end";
    w.world.Frame(kStep);
    w.world.Frame(kStep);
    ASSERT_NE(w.Held(one), nullptr) << "reloaded " << kStep << " s after the end";
    EXPECT_EQ(w.Held(one)->Status(), ThrowObjectStatus::Prepare);
}

// The delays fit 0.5 s less 0.005 s per level, held at a floor of 0.3 s and then divided by the
// multiplier. Level 20 gives 0.5 - 0.1 = 0.4; level 100 would come to 0 and stays at 0.3. The
// floor applies before the division, since 0.3 / 2 = 0.15 lies below it. A multiplier of 0 is
// taken as 1, so nothing is divided by zero.
INSTANTIATE_TEST_SUITE_P(Levels, ReloadTest,
                         ::testing::Values(ReloadCase{"Level1", 1, 1.0f, 0.495},
                                           ReloadCase{"Level20", 20, 1.0f, 0.4},
                                           ReloadCase{"Level40IsTheFloor", 40, 1.0f, 0.3},
                                           ReloadCase{"Level100StaysAtTheFloor", 100, 1.0f, 0.3},
                                           ReloadCase{"Berserk2Halves", 40, 2.0f, 0.15},
                                           ReloadCase{"BerserkZeroCountsAsOne", 40, 0.0f, 0.3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReloadTest, ThePoseIsIdleAgainAndTheAimResetWhenTheWeaponComes) {
    PlayerWorld w;
    w.world.Own({ThrowObjectName::Spear});
    w.Start(Mode::Campaign);
    Player& one = w.One();
    w.ThrowWith(10.0f, 30.0f);
    // One frame of 0.6 s outlasts the longest delay in the table above, 0.495 s. The throw itself
    // kept the angle at 30, so the 0 below comes from the reload.
    w.world.Frame(0.6f);
    ASSERT_NE(w.Held(one), nullptr);
    EXPECT_EQ(w.Trajectory(one).Angle(), 0.0f);
    EXPECT_EQ(one.View->CurrentAnimator->CurrentStateName(), "idle");
}

TEST(PoolResetTest, AWeaponThePoolTookBackIsReplacedByOneOfTheSameName) {
    PlayerWorld w;
    // With three kinds owned, a replacement drawn from the queue could have another name. The name
    // check and the unchanged queue together show that the lost weapon's own name is used.
    w.world.Own({ThrowObjectName::Anvil, ThrowObjectName::Spear, ThrowObjectName::Stone});
    w.Start(Mode::Campaign);
    Player& one = w.One();
    ThrowObjectBase* held = w.Held(one);
    ASSERT_NE(held, nullptr);
    const ThrowObjectName name = held->Data->Name;
    const std::vector<ThrowObjectName> queueBefore = one.ThrowObjectsManager->QueueModel->PreparedQueue;
    w.Press();
    w.Trajectory(one).Force(10.0f);
    // A mode change resets the whole pool while the weapon is in the hand.
    w.Ctx().ThrowObjectsPoolManager->Controller->OnModeChanging();
    ASSERT_EQ(held->Status(), ThrowObjectStatus::Pool);

    // The release finds the weapon back in the pool. Instead of throwing, it puts a fresh one of
    // that name in the hand, ends the press and clears the force, although the press and the force
    // of 10 would have been enough for a throw.
    w.Release();
    ThrowObjectBase* fresh = w.Held(one);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Data->Name, name);
    EXPECT_EQ(fresh->Status(), ThrowObjectStatus::Prepare);
    EXPECT_TRUE(fresh->IsFollowing());
    EXPECT_EQ(fresh->MasterObject.Get(), PlayerController::HandPoint(*one.View, fresh->Data->Type));
    EXPECT_FALSE(one.Model->IsMousePressed);
    EXPECT_EQ(w.Trajectory(one).Force(), 0.0f) << "nothing was thrown";
    EXPECT_EQ(one.Model->ThrowsCount, 0);
    EXPECT_EQ(one.ThrowObjectsManager->QueueModel->PreparedQueue, queueBefore) << "the queue was not touched";

    // The new object throws as usual.
    w.ThrowWith(10.0f);
    EXPECT_EQ(fresh->Status(), ThrowObjectStatus::Active);
    EXPECT_EQ(one.Model->ThrowsCount, 1);
}

TEST(RestoreTest, RemoveAndReloadHandOutTheFirstWeaponOfAFreshQueue) {
    PlayerWorld w;
    w.world.Own({ThrowObjectName::Bow});
    w.Start(Mode::Campaign);
    Player& one = w.One();
    ThrowObjectBase* held = w.Held(one);
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(one.View->BowObject->ActiveSelf());

    // RemoveCurrentWeapon empties the hand, returns the weapon to the pool and hides the bow, but
    // hands out nothing itself. ReloadWeapon below is the second half and fills the hand at once,
    // without the timed delay.
    one.Controller->RemoveCurrentWeapon();
    EXPECT_EQ(w.Held(one), nullptr);
    EXPECT_EQ(held->Status(), ThrowObjectStatus::Pool);
    EXPECT_FALSE(one.View->BowObject->ActiveSelf());

    // The bows still queued are dropped: the fresh batch holds only what is owned now.
    w.world.Own({ThrowObjectName::Spear});
    w.world.Entry(ThrowObjectName::Spear).Chance = 2;
    one.Controller->ReloadWeapon();
    ASSERT_NE(w.Held(one), nullptr);
    EXPECT_EQ(w.Held(one)->Data->Name, ThrowObjectName::Spear);
    EXPECT_FALSE(one.View->BowObject->ActiveSelf());
    const std::vector<ThrowObjectName>& queue = one.ThrowObjectsManager->QueueModel->PreparedQueue;
    ASSERT_FALSE(queue.empty());
    EXPECT_EQ(std::count(queue.begin(), queue.end(), ThrowObjectName::Spear), static_cast<long>(queue.size()))
        << "no bow is left in the queue";
}

TEST(RestoreTest, AReloadThatWasWaitingDoesNotAddASecondWeapon) {
    PlayerWorld w;
    w.world.Own({ThrowObjectName::Spear});
    w.Start(Mode::Campaign);
    Player& one = w.One();
    w.ThrowWith(10.0f);
    // The throw has left a timed reload pending. This direct reload fills the hand first; the 0.6
    // s frame then lets the pending one come due, and the same pointer shows that it left the hand
    // alone.
    one.Controller->ReloadWeapon();
    ThrowObjectBase* held = w.Held(one);
    ASSERT_NE(held, nullptr);
    w.world.Frame(0.6f);
    EXPECT_EQ(w.Held(one), held) << "the waiting reload found the hand full";
}

TEST(DisableTest, TheTeardownDropsTheFightersAndGivesEverythingBack) {
    PlayerWorld w;
    w.world.Own({ThrowObjectName::Spear});
    w.Start(Mode::TwoPlayers);
    // Weapon and bar are fetched before the teardown, because PlayerOne is null afterwards and
    // they could not be reached through it.
    ThrowObjectBase* held = w.Held(w.One());
    PlayerPowerBar* bar = w.One().Model->PowerBar;
    ASSERT_NE(held, nullptr);
    ASSERT_NE(bar, nullptr);
    const size_t objects = w.world.scene.Roots().size();

    w.manager->Disable();
    EXPECT_FALSE(w.manager->Enabled);
    EXPECT_EQ(w.manager->PlayerOne, nullptr);
    EXPECT_EQ(w.manager->PlayerTwo, nullptr);
    EXPECT_TRUE(bar->IsInPool);
    w.world.Frames(2);
    EXPECT_EQ(held->Status(), ThrowObjectStatus::Pool) << "its hand went away";
    // Both fighters and both arcs are gone.
    EXPECT_EQ(w.world.scene.Roots().size(), objects - 4);
    EXPECT_EQ(BattleQueriesOf(w.Ctx()).TrajectoryOf(ObjectSource::Player1), nullptr);
    w.Release();  // nothing listens any more
    w.world.Frame(1.0f);
}

TEST(DisableTest, ATeardownDuringTheReloadStopsIt) {
    PlayerWorld w;
    w.world.Own({ThrowObjectName::Spear});
    w.Start(Mode::Campaign);
    w.ThrowWith(10.0f);
    // The reload is still pending here. The 0.6 s frame passes its due time with no fighter, and
    // the second start checks that the same world can be set up again.
    w.manager->Disable();
    w.world.Frame(0.6f);
    EXPECT_EQ(w.manager->PlayerOne, nullptr);
    w.Start(Mode::Campaign);
    ASSERT_NE(w.Held(w.One()), nullptr) << "a new fighter takes its own first weapon";
}

// A fighter at 0 health (its body on the ground) must not go on throwing: a throw from
// there cannot land, and the battle would never end.
TEST(FallenTest, AFallenFighterLetsGoNeitherThrowsNorReloadsUntilRevived) {
    PlayerWorld w;
    w.world.Own({ThrowObjectName::Spear});
    w.Start(Mode::Campaign);
    Player& one = w.One();
    ThrowObjectBase* held = w.Held(one);
    ASSERT_NE(held, nullptr);
    one.Model->SetHealth(0.0f);
    // The hand is checked after a frame, not straight after SetHealth: the fall is given one frame
    // to take effect.
    w.world.Frame();
    EXPECT_EQ(w.Held(one), nullptr) << "the weapon leaves the hand";
    EXPECT_EQ(held->Status(), ThrowObjectStatus::Pool);

    const int throws = one.Model->ThrowsCount;
    w.ThrowWith(10.0f);
    w.world.Frames(120);
    EXPECT_EQ(one.Model->ThrowsCount, throws) << "no throw from the ground";
    EXPECT_EQ(w.Held(one), nullptr) << "and no new weapon";
    // A direct call is refused as well, so the block on the fallen does not depend on the timer.
    one.Controller->ReloadWeapon();
    EXPECT_EQ(w.Held(one), nullptr) << "a reload hands nothing to the fallen";

    // The revival's order: health first, then the fresh weapon.
    one.Model->SetHealth(one.Model->FullHealth());
    one.Controller->RemoveCurrentWeapon();
    one.Controller->ReloadWeapon();
    ASSERT_NE(w.Held(one), nullptr);
    w.ThrowWith(10.0f);
    EXPECT_EQ(one.Model->ThrowsCount, throws + 1);
}

}  // namespace
