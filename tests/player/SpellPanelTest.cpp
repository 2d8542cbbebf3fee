// The battle's spell panel on player one: a button per worn spell (none for an empty
// slot), the button's look while ready, casting and cooling down, the timers by the
// fighter, and the cast by a click and by the number keys.
#include "PlayerWorld.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerModel.h"
#include "game/economy/SpellsConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/battle/SpellItemView.h"
#include "game/ui/battle/SpellUsePanel.h"

#include <gtest/gtest.h>

using namespace player_test;

namespace {

constexpr float kActive = 4.0f;
constexpr float kCooldown = 10.0f;

// Three spells at level 1 with their icons: active 4 s, cooldown 10 s.
ConfigOverrides PanelSpells() {
    auto spells = std::make_unique<SpellsConfig>();
    for (SpellName name : {SpellName::TimeLord, SpellName::MagicDome, SpellName::HealingTotem}) {
        SpellData data;
        data.Name = name;
        data.Icon = "icons/spells/" + std::string(EnumName(name));
        // The only row is for level 1, which is the level Start gives to each worn spell.
        data.Stats = {{1, 0, kCooldown, kActive, {5.0f}}};
        spells->SpellDatas.push_back(data);
    }
    spells->TotemTemplate = "spells/HealingTotem";
    spells->Load();
    ConfigOverrides configs;
    configs.Give(std::move(spells));
    return configs;
}

// Puts a real panel on a canvas in the battle's scene. The world is the first member, so it exists
// before the constructor body uses it and outlives the panel's disposal.
class SpellPanel : public ::testing::Test {
protected:
    SpellPanel() {
        canvas = engine::ui::CreateCanvas(w.world.scene, "Canvas", combat_test::kScreenW, combat_test::kScreenH);
        panel = SpellUsePanel::Create(canvas->Owner());
        panel->Install(w.Ctx());
    }
    ~SpellPanel() override {
        // The panel lets go while the world is still alive, since this body runs before the
        // members are destroyed.
        if (panel) panel->Dispose();
        // A TimeLord cast may still be holding the clock in slow motion when a test ends.
        w.world.clock.timeScale = 1.0;
    }

    // Wears the spells in the given slots, starts a battle, binds the panel.
    void Start(std::initializer_list<std::pair<int, SpellName>> worn) {
        for (const auto& [slot, name] : worn) {
            auto model = std::make_shared<SpellModel>();
            // The slot number serves as both the ID and the map key; slots that are not listed are
            // left as they were.
            model->ID = slot;
            model->Name = name;
            model->Level = 1;
            model->IsBought = model->IsWeared = true;
            w.Progress().WearedSpells[slot] = model;
        }
        // The spells are worn by now, so the fighter starts with them. The panel is bound
        // afterwards because One() throws while there is no fighter.
        w.Start(Mode::Campaign);
        panel->SetPlayer(w.One());
        panel->SetActive(true);
    }
    SpellItemView& Button(int slot) { return *panel->Items.at(static_cast<size_t>(slot)); }
    SpellItemView& Timer(int slot) { return *panel->ItemsPlayer.at(static_cast<size_t>(slot)); }
    bool CoverShown(int slot) { return Button(slot)._cooldownCover->Owner().ActiveSelf(); }
    // A reference to the live slot, so each call reads its current state; at() throws for a slot
    // that has no entry.
    const SpellActiveInfo& Info(int slot) { return w.One().Model->SpellInfos.at(slot); }

    PlayerWorld w{PanelSpells()};
    engine::ui::Canvas* canvas = nullptr;
    SpellUsePanel* panel = nullptr;
};

TEST_F(SpellPanel, OnlyWornSlotsHaveButtonsAndTheTimersStartHidden) {
    Start({{0, SpellName::MagicDome}, {2, SpellName::HealingTotem}});
    // Two spells are worn, yet both lists hold three items: an empty slot hides its button and
    // does not shorten the list.
    ASSERT_EQ(panel->Items.size(), 3u);
    ASSERT_EQ(panel->ItemsPlayer.size(), 3u);
    EXPECT_TRUE(Button(0).Owner().ActiveSelf());
    EXPECT_FALSE(Button(1).Owner().ActiveSelf()) << "an empty slot has no button";
    EXPECT_TRUE(Button(2).Owner().ActiveSelf());
    EXPECT_EQ(Button(0)._itemImage->sprite, "icons/spells/MagicDome");
    EXPECT_EQ(Button(2)._itemImage->sprite, "icons/spells/HealingTotem");
    for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(Timer(slot)._inner->ActiveSelf()) << slot;
    EXPECT_FALSE(CoverShown(0));
    EXPECT_TRUE(Button(0)._timerUsePanelText->text.empty());
}

// Timeline in frames of 1/60 s: 30 frames after the cast leave 3.5 of the 4 active seconds.
// Another 210 + 180 frames bring it to 7 s, which is 3 s into the cooldown, with about 7 of 10 s
// left and the cover about 0.7 full.
TEST_F(SpellPanel, AClickCastsAndTheButtonFollowsTheSlotThroughItsCooldown) {
    Start({{0, SpellName::MagicDome}});
    Button(0).Button->OnClick.Invoke();
    ASSERT_TRUE(Info(0).IsActive);
    w.world.Frames(30);
    EXPECT_TRUE(CoverShown(0)) << "casting: the whole cover";
    EXPECT_FLOAT_EQ(Button(0)._cooldownCover->fillAmount, 1.0f);
    EXPECT_TRUE(Button(0)._timerUsePanelText->text.empty());
    EXPECT_FALSE(Button(0).Button->interactable);
    EXPECT_TRUE(Timer(0)._inner->ActiveSelf()) << "the fighter's timer shows while it lasts";
    EXPECT_EQ(Timer(0)._timerPlayerPanelText->text, "3") << "3.5 s left, whole seconds";

    w.world.Frames(static_cast<int>(3.5f * 60) + 60 * 3);
    ASSERT_TRUE(Info(0).IsCooldown);
    EXPECT_FALSE(Timer(0)._inner->ActiveSelf());
    EXPECT_TRUE(CoverShown(0));
    EXPECT_NEAR(Button(0)._cooldownCover->fillAmount, Info(0).Cooldown / kCooldown, 1e-5f);
    // Compared with the slot's own value, cut to whole seconds, so a frame more or less at the
    // boundary between 7 and 6 does not matter.
    EXPECT_EQ(Button(0)._timerUsePanelText->text, std::to_string(static_cast<int>(Info(0).Cooldown)));
    // Taken before the click, so the check is that the count stays the same, whatever it was.
    const int casts = w.One().Model->SpellsUsedCount[SpellName::MagicDome];
    Button(0).Button->OnClick.Invoke();
    EXPECT_EQ(w.One().Model->SpellsUsedCount[SpellName::MagicDome], casts) << "a cooling button casts nothing";

    // Hidden and shown again (a pause): the cooldown shows at once.
    panel->Dispose();
    panel->SetPlayer(w.One());
    // No frame runs between SetPlayer and these checks, so binding itself has to draw the slot's
    // state.
    EXPECT_TRUE(CoverShown(0));
    EXPECT_FALSE(Button(0).Button->interactable);

    // 600 frames are 10 s, more than the 7 s or so that remain.
    w.world.Frames(static_cast<int>(kCooldown * 60));
    EXPECT_TRUE(Info(0).IsReady);
    EXPECT_FALSE(CoverShown(0));
    EXPECT_TRUE(Button(0).Button->interactable);
    EXPECT_TRUE(Button(0)._readyGlow->Owner().ActiveSelf());
}

TEST_F(SpellPanel, NumberKeysPressTheButtons) {
    Start({{0, SpellName::TimeLord}, {1, SpellName::MagicDome}});
    // Keys count from one and slots from zero: Digit2 casts slot 1, and Digit3 below aims at slot
    // 2.
    w.world.keys.Press(engine::Key::Digit2);
    w.world.Frame();
    EXPECT_TRUE(Info(1).IsActive);
    EXPECT_FALSE(Info(0).IsActive);
    // Let go first, so that the next frame sees Digit3 alone.
    w.world.keys.Release(engine::Key::Digit2);
    w.world.keys.Press(engine::Key::Digit3);
    w.world.Frame();
    // The empty slot still has an entry in SpellInfos, otherwise at() would throw here.
    EXPECT_EQ(w.One().Model->SpellInfos.at(2).IsActive, false) << "no spell in slot 2";
}

TEST_F(SpellPanel, DisposeLetsGoOfTheFighter) {
    Start({{0, SpellName::TimeLord}});
    panel->Dispose();
    EXPECT_EQ(panel->CurrentPlayer(), nullptr);
    w.world.keys.Press(engine::Key::Digit1);
    w.world.Frame();
    EXPECT_TRUE(Info(0).IsReady) << "the keys no longer cast";
    // Cast straight through the controller, which needs no panel. The slot's state changes, and
    // the ten frames give a panel that was still listening time to show its cover.
    w.One().Controller->ActivateSpell(0);
    w.world.Frames(10);
    EXPECT_FALSE(CoverShown(0)) << "the panel no longer follows the slot";
}

}  // namespace
