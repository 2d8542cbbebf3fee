// The weapon pool: five objects per catalogue weapon at start, handed out in order,
// growth by one when all are in use, replacement of destroyed entries, and the reset
// at a mode change.
#include "CombatWorld.h"
#include "support/ShippedConfig.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/weapons/ThrowObjectBase.h"

#include <gtest/gtest.h>

#include <set>

using namespace combat_test;

namespace {

class PoolTest : public ::testing::Test {
protected:
    ThrowObjectsPoolModel& Pool() { return *world.Ctx().ThrowObjectsPoolManager->Model; }
    ThrowObjectsPoolController& Rules() { return *world.Ctx().ThrowObjectsPoolManager->Controller; }
    CombatWorld world;
};

TEST_F(PoolTest, EveryCatalogueWeaponStartsWithFiveParkedObjectsOfItsTemplate) {
    const auto& catalogue = world.Ctx().ThrowObjectsConfig->ThrowObjectsByName;
    // Equal sizes together with the at() lookup below, which throws on a missing key, prove that
    // pool and catalogue hold the same names, with no extra list left over.
    ASSERT_EQ(Pool().ThrowObjectsPool.size(), catalogue.size());
    for (const auto& [name, entry] : catalogue) {
        const auto& list = Pool().ThrowObjectsPool.at(name);
        ASSERT_EQ(list.size(), 5u) << EnumName(name);
        for (const auto& ref : list) {
            ThrowObjectBase* o = ref.Get();
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->Status(), ThrowObjectStatus::Pool);
            EXPECT_EQ(o->Owner().GetTransform().Position(), ThrowObjectBase::POOL_POSITION);
            EXPECT_FALSE(o->ThrowRigidbody->Simulated());
        }
    }
    // AllObjects flattens the lists; a catalogue of ten weapons would give 50 objects here.
    EXPECT_EQ(Pool().AllObjects().size(), 5u * catalogue.size());
}

TEST_F(PoolTest, ObjectsAreHandedOutInOrderAndTheSixthRequestGrowsTheListByOne) {
    std::vector<ThrowObjectBase*> added;
    // Subscribed after the start-up has filled the pool, so the initial objects are not counted
    // and only later growth shows up in `added`.
    Pool().OnAdded.Add([&](ThrowObjectBase& o) { added.push_back(&o); });
    // Held by reference, so the growth to six is visible through it. The checks index it afresh
    // each time, because a growing list may move its elements.
    const auto& list = Pool().ThrowObjectsPool.at(ThrowObjectName::Vase);
    // Being handed out moves an object from Pool to Prepare, which is what makes the next request
    // pass over it and take the following entry.
    for (size_t i = 0; i < 5; ++i) {
        ThrowObjectBase* o = Pool().GetObject(ThrowObjectName::Vase);
        EXPECT_EQ(o, list[i].Get());
        EXPECT_EQ(o->Status(), ThrowObjectStatus::Prepare);
    }
    EXPECT_TRUE(added.empty());
    ThrowObjectBase* sixth = Pool().GetObject(ThrowObjectName::Vase);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(sixth, list[5].Get());
    EXPECT_EQ(sixth->Status(), ThrowObjectStatus::Prepare);
    EXPECT_EQ(added, (std::vector<ThrowObjectBase*>{sixth})) << "the hit resolution hears of the new one";
    EXPECT_EQ(Pool().ThrowObjectsPool.at(ThrowObjectName::Stone).size(), 5u) << "other names do not grow";

    // With the other five still in Prepare, entry 2 is the only one free, so the request has to
    // find it in the middle of the list instead of adding a seventh.
    list[2].Get()->SetActiveStatus(ThrowObjectStatus::Pool);
    EXPECT_EQ(Pool().GetObject(ThrowObjectName::Vase), list[2].Get()) << "a returned one is reused first";
    EXPECT_EQ(list.size(), 6u) << "and the pool never shrinks";
}

TEST_F(PoolTest, ADestroyedEntryIsReplacedInPlaceTheNextTimeItsNameIsAskedFor) {
    const auto& list = Pool().ThrowObjectsPool.at(ThrowObjectName::Spear);
    ThrowObjectBase* first = Pool().GetObject(ThrowObjectName::Spear);
    // Entry 1 is only looked at, not requested, so it stays in Pool. That leaves a free object
    // which the later request must not prefer over refilling entry 0.
    ThrowObjectBase* second = list[1].Get();
    // Stuck in something that was destroyed with it.
    engine::GameObject* shield = world.scene.CreateObject("Shield");
    first->SetActiveStatus(ThrowObjectStatus::Stuck);
    first->Owner().SetParent(shield);
    // Destroying the parent takes the weapon with it. The pool is not told; its reference simply
    // reads null once the frame has freed the object.
    shield->Destroy();
    world.Frame();  // freed at the end of the frame
    EXPECT_EQ(list[0].Get(), nullptr);

    int added = 0;
    Pool().OnAdded.Add([&](ThrowObjectBase&) { ++added; });
    // The search meets the dead entry 0 before the free entry 1 and fills it there. The list
    // therefore stays at five, and the new object is announced through OnAdded just like one added
    // by growth, so that subscribers can hook it up.
    ThrowObjectBase* fresh = Pool().GetObject(ThrowObjectName::Spear);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(list[0].Get(), fresh);
    EXPECT_EQ(fresh->Status(), ThrowObjectStatus::Prepare);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(list.size(), 5u);
    EXPECT_EQ(list[1].Get(), second);
    EXPECT_EQ(second->Status(), ThrowObjectStatus::Pool) << "the others were not touched";
    EXPECT_EQ(Pool().AllObjects().size(), 5u * Pool().ThrowObjectsPool.size());
}

TEST_F(PoolTest, AnObjectMarkedForDestructionIsNotHandedOutInItsLastFrame) {
    const auto& list = Pool().ThrowObjectsPool.at(ThrowObjectName::Stone);
    ThrowObjectBase* doomed = list[0].Get();
    doomed->Owner().Destroy();
    // No frame has run since Destroy(), so the doomed object still occupies its memory and
    // comparing the two addresses is meaningful. Its entry is already refilled, without waiting
    // for the reference to turn null.
    ThrowObjectBase* got = Pool().GetObject(ThrowObjectName::Stone);
    EXPECT_NE(got, doomed);
    EXPECT_EQ(list[0].Get(), got);
}

// What runs every frame over the weapons in flight asks for these only: the same
// objects and order as the Active ones among all, whatever was thrown, stuck, taken
// back, destroyed or replaced since.
TEST_F(PoolTest, FlyingObjectsAreTheActiveOnesInPoolOrder) {
    // The slow but obvious answer, recomputed from all objects at each call. Comparing whole
    // vectors checks the order as well as the membership.
    auto activeAmongAll = [&] {
        std::vector<ThrowObjectBase*> out;
        for (ThrowObjectBase* o : Pool().AllObjects())
            if (o->Status() == ThrowObjectStatus::Active) out.push_back(o);
        return out;
    };
    auto take = [&](ThrowObjectName name) {
        ThrowObjectBase* o = Pool().GetObject(name);
        // Moved off the parking spot before the throw, so that leaving the play area cannot send
        // it back and change the count.
        o->SetPositionAndRotation({0, 5}, 0);
        return o;
    };
    // Thrown in another order than the pool's.
    ThrowObjectBase* spear = take(ThrowObjectName::Spear);
    ThrowObjectBase* anvil = take(ThrowObjectName::Anvil);
    ThrowObjectBase* stone = take(ThrowObjectName::Stone);
    ThrowObjectBase* secondSpear = take(ThrowObjectName::Spear);
    for (ThrowObjectBase* o : {secondSpear, stone, spear, anvil}) o->Throw({3, 3}, 0);
    EXPECT_EQ(Pool().FlyingObjects(), activeAmongAll());
    EXPECT_EQ(Pool().FlyingObjects().size(), 4u);

    // One leaves flight by sticking and one by returning to the pool; the two spears remain, hence
    // 2.
    stone->SetActiveStatus(ThrowObjectStatus::Stuck);
    anvil->SetActiveStatus(ThrowObjectStatus::Pool);
    EXPECT_EQ(Pool().FlyingObjects(), activeAmongAll());
    EXPECT_EQ(Pool().FlyingObjects().size(), 2u);

    // One destroyed in flight, its entry replaced by a fresh object that is thrown too.
    spear->Owner().Destroy();
    EXPECT_EQ(Pool().FlyingObjects(), activeAmongAll()) << "destroyed counts as gone at once";
    world.Frame();
    // The frame has freed the first spear, so this request refills entry 0 of the Spear list. The
    // other spear still flying sits in entry 1, which is why the fresh one must come out at the
    // front although it was thrown last.
    ThrowObjectBase* fresh = take(ThrowObjectName::Spear);
    fresh->Throw({3, 3}, 0);
    EXPECT_EQ(Pool().FlyingObjects(), activeAmongAll());
    EXPECT_EQ(Pool().FlyingObjects().front(), fresh) << "in the place of the one it replaced";
}

TEST_F(PoolTest, AModeChangeResetsEveryPooledObject) {
    // Three objects in different situations are set up for the reset: one in flight, one stuck to
    // a parent, and one held by a hand and following it each frame.
    ThrowObjectBase* flying = Pool().GetObject(ThrowObjectName::Anvil);
    flying->SetPositionAndRotation({0, 5}, 0);
    flying->Throw({3, 3}, 0);
    ThrowObjectBase* stuck = Pool().GetObject(ThrowObjectName::Spear);
    stuck->SetActiveStatus(ThrowObjectStatus::Stuck);
    engine::GameObject* body = world.scene.CreateObject("Body");
    stuck->Owner().SetParent(body);
    engine::GameObject* hand = world.scene.CreateObject("Hand");
    ThrowObjectBase* held = Pool().GetObject(ThrowObjectName::Bow);
    held->Initialize(world.Entry(ThrowObjectName::Bow), &hand->GetTransform());
    held->SubscribeTick(world.Ctx());
    int contacts = 0;
    // Gives each of the three a subscriber, so that the zero Count() after the reset shows that
    // something was removed.
    for (ThrowObjectBase* o : {flying, stuck, held})
        o->OnColliderEnter.Add([&](ThrowObjectBase&, engine::Transform&) { ++contacts; });

    Rules().OnModeChanging();
    for (ThrowObjectBase* o : Pool().AllObjects()) {
        EXPECT_EQ(o->Status(), ThrowObjectStatus::Pool);
        EXPECT_EQ(o->OnColliderEnter.Count(), 0u);
        EXPECT_FALSE(o->IsFollowing());
        EXPECT_EQ(o->Owner().Parent(), nullptr);
    }
    // The weapon must be detached on both sides; left among the body's children it would be
    // destroyed along with the body.
    EXPECT_EQ(body->Children().size(), 0u);
    // A tick subscription that survived the reset would move the bow back to the hand within these
    // frames.
    world.Frames(3);
    EXPECT_EQ(held->Owner().GetTransform().Position(), ThrowObjectBase::POOL_POSITION) << "no longer follows";

    ThrowObjectBase* again = Pool().GetObject(ThrowObjectName::Spear);
    again->SetActiveStatus(ThrowObjectStatus::Stuck);
    // Dispose must bring back objects in use just as the mode change does, shown here with a spear
    // that is stuck again.
    Rules().Dispose();
    EXPECT_EQ(again->Status(), ThrowObjectStatus::Pool);
}

TEST(PoolWithoutEntryTest, ANameOutsideTheCatalogueGetsNothing) {
    auto catalogue = test_support::ShippedConfig<ThrowObjectsConfig>("ThrowObjectsConfig");
    // The entry has to go before the world is built, because the pool is filled from the catalogue
    // during the start-up. The edited config is then handed over by move.
    catalogue->ThrowObjectsByName.erase(ThrowObjectName::Piano);
    GameParts parts;
    parts.StartUp.Configs.Give(std::move(catalogue));
    CombatWorld world(std::move(parts));
    ThrowObjectsPoolModel& pool = *world.Ctx().ThrowObjectsPoolManager->Model;
    EXPECT_EQ(pool.ThrowObjectsPool.count(ThrowObjectName::Piano), 0u);
    EXPECT_EQ(pool.GetObject(ThrowObjectName::Piano), nullptr);
    // A control: the missing entry costs only its own name, and the rest of the pool still works.
    EXPECT_NE(pool.GetObject(ThrowObjectName::Anvil), nullptr);
}

}  // namespace
