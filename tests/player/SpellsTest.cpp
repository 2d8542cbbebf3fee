// Battle spells of player one: each effect on and off with its timers, casting a busy
// or empty slot, the cooldown under MagicCooldown, slow motion keeping real-time
// timers, the totem broken by an enemy object, the dome stopping one, and spells
// overlapping with the pause and the revival.
#include "PlayerWorld.h"

#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/spells/SpellView.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/config/ScenesConfig.h"
#include "game/economy/SpellsConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/StateMachine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace player_test;
using combat_test::kFrame;

namespace {

constexpr float kActive = 5.0f;
constexpr float kCooldown = 20.0f;

// Every spell at level 1: active 5 s, cooldown 20 s; the totem heals 10 % a second,
// Strongman deals 1.5 times the damage, Berserk charges twice as fast and takes 1.5
// times the damage.
ConfigOverrides TestSpells() {
    auto config = std::make_unique<SpellsConfig>();
    // The spells share their level, cooldown and active time and differ only in the list of
    // strengths, which may be empty.
    auto spell = [](SpellName name, std::vector<float> stats) {
        SpellData data;
        data.Name = name;
        data.Stats = {{1, 0, kCooldown, kActive, std::move(stats)}};
        return data;
    };
    // Berserk has two strengths, and their order matters: 2.0 becomes BerserkSpellMultiplier and
    // 1.5 becomes BerserkSpellDebuff.
    config->SpellDatas = {spell(SpellName::TimeLord, {}), spell(SpellName::MagicDome, {}),
                          spell(SpellName::HealingTotem, {10.0f}), spell(SpellName::Strongman, {1.5f}),
                          spell(SpellName::Berserk, {2.0f, 1.5f})};
    config->TotemTemplate = "spells/HealingTotem";
    config->Load();
    ConfigOverrides configs;
    configs.Give(std::move(config));
    return configs;
}

// Casts go straight to the controller, without buttons or keys, so these tests depend on the spell
// logic and the clock alone.
class Spells : public ::testing::Test {
public:
    // Several tests end with TimeLord still running, or with the game held at a time scale of
    // zero.
    ~Spells() override { w.world.clock.timeScale = 1.0; }

    // Wears the spells in slots 0, 1, ... and starts a campaign battle.
    void Start(std::initializer_list<SpellName> worn) {
        int slot = 0;
        for (SpellName name : worn) {
            auto model = std::make_shared<SpellModel>();
            model->ID = slot;
            model->Name = name;
            model->Level = 1;
            model->IsBought = model->IsWeared = true;
            // The index grows with each spell, so the order of the list is the order of the slots,
            // starting at 0.
            w.Progress().WearedSpells[slot++] = model;
        }
        w.Start(Mode::Campaign);
        events = 0;
        // Subscribed only once the battle is running, so changes raised while it starts are not
        // counted.
        One().Controller->OnSpellsInfoChanged.Add([this] { ++events; });
    }

    Player& One() { return w.One(); }
    PlayerModel& Model() { return *One().Model; }
    SpellActiveInfo& Slot(int slot) { return Model().SpellInfos.at(slot); }
    void Cast(int slot) { One().Controller->ActivateSpell(slot); }
    // Runs frames of real time (the frame clock's unscaled step is kFrame).
    void RunSeconds(float seconds) { w.world.Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    PlayerWorld w{TestSpells()};
    int events = 0;
};

// One spell's row for the shared test. The two checks take the fixture, so they can read the
// model, the view and the clock of the test that is running.
struct EffectCase {
    const char* name;
    SpellName spell;
    const char* sound;  // the cast's clip in the shipped sound table
    std::function<bool(Spells&)> applied;  // the effect while the spell lasts
    std::function<bool(Spells&)> idle;     // everything back as it was
};

// Joins the battle fixture with the parameter, so one test body runs once for each spell.
class SpellEffect : public Spells, public ::testing::WithParamInterface<EffectCase> {};

// Timeline from the cast: at 4.5 s the spell is still on, and at 5.5 s it has been cooling for
// half a second with 19.5 s left. At 24.5 s half a second remains, and at 25.5 s the slot is
// ready.
TEST_P(SpellEffect, CastLastsItsActiveTimeThenCoolsDownAndIsReadyAgain) {
    const EffectCase& c = GetParam();
    Start({c.spell});
    // Shows that the idle check can pass at all, and that the effect seen after the cast was not
    // there already.
    ASSERT_TRUE(c.idle(*this)) << "idle before the cast";
    Cast(0);
    EXPECT_TRUE(c.applied(*this));
    EXPECT_TRUE(Slot(0).IsActive);
    EXPECT_FALSE(Slot(0).IsReady);
    EXPECT_FLOAT_EQ(Slot(0).ActiveTime, kActive);
    EXPECT_EQ(Model().SpellsUsedCount[c.spell], 1);
    EXPECT_EQ(events, 1) << "the cast raises the change once";
    // Stops the test here if nothing was played, since back() on an empty list is undefined.
    ASSERT_FALSE(w.audioOut.effects.empty());
    // A search inside the name, so a folder or an ending around the clip's name does not matter.
    EXPECT_NE(w.audioOut.effects.back().find(c.sound), std::string::npos) << w.audioOut.effects.back();

    RunSeconds(kActive - 0.5f);
    EXPECT_TRUE(Slot(0).IsActive) << "still on half a second before its end";
    EXPECT_TRUE(c.applied(*this));
    RunSeconds(1.0f);
    EXPECT_FALSE(Slot(0).IsActive);
    EXPECT_TRUE(Slot(0).IsCooldown);
    EXPECT_TRUE(c.idle(*this)) << "the effect ends with the active time";
    // The slack of 0.05 s is three frames of 1/60 s, for the tick on which the slot changes over.
    EXPECT_NEAR(Slot(0).Cooldown, kCooldown - 0.5f, 0.05f);

    RunSeconds(kCooldown - 1.0f);
    EXPECT_TRUE(Slot(0).IsCooldown);
    RunSeconds(1.0f);
    EXPECT_TRUE(Slot(0).IsReady);
    EXPECT_FALSE(Slot(0).IsCooldown);
    Cast(0);
    EXPECT_TRUE(Slot(0).IsActive) << "ready again: a second cast works";
    EXPECT_EQ(Model().SpellsUsedCount[c.spell], 2);
}

// A view that is missing counts as hidden, so the idle checks hold before a spell's view exists.
bool Shown(SpellView* view) { return view && view->Owner().ActiveSelf(); }

// The checks compare time scales and multipliers exactly: 0.5, 1.0, 1.5, 2.0 and 10.0 have exact
// float values. The last argument names each case, and those names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EachSpell, SpellEffect,
    ::testing::Values(
        EffectCase{"TimeLord", SpellName::TimeLord, "spell_time_lord",
                   [](Spells& s) { return s.w.world.clock.timeScale == 0.5; },
                   [](Spells& s) { return s.w.world.clock.timeScale == 1.0; }},
        EffectCase{"MagicDome", SpellName::MagicDome, "spell_magic_dome",
                   [](Spells& s) { return s.Model().IsMagicShieldActive && Shown(s.One().View->MagicDomeView); },
                   [](Spells& s) { return !s.Model().IsMagicShieldActive && !Shown(s.One().View->MagicDomeView); }},
        EffectCase{"HealingTotem", SpellName::HealingTotem, "spell_healing_totem",
                   [](Spells& s) { return s.Model().TotemSpellMultiplier == 10.0f && s.Model().Totem != nullptr; },
                   [](Spells& s) { return s.Model().TotemSpellMultiplier == 0.0f && s.Model().Totem == nullptr; }},
        EffectCase{"Strongman", SpellName::Strongman, "spell_strongman",
                   [](Spells& s) {
                       // The body grows by a tenth. The product with 1.1 is rounded, hence the
                       // tolerance.
                       const PlayerView& v = *s.One().View;
                       return s.Model().StrongManSpellMultiplier == 1.5f &&
                              std::abs(v.Owner().GetTransform().localScale.x - v.BodyScale.x * 1.1f) < 1e-5f;
                   },
                   [](Spells& s) {
                       // Compared exactly: the scale has to return to BodyScale itself, and
                       // dividing the larger scale by 1.1 might miss it by a rounding error.
                       const PlayerView& v = *s.One().View;
                       return s.Model().StrongManSpellMultiplier == 1.0f &&
                              v.Owner().GetTransform().localScale.x == v.BodyScale.x;
                   }},
        EffectCase{"Berserk", SpellName::Berserk, "spell_berserk",
                   [](Spells& s) {
                       return s.Model().BerserkSpellMultiplier == 2.0f && s.Model().BerserkSpellDebuff == 1.5f &&
                              Shown(s.One().View->BerserkView);
                   },
                   [](Spells& s) {
                       return s.Model().BerserkSpellMultiplier == 1.0f && s.Model().BerserkSpellDebuff == 1.0f &&
                              !Shown(s.One().View->BerserkView);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Spells, ABusySlotIgnoresTheCastAndAnEmptySlotIsLogged) {
    Start({SpellName::MagicDome});
    Cast(0);
    // The first cast raised one change; clearing the count leaves only what the second does.
    events = 0;
    Cast(0);
    EXPECT_EQ(events, 0) << "an active slot: nothing, no event";
    EXPECT_EQ(Model().SpellsUsedCount[SpellName::MagicDome], 1);
    RunSeconds(kActive + 0.1f);
    ASSERT_TRUE(Slot(0).IsCooldown);
    // A refused cast must not restart the cooldown either, so the time left is kept for
    // comparison. No frame runs in between.
    const float left = Slot(0).Cooldown;
    events = 0;
    Cast(0);
    EXPECT_EQ(events, 0) << "a cooling slot: nothing, no event";
    EXPECT_FLOAT_EQ(Slot(0).Cooldown, left);

    // Capturing starts just before the cast under test, so exactly one line is expected and
    // earlier messages stay out of it.
    engine::LogCapture log;
    // Only slot 0 was filled, so slot 2 has no spell to cast.
    Cast(2);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Spell not found. ID: 2"), std::string::npos);
}

TEST_F(Spells, MagicCooldownShortensTheCooldown) {
    Start({SpellName::Strongman});
    // Written straight to the model, without armour, and before the cast, so it is in place when
    // the cooldown begins.
    Model().MagicCooldown = 1.25f;
    Cast(0);
    // The extra frame carries the slot past the end of its active time and into the cooldown.
    RunSeconds(kActive + kFrame);
    EXPECT_NEAR(Slot(0).Cooldown, 16.0f, 0.05f) << "20 s / 1.25";
    RunSeconds(16.0f);
    EXPECT_TRUE(Slot(0).IsReady);
}

TEST_F(Spells, SlowMotionTimersRunInRealTime) {
    Start({SpellName::TimeLord, SpellName::MagicDome});
    Cast(0);
    Cast(1);
    // Each frame now advances 1/120 s of game time.
    RunSeconds(kActive - 0.2f);
    EXPECT_TRUE(Slot(0).IsActive);
    EXPECT_TRUE(Slot(1).IsActive);
    // This makes 5.2 s of real time but only 2.6 s of game time at half speed. A timer counting
    // game time would still show both slots active.
    RunSeconds(0.4f);
    EXPECT_FALSE(Slot(0).IsActive) << "5 s of active time end after about 5 s of real time, not 10";
    EXPECT_FALSE(Slot(1).IsActive) << "the other slots count in real time as well";
    // The end of TimeLord puts the clock back to full speed by itself.
    EXPECT_EQ(w.world.clock.timeScale, 1.0);
}

TEST_F(Spells, TheTotemHealsUntilAnEnemyObjectBreaksIt) {
    Start({SpellName::HealingTotem});
    Model().SetHealth(50.0f);
    // With the fighter's own regeneration off, the totem is the only source of healing: 50 + 2 x
    // 10 = 70.
    Model().HealthRegen = 0.0f;
    Cast(0);
    RunSeconds(2.0f);
    EXPECT_NEAR(Model().Health(), 70.0f, 0.01f) << "10 % of 100 per second";
    ASSERT_NE(Model().Totem, nullptr);
    // By handle: the broken totem is freed at the end of the frame it breaks in.
    const engine::Handle<engine::GameObject> totem(&Model().Totem->Owner());

    // An enemy stone dropped onto the totem's top.
    ThrowObjectBase& stone = w.world.Take(ThrowObjectName::Stone);
    // The thrown object has to count as the enemy's to be a threat to the totem.
    stone.SetObjectSource(ObjectSource::Enemy);
    const engine::Vec2 top = totem.Get()->GetTransform().Position() + engine::Vec2{0.0f, 2.6f};
    // The stone starts 1.5 above the point taken as the top, which is 4.1 above the totem's
    // position, and is thrown straight down.
    stone.SetPositionAndRotation(top + engine::Vec2{0.0f, 1.5f}, 0.0f);
    stone.Throw({0.0f, -8.0f}, 0.0f);
    stone.SetActiveStatus(ThrowObjectStatus::Active);
    // Stops in the very frame the totem breaks, so the checks below see the state of that frame.
    // The limit of 60 turns a miss into a failed check and not an endless loop.
    for (int i = 0; i < 60 && Model().Totem; ++i) w.world.Frame();
    EXPECT_EQ(Model().Totem, nullptr) << "the hit broke the totem";
    // Asked through the handle because the object has been freed by now, and a plain pointer or
    // reference to it would dangle.
    EXPECT_TRUE(totem.IsGone());
    EXPECT_EQ(Model().TotemSpellMultiplier, 0.0f) << "healing ends at once";
    EXPECT_EQ(stone.Status(), ThrowObjectStatus::Pool);
    w.world.Frame();
    EXPECT_TRUE(Slot(0).IsCooldown) << "the slot cools down from the next tick";
    // With the totem gone and the regeneration at zero nothing should change the health, so the
    // comparison after two seconds is exact.
    const float health = Model().Health();
    RunSeconds(2.0f);
    EXPECT_EQ(Model().Health(), health);
    Cast(0);
    EXPECT_FALSE(Slot(0).IsActive) << "no second totem before the cooldown ends";
}

TEST_F(Spells, TheDomeSendsAnEnemyObjectBackToThePool) {
    Start({SpellName::MagicDome});
    Cast(0);
    RunSeconds(0.5f);
    // The fighter is at full health, where regeneration adds nothing, so the value should stay
    // exactly the same.
    const float health = Model().Health();
    ThrowObjectBase& anvil = w.world.Take(ThrowObjectName::Anvil);
    anvil.SetObjectSource(ObjectSource::Enemy);
    const engine::Vec2 fighter = One().View->Owner().GetTransform().Position();
    // The anvil starts 8 to the right and flies left at 14 a second, so it covers that distance in
    // about 0.57 s, or 34 frames. The limit of 90 leaves plenty of room.
    anvil.SetPositionAndRotation(fighter + engine::Vec2{8.0f, 2.0f}, 0.0f);
    anvil.Throw({-14.0f, 2.0f}, 0.0f);
    anvil.SetActiveStatus(ThrowObjectStatus::Active);
    for (int i = 0; i < 90 && anvil.Status() != ThrowObjectStatus::Pool; ++i) w.world.Frame();
    EXPECT_EQ(anvil.Status(), ThrowObjectStatus::Pool) << "the dome stopped it";
    EXPECT_EQ(Model().Health(), health) << "and the fighter took nothing";
}

TEST_F(Spells, PauseHoldsTheTimersAndResumingKeepsTheSlowMotion) {
    Start({SpellName::TimeLord});
    // The battle state is entered before the cast, so that leaving the pause later returns to this
    // same state.
    w.Ctx().StateMachine->SetState(State::CampaignBattle);
    Cast(0);
    RunSeconds(1.0f);
    const float left = Slot(0).ActiveTime;
    w.Ctx().StateMachine->SetState(State::BattlePause);
    EXPECT_EQ(w.world.clock.timeScale, 0.0);
    // Three seconds pass in real time, the time these timers normally count, so the pause has to
    // hold them explicitly.
    RunSeconds(3.0f);
    EXPECT_FLOAT_EQ(Slot(0).ActiveTime, left) << "paused: the spell waits";
    w.Ctx().StateMachine->SetState(State::CampaignBattle);
    // Resuming must not simply set full speed, because TimeLord still has about 4 s to run.
    EXPECT_EQ(w.world.clock.timeScale, 0.5) << "back in the battle the slow motion goes on";
    RunSeconds(left + 0.1f);
    EXPECT_TRUE(Slot(0).IsCooldown);
    EXPECT_EQ(w.world.clock.timeScale, 1.0);
}

TEST_F(Spells, TheRevivalSwitchesActiveSpellsOffIntoTheirCooldown) {
    Start({SpellName::Berserk, SpellName::HealingTotem, SpellName::Strongman});
    Cast(0);
    Cast(1);
    // One second in, both cast spells have about 4 s of active time left, so it is the revival
    // that ends them and not their timers.
    RunSeconds(1.0f);
    One().Controller->RestoreHelmet();
    EXPECT_EQ(Model().BerserkSpellMultiplier, 1.0f);
    EXPECT_EQ(Model().Totem, nullptr);
    // The effects go at once, but the slot's own state changes only on a tick. Between the two the
    // slot still reads as active with its effect already off.
    EXPECT_TRUE(Slot(0).IsActive) << "switched off now, cooling from the next tick";
    w.world.Frame();
    EXPECT_TRUE(Slot(0).IsCooldown);
    EXPECT_TRUE(Slot(1).IsCooldown);
    // The cooldown starts in full, whatever active time was cut off.
    EXPECT_NEAR(Slot(0).Cooldown, kCooldown, 0.05f);
    EXPECT_TRUE(Slot(2).IsReady) << "a spell never cast stays ready";
}

TEST_F(Spells, LeavingTheBattleEndsTheSpellsStillRunning) {
    Start({SpellName::TimeLord, SpellName::HealingTotem});
    Cast(0);
    Cast(1);
    ASSERT_EQ(w.world.clock.timeScale, 0.5);
    // A plain reference is enough here: no frame runs before the check, so the destroyed object
    // has not been freed yet.
    engine::GameObject& totem = Model().Totem->Owner();
    // The world's destructor disables the manager again, so Disable has to bear a second call.
    w.manager->Disable();
    EXPECT_EQ(w.world.clock.timeScale, 1.0) << "the menus after the battle run at full speed";
    EXPECT_TRUE(totem.IsDestroyed());
}

TEST_F(Spells, WearingSpellsAgainResetsEverySlot) {
    Start({SpellName::MagicDome, SpellName::Berserk});
    Cast(0);
    RunSeconds(kActive + 0.5f);
    ASSERT_TRUE(Slot(0).IsCooldown);
    // Raised by hand with the same spells still worn: the event alone rebuilds the slots, here
    // with about 19.5 s of cooldown left.
    w.Progress().OnSpellsChanged.Raise();
    EXPECT_TRUE(Slot(0).IsReady);
    EXPECT_EQ(Slot(1).Name, SpellName::Berserk);
    // Three entries for two worn spells; the empty slot keeps its own.
    EXPECT_EQ(Model().SpellInfos.size(), 3u);
}

TEST_F(Spells, AFallenFighterCastsNothingAndItsSpellsEnd) {
    Start({SpellName::HealingTotem, SpellName::TimeLord});
    Cast(1);
    // No frame runs before the next cast, so zero health by itself has to be enough to refuse it.
    Model().SetHealth(0.0f);
    Cast(0);
    EXPECT_TRUE(Slot(0).IsReady);
    EXPECT_EQ(Model().Totem, nullptr);
    // The running spell is ended by the tick, not by SetHealth, so the clock is checked one frame
    // later.
    w.world.Frame();
    EXPECT_EQ(w.world.clock.timeScale, 1.0) << "the fall ends the slow motion";
    EXPECT_TRUE(Slot(1).IsCooldown);
}

TEST_F(Spells, AFallUnderSlowMotionLeavesTheSafeScreenStopped) {
    Start({SpellName::TimeLord});
    w.Ctx().StateMachine->SetState(State::CampaignBattle);
    Cast(0);
    Model().SetHealth(0.0f);
    // The order is the point: the safe screen stops the clock while the slow motion is still on.
    // When the spell then ends on a tick, it must not set the scale back to 1.
    w.Ctx().StateMachine->SetState(State::BattleSafeScreen);
    w.world.Frames(3);
    EXPECT_TRUE(Slot(0).IsCooldown) << "the spell ended with the fall";
    EXPECT_EQ(w.world.clock.timeScale, 0.0) << "and the safe screen still holds the game";
}

}  // namespace
