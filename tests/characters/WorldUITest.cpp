// The world-space UI pool: the damage number's rise and fade, reuse and growth of the
// pooled items, bars coming back full, and showing everything only in battle states.
#include "CharacterWorld.h"

#include "engine/scene/GameObject.h"
#include "engine/text/TextDrawable.h"
#include "game/combat/effects/Bar.h"
#include "game/combat/effects/EnemyHealthBar.h"
#include "game/combat/effects/PlayerPowerBar.h"
#include "game/combat/effects/StaticTooltipView.h"
#include "game/combat/effects/TooltipView.h"
#include "game/combat/effects/WorldSpaceUIPool.h"
#include "game/ui/StateMachine.h"

#include <cmath>
#include <limits>

using namespace characters_test;
using engine::Vec2;

namespace {

class WorldUITest : public CharacterWorld {
protected:
    // The world UI shows in the battle states; most tests watch it in one.
    WorldUITest() { ctx->StateMachine->CurrentState = State::CampaignBattle; }
    // Builds and installs the pool on the first call and returns the same one afterwards. A test
    // that needs another state on screen when the pool is installed has to set it before its first
    // call here.
    WorldSpaceUIPool& Pool() {
        if (!_pool) {
            _pool = scene.CreateObject("WorldSpaceUIPool")->AddComponent<WorldSpaceUIPool>();
            _pool->Install(*ctx);
        }
        return *_pool;
    }
    static Vec2 At(const engine::Component& c) { return c.Owner().GetTransform().Position(); }

    // Not owned: the scene holds the component. Once its object is destroyed this still points to
    // it, so Pool() must not be called again after that.
    WorldSpaceUIPool* _pool = nullptr;
};

TEST_F(WorldUITest, DamageNumberIsOpaqueForHalfItsLifeThenFadesFromHalfWhileRisingTwoUnits) {
    WorldSpaceUIPool& pool = Pool();
    // The table below is worked out from these two values, so the test stops here if either
    // changes.
    ASSERT_FLOAT_EQ(pool.TOOLTIP_LIVE_TIME, 1.2f);
    ASSERT_FLOAT_EQ(pool.ScreenYDistance(), 2.0f);
    TooltipView* tip = pool.GetTooltip({3, 1}, "<sprite index=5>12");
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->IsInPool);
    EXPECT_EQ(tip->GetText(), "<sprite index=5>12");
    EXPECT_NEAR(At(*tip).y, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(tip->Opacity(), 1.0f);

    // Ticks of 0.3 s land on the quarters of its life exactly.
    const struct {
        // Time lived since the number appeared, not the length of the tick, which is 0.3 each
        // time.
        float seconds;
        // One up to and including half the life, then one minus the part lived: 0.9 of 1.2 s is
        // 0.75, which leaves 0.25. Just past the half it therefore drops to about 0.5 at once and
        // fades on from there.
        float opacity;
        // Two units times the part lived, above the starting height of 1: 0.75 gives 1.5.
        float rise;
    } steps[] = {{0.3f, 1.0f, 0.5f}, {0.6f, 1.0f, 1.0f}, {0.9f, 0.25f, 1.5f}, {1.2f, 0.0f, 2.0f}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.seconds) + " s");
        pool.OnTick(0.3f);
        // Holds for the last step too: at 1.2 s the number is fully faded but still out, and it
        // goes back only on the tick after that.
        EXPECT_FALSE(tip->IsInPool);
        // The colour is kept in steps of 1/255, so half a step is allowed for rounding: 0.25 is
        // 63.75 steps, and the nearest whole one, 64, is off by about 0.001.
        EXPECT_NEAR(tip->Opacity(), s.opacity, 0.5f / 255.0f);
        EXPECT_NEAR(tip->Text->alpha, s.opacity, 0.5f / 255.0f);
        EXPECT_NEAR(tip->Shadow->alpha, s.opacity, 0.5f / 255.0f);
        EXPECT_EQ(tip->TextColor().r, 255);  // white all the way
        EXPECT_NEAR(At(*tip).x, 3.0f, 1e-5f);
        EXPECT_NEAR(At(*tip).y, 1.0f + s.rise, 1e-4f);
    }
    pool.OnTick(0.3f);  // its time is up: back in the pool, parked, white again
    EXPECT_TRUE(tip->IsInPool);
    // Neighbouring floats near 9999 lie about 0.001 apart, hence a wider tolerance than for the
    // positions above.
    EXPECT_NEAR(At(*tip).x, 9999.0f, 1e-2f);
    EXPECT_FLOAT_EQ(tip->Opacity(), 1.0f);
    pool.OnTick(0.3f);
    EXPECT_NEAR(At(*tip).y, 9999.0f, 1e-2f);  // a pooled one does not move
}

TEST_F(WorldUITest, DamageNumberFollowsTheFrameTicks) {
    WorldSpaceUIPool& pool = Pool();
    TooltipView* tip = pool.GetTooltip({0, 5}, "7");
    ASSERT_NE(tip, nullptr);
    const double dt = 1.0 / 60.0;
    float lastY = 5.0f;
    double returnedAt = -1;
    // Ninety frames are 1.5 s. If the number never goes back, the loop still ends, and returnedAt,
    // left at -1, fails the check after it.
    for (int i = 1; i <= 90 && returnedAt < 0; ++i) {
        Frame(dt);
        const double t = i * dt;
        if (tip->IsInPool) {
            returnedAt = t;
            break;
        }
        const float y = At(*tip).y;
        EXPECT_GT(y, lastY) << "rises at " << t;
        lastY = y;
        // Capped because the number may stay out for a frame or so after 1.2 s, when it has
        // stopped at the top.
        const double p = std::min(t / 1.2, 1.0);
        // Frame 36 is exactly half the life, where the opacity jumps from 1 to 0.5. Summed frame
        // times can land on either side of it, so the range from 0.49 to 0.51 is left unchecked.
        if (p < 0.49) EXPECT_FLOAT_EQ(tip->Opacity(), 1.0f) << t;
        if (p > 0.51) EXPECT_NEAR(tip->Opacity(), 1.0 - p, 0.01) << t;
        EXPECT_NEAR(y, 5.0f + 2.0 * p, 0.01) << t;
    }
    EXPECT_NEAR(lastY, 7.0f, 0.01f);
    ASSERT_GT(returnedAt, 1.2);
    // The life ends with frame 72; the limit of 74.5 frames lets the return come one or two frames
    // later.
    EXPECT_LT(returnedAt, 1.2 + 2.5 * dt);
}

TEST_F(WorldUITest, DamageNumbersAreReusedAndMoreAreMadeWhenAllAreShowing) {
    WorldSpaceUIPool& pool = Pool();
    TooltipView* a = pool.GetTooltip({0, 0}, "1");
    TooltipView* b = pool.GetTooltip({1, 0}, "2");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.TooltipsPool.size(), 2u);
    EXPECT_EQ(a->Owner().Parent(), &pool.Owner());
    // Six ticks make 1.5 s, past the life of 1.2 s, so both numbers are back.
    for (int i = 0; i < 6; ++i) pool.OnTick(0.25f);
    EXPECT_TRUE(a->IsInPool);
    EXPECT_TRUE(b->IsInPool);
    TooltipView* c = pool.GetTooltip({5, 5}, "3");
    // With both free, the one made first is handed out.
    EXPECT_EQ(c, a);
    EXPECT_EQ(c->GetText(), "3");
    EXPECT_FLOAT_EQ(c->TooltipTimeTmp, 1.2f);
    // The end point of the rise is worked out anew from the new position: two units above (5, 5).
    EXPECT_EQ(c->LerpDistance, (Vec2{5, 7}));
    EXPECT_EQ(pool.TooltipsPool.size(), 2u);
    // The shadow copy draws the icons dark.
    pool.GetTooltip({0, 0}, "<sprite index=9>24");
    EXPECT_EQ(b->Shadow->text, "<sprite index=9 color=#2B1D16>24");
    EXPECT_EQ(b->Text->text, "<sprite index=9>24");
}

TEST_F(WorldUITest, BarsAndIconsComeBackParkedFullAndUnscaled) {
    WorldSpaceUIPool& pool = Pool();
    EnemyHealthBar* enemy = pool.GetEnemyBar();
    PlayerPowerBar* power = pool.GetPlayerBar();
    StaticTooltipView* icon = pool.GetSniperIcon();
    ASSERT_TRUE(enemy && power && icon);
    ASSERT_TRUE(enemy->Bar && power->Bar);
    EXPECT_FALSE(enemy->IsInPool);
    EXPECT_EQ(enemy->Bar->sprite, "ui/health_bar_fill");
    EXPECT_EQ(power->Bar->sprite, "ui/power_bar_fill");

    enemy->SetPosition({2, 3});
    enemy->SetValue(0.3f);
    // Changed only so that the return to the pool has a scale to reset.
    enemy->ThisRectTransform->localScale = {2, 2};
    power->SetValue(0.8f);
    icon->SetPosition({-4, 1});
    EXPECT_EQ(At(*enemy), (Vec2{2, 3}));
    EXPECT_FLOAT_EQ(enemy->Bar->Value(), 0.3f);
    EXPECT_EQ(At(*icon), (Vec2{-4, 1}));

    enemy->SetPoolStatus(true);
    power->SetPoolStatus(true);
    icon->SetPoolStatus(true);
    EXPECT_TRUE(enemy->IsInPool && power->IsInPool && icon->IsInPool);
    EXPECT_FLOAT_EQ(enemy->Bar->Value(), 1.0f);
    EXPECT_FLOAT_EQ(power->Bar->Value(), 1.0f);
    EXPECT_EQ(enemy->ThisRectTransform->localScale, (Vec2{1, 1}));
    EXPECT_EQ(At(*enemy), (Vec2{9999, 9999}));
    EXPECT_EQ(At(*icon), (Vec2{9999, 9999}));

    // Getting an item also takes it out of the pool, so a second request below has to make a new
    // bar.
    EXPECT_EQ(pool.GetEnemyBar(), enemy);
    EXPECT_EQ(pool.GetPlayerBar(), power);
    EXPECT_EQ(pool.GetSniperIcon(), icon);
    EXPECT_NE(pool.GetEnemyBar(), enemy);  // the first is in use now
    EXPECT_EQ(pool.EnemyBarsPool.size(), 2u);
    EXPECT_EQ(pool.PlayerBarsPool.size(), 1u);
}

TEST_F(WorldUITest, BarValueStaysBetweenEmptyAndFull) {
    Bar bar;
    const struct {
        float in, out;
    } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.4f, 0.4f}, {1.0f, 1.0f}, {1.7f, 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {std::numeric_limits<float>::infinity(), 1.0f}};
    // NaN is the case a plain clamp lets through, because every comparison with it is false; here
    // it has to come out as empty. Infinity counts as more than full.
    for (const auto& k : cases) {
        bar.SetValue(k.in);
        EXPECT_FLOAT_EQ(bar.Value(), k.out) << k.in;
    }
}

TEST_F(WorldUITest, EverythingShowsOnlyWhileABattleStateIsOnScreen) {
    StateMachine* machine = ctx->StateMachine;
    // Overrides the battle state set by the fixture and has to come before the first Pool(), so
    // that the pool is installed with nothing on screen.
    machine->CurrentState = State::None;

    WorldSpaceUIPool& pool = Pool();
    EXPECT_FALSE(pool.IsShown());  // nothing is on screen yet
    EnemyHealthBar* early = pool.GetEnemyBar();
    ASSERT_NE(early, nullptr);
    EXPECT_FALSE(early->Owner().ActiveSelf());

    const struct {
        State state;
        bool shown;
    } states[] = {{State::CampaignBattle, true}, {State::BattlePause, false}, {State::InfinityBattle, true},
                  {State::MainMenu, false},      {State::PvPBattle, true},    {State::Tutorial, true},
                  {State::Settings, false}};
    for (const auto& s : states) {
        SCOPED_TRACE(StateName(s.state));
        Run(0.7);  // past the guard between timed states
        machine->SetState(s.state);
        // If the machine refused the change, the checks below would be measuring the previous
        // state.
        ASSERT_EQ(machine->CurrentState, s.state);
        EXPECT_EQ(pool.IsShown(), s.shown);
        // This bar was made before any battle began, so each switch has to reach items that
        // already exist, in both directions.
        EXPECT_EQ(early->Owner().ActiveSelf(), s.shown);
        // Items made now follow the state too.
        TooltipView* tip = pool.GetTooltip({0, 0}, "1");
        StaticTooltipView* icon = pool.GetSniperIcon();
        EXPECT_EQ(tip->Owner().ActiveSelf(), s.shown);
        EXPECT_EQ(icon->Owner().ActiveSelf(), s.shown);
    }
    // From here on the pool and the items taken from it are gone, and only the state machine may
    // be used.
    pool.Owner().Destroy();
    Frame();
    Run(0.7);
    machine->SetState(State::CampaignBattle);  // the destroyed pool hears nothing
    EXPECT_EQ(machine->CurrentState, State::CampaignBattle);
}

}  // namespace
