// The weapon strip: four cards for the weapon in hand and the next three, the slide
// towards the hand after every new weapon, the card that re-enters from the end, and
// ranks shown as Common in the two-players mode.
#include "CombatWorld.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/queue/ThrowObjectsManager.h"
#include "game/combat/queue/ThrowObjectsQueueController.h"
#include "game/combat/queue/ThrowObjectsQueueModel.h"
#include "game/combat/queue/WeaponsQueueItem.h"
#include "game/combat/queue/WeaponsScrollView.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/economy/inventory/InventoryManager.h"

#include <gtest/gtest.h>

using namespace combat_test;
using N = ThrowObjectName;
using engine::Vec2;

namespace {

// Runs the real strip, queue and inventory together. TakeNext plays the fighter: it changes the
// weapon in hand, the strip notices and moves its cards, and the tests compare cards with slots
// and with the queue.
class CardsTest : public ::testing::Test {
protected:
    // The strip needs its context before a player is installed, and the weapons must be owned
    // before Prepare builds the queue from them. The members declared further down already exist
    // when this body runs.
    CardsTest() {
        canvas = engine::ui::CreateCanvas(world.scene, "BattleCanvas", kScreenW, kScreenH);
        strip = CreateWeaponsScrollView(canvas->Owner());
        strip->Install(world.Ctx());
        world.Own({N::Anvil, N::Piano, N::Vase, N::Spear, N::Stone});
        for (N n : {N::Anvil, N::Piano, N::Vase, N::Spear, N::Stone}) world.Entry(n).Chance = 1;
        weapons.Prepare();
        weapons.Activate();
    }
    // The strip is disposed while the player, the weapons and the world it works with are still
    // alive, since members are destroyed after this body.
    ~CardsTest() override { strip->Dispose(); }

    // What the fighter does when it takes its next weapon.
    void TakeNext() {
        // Emptying the hand moves nothing by itself; the slide starts when the next weapon is set.
        player.SetCurrentObject(nullptr);  // thrown
        // Dequeue takes from the back of PreparedQueue, so the last entry is the next weapon.
        const N name = weapons.QueueController->Dequeue();
        player.SetCurrentObject(&world.Take(name));
    }
    // Refers to the live queue, which changes with each TakeNext, so sizes and entries have to be
    // read again afterwards.
    const std::vector<N>& Queue() { return weapons.QueueModel->PreparedQueue; }
    std::string Icon(N name) { return world.Entry(name).Icon; }
    WeaponsQueueItem& Card(int k) { return *strip->Items[k]; }
    // There are five slots for four cards: 0 is the hand, 1 to 3 are the weapons to come, and 4 is
    // where a returning card enters.
    Vec2 Slot(int s) { return strip->ItemPositions[s]->anchoredPosition; }
    Vec2 At(int k) { return Card(k).Owner().GetComponent<engine::ui::RectTransform>()->anchoredPosition; }
    N Held() { return player.CurrentObject()->Data->Name; }
    // Where a slide ends: closer than 0.01 to the slot.
    bool OnSlot(int k, int slot) { return (At(k) - Slot(slot)).Length() < 0.01f; }

    CombatWorld world;
    engine::ui::Canvas* canvas = nullptr;
    WeaponsScrollView* strip = nullptr;
    PlayerModel player{ObjectSource::Player1};
    ThrowObjectsManager weapons{world.Ctx()};
};

TEST_F(CardsTest, AfterAShortDelayTheCardsShowTheWeaponInHandAndTheNextThree) {
    TakeNext();
    strip->InstallPlayer(player, weapons);
    // Five frames are 0.083 s, still short of the delay; the sixth reaches 0.1 s and fills the
    // cards.
    world.Frames(5);
    EXPECT_TRUE(Card(1).ShownIcon().empty()) << "not before 0.1 s";
    world.Frame();
    const int count = static_cast<int>(Queue().size());
    for (int k = 1; k <= 3; ++k) {
        // Counted from the back: card 1 shows the last entry, card 3 the third from the end. With
        // 8 entries those are indices 7 and 5.
        EXPECT_EQ(Card(k).ShownIcon(), Icon(Queue()[count - k])) << k;
        EXPECT_EQ(Card(k).CurrentPosition, k);
        EXPECT_EQ(At(k), Slot(k));
        EXPECT_FALSE(Card(k).IsSelected());
        EXPECT_EQ(Card(k).Item.Icon->sprite, Card(k).ShownIcon());
    }
    // The held weapon has already left the queue, so its icon has to come from the player's hand.
    EXPECT_EQ(Card(0).ShownIcon(), Icon(Held()));
    EXPECT_TRUE(Card(0).IsSelected());
    EXPECT_EQ(At(0), Slot(0));
    EXPECT_EQ(strip->_itemBack->anchoredPosition, Slot(0));
    EXPECT_EQ(strip->_itemPointer->anchoredPosition, Slot(0));
}

TEST_F(CardsTest, ANewWeaponSlidesEveryCardTowardsTheHandAndTheThrownCardReentersFromTheEnd) {
    TakeNext();
    strip->InstallPlayer(player, weapons);
    world.Frames(6);
    // Copied by value, because TakeNext removes this entry from the queue.
    const N second = Queue().back();  // the next weapon, shown on card 1
    ASSERT_EQ(Card(1).ShownIcon(), Icon(second));

    TakeNext();
    EXPECT_EQ(Held(), second);
    // Read again after the dequeue, so that count - 3 below means the third weapon from now.
    const int count = static_cast<int>(Queue().size());
    // CurrentPosition is the slot a card is heading for. It changes at once, while the card's
    // place on the screen follows over the next frames.
    EXPECT_EQ(Card(1).CurrentPosition, 0);
    EXPECT_EQ(Card(2).CurrentPosition, 1);
    EXPECT_EQ(Card(3).CurrentPosition, 2);
    EXPECT_EQ(Card(0).CurrentPosition, 3);
    EXPECT_EQ(At(0), Slot(4)) << "the thrown card starts at the entry slot";
    EXPECT_EQ(Card(0).ShownIcon(), Icon(Queue()[count - 3])) << "and shows the third-next weapon";
    EXPECT_FALSE(Card(0).IsSelected());
    EXPECT_EQ(At(1), Slot(1)) << "the others start where they were";

    world.Frames(30);  // 0.5 s at a progress of 2 per second
    EXPECT_TRUE(OnSlot(1, 0));
    EXPECT_TRUE(OnSlot(2, 1));
    EXPECT_TRUE(OnSlot(3, 2));
    EXPECT_FALSE(Card(1).IsSliding());
    EXPECT_NEAR(Card(1).Owner().GetTransform().localScale.x, Card(1)._posScales[0], 1e-4f);
    EXPECT_EQ(Card(1).Item.Background->color, Card(1)._posColors[0]);
    // After 0.5 s the entry at 1.2 per second has come only 0.6 of the way, while the other cards
    // at 2 per second have arrived.
    EXPECT_TRUE(Card(0).IsSliding()) << "the entry into the last slot is slower";
    EXPECT_FALSE(OnSlot(0, 3));
    // 51 frames in all give 0.85 * 1.2 = 1.02, just past the end; 50 frames would land right on
    // 1.0 and leave the check to rounding.
    world.Frames(21);  // 0.85 s in all, past the 1.2 per second of the entry
    EXPECT_TRUE(OnSlot(0, 3));
    EXPECT_FALSE(Card(0).IsSliding());
    EXPECT_NEAR(Card(0).Owner().GetTransform().localScale.x, Card(0)._posScales[3], 1e-4f);
}

TEST_F(CardsTest, HalfwayACardIsHalfwayInPositionScaleAndColour) {
    TakeNext();
    strip->InstallPlayer(player, weapons);
    world.Frames(6);
    TakeNext();
    // Fifteen frames are 0.25 s, and 0.25 * 2 = 0.5.
    world.Frames(15);  // progress 0.5 towards slot 0
    const Vec2 mid = (Slot(1) + Slot(0)) * 0.5f;
    EXPECT_NEAR(At(1).x, mid.x, 1e-3f);
    EXPECT_NEAR(Card(1).Owner().GetTransform().localScale.x, (Card(1)._posScales[1] + Card(1)._posScales[0]) * 0.5f, 1e-4f);
    const engine::Color c = Card(1).Item.Background->color;
    // Colour channels run from 0 to 255, so one step of tolerance leaves room for rounding at the
    // halfway value.
    EXPECT_NEAR(c.a, (Card(1)._posColors[1].a + Card(1)._posColors[0].a) * 0.5f, 1.0f);
}

TEST_F(CardsTest, RanksShowAsCommonInTheTwoPlayersModeOnly) {
    // All five weapons get the same rank, so the check does not depend on which four the queue
    // puts on the cards.
    world.Record(N::Anvil).Rank = Rank::Legendary;
    world.Record(N::Piano).Rank = Rank::Legendary;
    world.Record(N::Vase).Rank = Rank::Legendary;
    world.Record(N::Spear).Rank = Rank::Legendary;
    world.Record(N::Stone).Rank = Rank::Legendary;
    TakeNext();
    strip->InstallPlayer(player, weapons);
    world.Frames(6);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Card(k).ShownRank(), Rank::Legendary) << k;

    world.mode = Mode::TwoPlayers;
    // The mode changes without a new weapon, so the cards have to be told to read their ranks
    // again.
    strip->ForceUpdate();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Card(k).ShownRank(), Rank::Common) << k;
}

TEST_F(CardsTest, NoSlideWithoutAWeaponInHandAndNoneAfterDispose) {
    TakeNext();
    strip->InstallPlayer(player, weapons);
    world.Frames(6);
    player.SetCurrentObject(nullptr);
    EXPECT_EQ(Card(0).CurrentPosition, 0) << "a throw alone moves nothing";
    // After this a new weapon must not reach the strip. The destructor disposes it once more, so a
    // repeated call has to be harmless.
    strip->Dispose();
    player.SetCurrentObject(&world.Take(N::Stone));
    EXPECT_EQ(Card(0).CurrentPosition, 0);
    // Had the strip still listened, card 1 would now be heading for slot 0.
    EXPECT_EQ(Card(1).CurrentPosition, 1);
}

TEST_F(CardsTest, ACardWhoseWeaponHasNoRecordKeepsWhatItShowed) {
    TakeNext();
    strip->InstallPlayer(player, weapons);
    world.Frames(6);
    const std::string before = Card(2).ShownIcon();
    const int count = static_cast<int>(Queue().size());
    // Card 2 reads the second entry from the back, so that is the one replaced by a weapon whose
    // record is removed next.
    weapons.QueueModel->PreparedQueue[count - 2] = N::Bow;
    auto& records = world.Ctx().InventoryManager->Model.Weapons;
    std::erase_if(records, [](const auto& entry) { return entry.second->Name == N::Bow; });
    // Refreshes the cards without a slide. Card 2 finds no record for its weapon and has to keep
    // its old icon instead of going blank.
    strip->ForceUpdate();
    EXPECT_EQ(Card(2).ShownIcon(), before);
}

TEST(CardsTemplateTest, AStripFromATemplateFindsItsSlotsCardsAndImages) {
    CombatWorld world;
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(world.scene, "BattleCanvas", kScreenW, kScreenH);
    // One card as template data, still without a name. Colors and scales have five entries, one
    // for each slot, and the parts are given by the names of the children below.
    nlohmann::json card = {
        {"components",
         {{{"type", "RectTransform"}, {"size", {100, 100}}},
          {{"type", "Image"}},
          {{"type", "WeaponsQueueItem"}, {"icon", "Icon"}, {"frame", "Frame"}, {"selection", "Selected"},
           {"colors", {"#FFFFFF", "#EEEEEE", "#DDDDDD", "#CCCCCC80", "#BBBBBB00"}},
           {"scales", {1.0, 0.9, 0.8, 0.7, 0.6}}}}},
        {"children",
         {{{"name", "Icon"}, {"components", {{{"type", "Image"}}}}},
          {{"name", "Frame"}, {"components", {{{"type", "Image"}}}}},
          {{"name", "Selected"}, {"components", {{{"type", "Image"}}}}}}}};
    // The view lists its slots, cards and back by child name. No pointer is named, which must
    // leave that part null and not make the build fail. Children starts as an empty array so that
    // the loops can append to it.
    nlohmann::json strip = {{"name", "Strip"},
                            {"components",
                             {{{"type", "RectTransform"}},
                              {{"type", "WeaponsScrollView"},
                               {"slots", {"S0", "S1", "S2", "S3", "S4"}},
                               {"cards", {"C0", "C1", "C2", "C3"}},
                               {"back", "Back"}}}},
                            {"children", nlohmann::json::array()}};
    // The slots stand 100 apart, from x = 0 to x = 400, so a position shows which slot a card
    // took.
    for (int i = 0; i < 5; ++i)
        strip["children"].push_back({{"name", "S" + std::to_string(i)},
                                     {"components", {{{"type", "RectTransform"}, {"anchoredPosition", {100 * i, 0}}}}}});
    for (int i = 0; i < 4; ++i) {
        // Each card is a full copy that differs only in the name the strip looks it up by.
        nlohmann::json c = card;
        c["name"] = "C" + std::to_string(i);
        strip["children"].push_back(c);
    }
    strip["children"].push_back({{"name", "Back"}, {"components", {{{"type", "RectTransform"}}}}});
    engine::GameObject* obj = engine::PrefabLibrary::Build(world.scene, strip, "test strip", &canvas->Owner());
    auto* view = obj->GetComponent<WeaponsScrollView>();
    // Stops the test here, since every line after it goes through this pointer.
    ASSERT_NE(view, nullptr);
    view->Install(world.Ctx());
    ASSERT_EQ(view->ItemPositions.size(), 5u);
    ASSERT_EQ(view->Items.size(), 4u);
    for (int i = 0; i < 5; ++i) ASSERT_NE(view->ItemPositions[i], nullptr) << i;
    EXPECT_NE(view->_itemBack, nullptr);
    EXPECT_EQ(view->_itemPointer, nullptr) << "none named";
    for (int k = 0; k < 4; ++k) {
        WeaponsQueueItem* item = view->Items[k];
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ParentView, view);
        EXPECT_NE(item->Item.Icon, nullptr);
        EXPECT_NE(item->Item.Frame, nullptr);
        // The background is not named in the template; it is the Image on the card's own object.
        EXPECT_EQ(item->Item.Background, item->Owner().GetComponent<engine::ui::Image>());
        EXPECT_NE(item->_selectionFrame, nullptr);
        EXPECT_FLOAT_EQ(item->_posScales[3], 0.7f);
        // The last two digits of #CCCCCC80 are the alpha, and index 3 is the card's look in slot
        // 3.
        EXPECT_EQ(item->_posColors[3], (engine::Color{0xCC, 0xCC, 0xCC, 0x80}));
    }
    // Takes the place and scale of slot 2 at once, without a slide or a frame: x = 2 * 100 = 200
    // and the third scale, 0.8.
    view->Items[2]->SetPositionInstant(2);
    EXPECT_EQ(view->Items[2]->Owner().GetComponent<engine::ui::RectTransform>()->anchoredPosition, (Vec2{200, 0}));
    EXPECT_FLOAT_EQ(view->Items[2]->Owner().GetTransform().localScale.x, 0.8f);
}

}  // namespace
