// The weapon queue: the batch rule (owned weapons by Chance, doubling, a shuffle in
// which no name keeps its place, the spreading pass), batches in front of what is
// left, Stone from an empty queue, the two-players and tutorial variants, and the
// fighter's weapon manager around it.
#include "CombatWorld.h"

#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/input/InputManager.h"
#include "game/combat/input/TutorialStep.h"
#include "game/combat/queue/ThrowObjectsManager.h"
#include "game/combat/queue/ThrowObjectsQueueController.h"
#include "game/combat/queue/ThrowObjectsQueueModel.h"
#include "game/modes/TwoPlayersScenariosConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace combat_test;
using N = ThrowObjectName;
using Names = std::vector<ThrowObjectName>;

namespace {

// The tests set up owned weapons and their Chance, let the manager or its queue controller build a
// batch, and compare the resulting list of names. Names are taken from the end of that list and
// new batches are put at its front, so an expected list reads in reverse order of use. The
// controller tops the queue up before taking a name when four or fewer are left. The static
// shuffle and spreading steps are also tested alone, where exact results can be checked.
class QueueTest : public ::testing::Test {
protected:
    // The manager is built on first use, so a test can arrange the world first. Prepare creates
    // the queue model and controller that the accessors below dereference, but makes no batch yet.
    ThrowObjectsManager& Manager() {
        if (!manager) {
            manager = std::make_unique<ThrowObjectsManager>(world.Ctx());
            manager->Prepare();
        }
        return *manager;
    }
    ThrowObjectsQueueModel& Queue() { return *Manager().QueueModel; }
    ThrowObjectsQueueController& Rules() { return *Manager().QueueController; }
    const Names& Prepared() { return Queue().PreparedQueue; }
    // Only these weapons are owned, each with this Chance.
    void OwnWithChance(std::initializer_list<N> names, int chance) {
        // Weapons not named here keep their shipped Chance, which doesn't matter while they are
        // not owned.
        world.Own(names);
        for (N n : names) world.Entry(n).Chance = chance;
    }
    static long Count(const Names& list, N name) { return std::count(list.begin(), list.end(), name); }

    CombatWorld world;
    std::unique_ptr<ThrowObjectsManager> manager;
};

// Chance 2 gives two Spears. Two is not more than four, so the list is doubled to four.
TEST_F(QueueTest, OneOwnedWeaponWithChanceTwoGivesFourOfIt) {
    OwnWithChance({N::Spear}, 2);
    Manager().Activate();
    EXPECT_EQ(Prepared(), (Names{N::Spear, N::Spear, N::Spear, N::Spear}));
}

// The expected counts hold only while the three shipped Chances add up to more than four. With a
// smaller sum the batch would be doubled and each count would be twice the Chance.
TEST_F(QueueTest, EachOwnedWeaponComesChanceTimesAndNothingElseComes) {
    world.Own({N::Spear, N::Stone, N::Bow});
    Manager().Activate();
    const Names& q = Prepared();
    EXPECT_EQ(Count(q, N::Spear), world.Entry(N::Spear).Chance);
    EXPECT_EQ(Count(q, N::Stone), world.Entry(N::Stone).Chance);
    EXPECT_EQ(Count(q, N::Bow), world.Entry(N::Bow).Chance);
    EXPECT_EQ(q.size(), size_t(world.Entry(N::Spear).Chance + world.Entry(N::Stone).Chance + world.Entry(N::Bow).Chance));
}

// A number of weapons owned with Chance 1, and the size of the batch they should give.
struct DoublingCase {
    int owned;
    size_t batch;
};

class DoublingTest : public QueueTest, public ::testing::WithParamInterface<DoublingCase> {};

TEST_P(DoublingTest, AListOfFourOrFewerIsDoubled) {
    const Names all{N::Anvil, N::Piano, N::Vase, N::Spear, N::Stone};
    // Clears the ownership first, so that only the weapons marked in the loop count.
    world.Own({});
    for (int i = 0; i < GetParam().owned; ++i) {
        world.Record(all[i]).IsBought = true;
        world.Entry(all[i]).Chance = 1;
    }
    Manager().Activate();
    EXPECT_EQ(Prepared().size(), GetParam().batch);
    // If the batch is as large as the number owned, each name appears once, otherwise twice. Three
    // owned give 6, so each is there twice; five owned give 5, so each is there once.
    for (int i = 0; i < GetParam().owned; ++i)
        EXPECT_EQ(Count(Prepared(), all[i]), GetParam().batch == size_t(GetParam().owned) ? 1 : 2);
}

// The cases 4 to 8 and 5 to 5 sit on either side of the limit for doubling.
INSTANTIATE_TEST_SUITE_P(Sizes, DoublingTest,
                         ::testing::Values(DoublingCase{1, 2}, DoublingCase{2, 4}, DoublingCase{3, 6},
                                           DoublingCase{4, 8}, DoublingCase{5, 5}),
                         [](const auto& info) { return "Owned" + std::to_string(info.param.owned); });

TEST_F(QueueTest, NoNameKeepsItsPlaceInTheShuffle) {
    // Five different names in inventory order; the spreading pass has nothing to do.
    const Names order{N::Anvil, N::Piano, N::Vase, N::Spear, N::Stone};
    // The list must be in inventory order, because the shuffle starts from that order and each
    // position is compared with it.
    OwnWithChance({N::Anvil, N::Piano, N::Vase, N::Spear, N::Stone}, 1);
    std::set<Names> seen;
    for (int trial = 0; trial < 300; ++trial) {
        // A restart drops the previous batch, so every trial sees just five names. Five is also
        // the smallest number that is not doubled, which keeps positions comparable.
        Rules().RestartWeaponsQueue();
        const Names& batch = Prepared();
        ASSERT_EQ(batch.size(), 5u);
        for (size_t i = 0; i < batch.size(); ++i) ASSERT_NE(batch[i], order[i]) << "trial " << trial << " position " << i;
        EXPECT_TRUE(std::is_permutation(batch.begin(), batch.end(), order.begin()));
        seen.insert(batch);
    }
    // A single cycle through five names can be formed in 4 x 3 x 2 x 1 = 24 ways. Asking for more
    // than 10 of them in 300 trials leaves ample room for chance.
    EXPECT_GT(seen.size(), 10u) << "the order does vary (24 are possible)";
}

TEST_F(QueueTest, TheShuffleIsAlwaysACycleWithoutFixedPoints) {
    std::mt19937 random(1234);
    // The names must all differ. With a repeated name, a moved entry could land where its twin
    // stood and look as if it had stayed.
    const Names all{N::Anvil, N::Piano, N::Vase, N::Spear, N::Stone, N::Fireball, N::Frostball, N::Chest, N::WashingMachine, N::Bow};
    for (size_t n = 2; n <= all.size(); ++n) {
        for (int trial = 0; trial < 200; ++trial) {
            Names list(all.begin(), all.begin() + n);
            ThrowObjectsQueueController::Shuffle(list, random);
            for (size_t i = 0; i < n; ++i) ASSERT_NE(list[i], all[i]) << n << " names, position " << i;
            ASSERT_TRUE(std::is_permutation(list.begin(), list.end(), all.begin()));
        }
    }
    // One name has nowhere to go, so the shuffle must leave it alone. This is why the loop above
    // starts at two.
    Names one{N::Bow};
    ThrowObjectsQueueController::Shuffle(one, random);
    EXPECT_EQ(one, Names{N::Bow});
}

// A list before and after the spreading pass, with a label that becomes the test's name.
struct SpreadCase {
    const char* name;
    Names in;
    Names out;
};

class SpreadTest : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(SpreadTest, ARepeatSwapsWithTheFirstLaterPairOfRepeats) {
    Names list = GetParam().in;
    ThrowObjectsQueueController::Spread(list);
    EXPECT_EQ(list, GetParam().out);
}

// The first entry of a repeat trades places with the first entry of the later pair. In Anvil,
// Anvil, Bow, Bow, Vase, places 0 and 2 are swapped, giving Bow, Anvil, Anvil, Bow, Vase. The two
// Anvils still touch, but no later pair is left to swap with, so the pass reduces repeats without
// promising to remove them.
INSTANTIATE_TEST_SUITE_P(
    Lists, SpreadTest,
    ::testing::Values(
        SpreadCase{"NoRepeats", {N::Anvil, N::Stone, N::Anvil}, {N::Anvil, N::Stone, N::Anvil}},
        SpreadCase{"RepeatWithoutALaterPair", {N::Anvil, N::Anvil, N::Stone}, {N::Anvil, N::Anvil, N::Stone}},
        SpreadCase{"FirstPairMovesAhead", {N::Anvil, N::Anvil, N::Bow, N::Bow, N::Vase}, {N::Bow, N::Anvil, N::Anvil, N::Bow, N::Vase}},
        SpreadCase{"LaterPair", {N::Vase, N::Bow, N::Bow, N::Stone, N::Stone}, {N::Vase, N::Stone, N::Bow, N::Bow, N::Stone}},
        SpreadCase{"PairFurtherOn", {N::Bow, N::Bow, N::Stone, N::Vase, N::Vase}, {N::Vase, N::Bow, N::Stone, N::Bow, N::Vase}},
        SpreadCase{"AllTheSame", {N::Stone, N::Stone, N::Stone, N::Stone}, {N::Stone, N::Stone, N::Stone, N::Stone}},
        SpreadCase{"Empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueueTest, ANewBatchGoesInFrontOfTheNamesLeftWhichComeOutFirst) {
    OwnWithChance({N::Bow}, 2);
    Queue().AddRangeToQueue({N::Anvil, N::Piano, N::Vase, N::Spear});
    // Four names are left, so four Bows (Chance 2, doubled) go in front before Spear is taken from
    // the end: 4 + 4 - 1 = 7.
    EXPECT_EQ(Rules().Dequeue(), N::Spear);
    EXPECT_EQ(Prepared(), (Names{N::Bow, N::Bow, N::Bow, N::Bow, N::Anvil, N::Piano, N::Vase}));
    EXPECT_EQ(Rules().Dequeue(), N::Vase);
    EXPECT_EQ(Rules().Dequeue(), N::Piano);
    EXPECT_EQ(Rules().Dequeue(), N::Anvil);
    // Taking Anvil brought the queue from five to four without a new batch, because the length is
    // checked before the name is removed.
    EXPECT_EQ(Prepared().size(), 4u);
    EXPECT_EQ(Rules().Dequeue(), N::Bow) << "four left: a new batch first, then the next";
    EXPECT_EQ(Prepared().size(), 7u);
}

TEST_F(QueueTest, NoBatchWhileMoreThanTheQueueLengthIsLeft) {
    OwnWithChance({N::Bow}, 2);
    Queue().AddRangeToQueue({N::Anvil, N::Piano, N::Vase, N::Spear, N::Stone});
    // Five is more than the queue length of four, so nothing is added. At exactly four, the later
    // call adds four Bows and gives eight.
    Rules().PrepareQueue();
    EXPECT_EQ(Prepared().size(), 5u);
    Rules().Dequeue();
    EXPECT_EQ(Prepared().size(), 4u);
    Rules().PrepareQueue();
    EXPECT_EQ(Prepared().size(), 8u);
}

// With nothing owned, even a top-up yields an empty batch. Controller and model both fall back to
// Stone, so a fighter is never without a weapon, and no change is raised because no name left the
// queue.
TEST_F(QueueTest, AnEmptyQueueGivesStoneWithoutAnEvent) {
    world.Own({});
    int changes = 0;
    Queue().OnThrowObjectsQueueChanged.Add([&] { ++changes; });
    Manager().Activate();
    EXPECT_TRUE(Prepared().empty());
    EXPECT_EQ(Rules().Dequeue(), N::Stone);
    EXPECT_EQ(Queue().Dequeue(), N::Stone);
    EXPECT_EQ(changes, 0);
    Queue().AddRangeToQueue({N::Piano});
    EXPECT_EQ(changes, 0) << "adding a batch raises nothing";
    EXPECT_EQ(Queue().Dequeue(), N::Piano);
    EXPECT_EQ(changes, 1);
}

// The fifth name is dropped, yet five changes are raised. The limit belongs to this method alone:
// AddRangeToQueue takes lists longer than the queue length.
TEST_F(QueueTest, AddToQueueStopsAtTheQueueLengthButAlwaysRaises) {
    int changes = 0;
    Queue().OnThrowObjectsQueueChanged.Add([&] { ++changes; });
    for (N n : {N::Anvil, N::Piano, N::Vase, N::Spear, N::Stone}) Queue().AddToQueue(n);
    EXPECT_EQ(Prepared(), (Names{N::Anvil, N::Piano, N::Vase, N::Spear}));
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(Queue().QueueLength, 4);
    Queue().ClearQueue();
    EXPECT_TRUE(Prepared().empty());
}

TEST_F(QueueTest, TheFirstBatchIsMadeOncePerManagerAndARestartStartsOver) {
    OwnWithChance({N::Stone}, 3);
    Manager().Activate();
    Manager().Activate();
    EXPECT_EQ(Prepared().size(), 6u) << "the second activation makes no second batch";
    EXPECT_TRUE(Manager().Enabled);
    // Six Stones become four, with no batch in between since six and five are both above the
    // limit. The restart must discard these four, or they would stand beside the two Bows.
    Rules().Dequeue();
    Rules().Dequeue();
    world.Own({N::Bow});
    world.Entry(N::Bow).Chance = 1;
    Rules().RestartWeaponsQueue();
    EXPECT_EQ(Prepared(), (Names{N::Bow, N::Bow}));
}

// Returns the config's own entry, so an edit changes what the next batch is made from. An unknown
// name throws.
TwoPlayersModeScenario& Scenario(CombatWorld& world, TwoPlayerScenarioName name) {
    return world.Ctx().TwoPlayersScenariosConfig->ScenariosByName.at(name);
}

TEST_F(QueueTest, TwoPlayersShuffleTheScenarioWeaponsThenDoubleThem) {
    world.mode = Mode::TwoPlayers;
    world.Own({N::Bow});  // the inventory does not count
    Scenario(world, TwoPlayerScenarioName::StoneAge).AvailableWeapons = {N::Spear, N::Stone};
    // The queue learns of the selected scenario through this query on the input service, so it
    // must be set before the first batch is made.
    world.Ctx().InputManager->Queries.SelectedTwoPlayersScenario = [] { return TwoPlayerScenarioName::StoneAge; };
    Manager().Activate();
    // Two names always swap; the doubled copy repeats the shuffled order.
    EXPECT_EQ(Prepared(), (Names{N::Stone, N::Spear, N::Stone, N::Spear}));

    const Names five{N::Anvil, N::Piano, N::Vase, N::Chest, N::Fireball};
    Scenario(world, TwoPlayerScenarioName::StoneAge).AvailableWeapons = five;
    // Each restart reads the scenario's weapons again and shuffles from their listed order, so
    // every trial is compared with the same list.
    for (int trial = 0; trial < 50; ++trial) {
        Rules().RestartWeaponsQueue();
        ASSERT_EQ(Prepared().size(), 5u) << "five names are not doubled";
        for (size_t i = 0; i < 5; ++i) ASSERT_NE(Prepared()[i], five[i]);
    }
}

// No scenario is selected, so the batch is empty. The owned Bow is not used as a substitute.
TEST_F(QueueTest, TwoPlayersWithoutAScenarioThrowStones) {
    world.mode = Mode::TwoPlayers;
    world.Own({N::Bow});
    Manager().Activate();
    EXPECT_TRUE(Prepared().empty());
    EXPECT_EQ(Rules().Dequeue(), N::Stone);
}

TEST_F(QueueTest, TheTutorialQueuesFixedListsUnshuffled) {
    world.mode = Mode::Tutorial;
    world.Own({N::Spear});
    Manager().Activate();
    EXPECT_EQ(Prepared(), Names(10, N::Bow)) << "without a tutorial model";

    world.tutorialStep = TutorialStep::SwingOnly;
    // The first batch is made only once per manager, so a changed tutorial step needs a restart to
    // show in the queue.
    Rules().RestartWeaponsQueue();
    EXPECT_EQ(Prepared(), Names(10, N::Bow));

    world.tutorialStep = TutorialStep::WeaponsQueue;
    Rules().RestartWeaponsQueue();
    Names expected;
    // Ten rounds of three names make 30. As names leave from the end, the player gets each round
    // backwards: Anvil, Stone, Bow.
    for (int i = 0; i < 10; ++i) expected.insert(expected.end(), {N::Bow, N::Stone, N::Anvil});
    EXPECT_EQ(Prepared(), expected);
    EXPECT_EQ(Rules().Dequeue(), N::Anvil);
    EXPECT_EQ(Rules().Dequeue(), N::Stone);
    EXPECT_EQ(Rules().Dequeue(), N::Bow);
}

// Counts its disposals in a variable of the test, because the manager owns this object and drops
// it before the count is checked.
struct FakeHits : IActiveThrowObjectsController {
    explicit FakeHits(int& disposed) : disposed(disposed) {}
    void Dispose() override { ++disposed; }
    int& disposed;
};

// Prepare builds the queue and calls the factory once, Activate enables the manager and raises its
// event, and Disable disposes of the hit resolution and drops all three parts. The pointers are
// null before Prepare and after Disable, so neither the queue nor its controller may be used then.
TEST_F(QueueTest, TheWeaponManagerBuildsAndDropsItsQueueAndHitResolution) {
    int made = 0, disposed = 0;
    ThrowObjectsManager m(world.Ctx(), [&](GlobalContext&) {
        ++made;
        return std::make_unique<FakeHits>(disposed);
    });
    EXPECT_EQ(m.QueueModel, nullptr);
    m.Prepare();
    ASSERT_NE(m.QueueModel, nullptr);
    ASSERT_NE(m.QueueController, nullptr);
    EXPECT_EQ(m.QueueModel->QueueLength, 4);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(m.Enabled);
    int activations = 0;
    m.OnActivate.Add([&] { ++activations; });
    m.Activate();
    EXPECT_TRUE(m.Enabled);
    EXPECT_EQ(activations, 1);
    m.Disable();
    EXPECT_FALSE(m.Enabled);
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(m.QueueModel, nullptr);
    EXPECT_EQ(m.QueueController, nullptr);
    EXPECT_EQ(m.ActiveController, nullptr);
}

}  // namespace
