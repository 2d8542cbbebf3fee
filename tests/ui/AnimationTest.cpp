// Panel open / close clips: timing, end callbacks, what they do to the panel.
#include "UiFixture.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelAnimator.h"

namespace uitest {
namespace {

using engine::ui::CanvasGroup;
using engine::ui::PanelAnimator;
using engine::ui::PanelClip;
using engine::ui::PanelEffect;

// Drives PanelAnimator through whole clips by advancing time with Step, then checks the panel's
// scale, alpha, position and active state as well as the callbacks.
class Animation : public UiFixture {
protected:
    // Registers no clips: a test fills `clips` itself or plays a name the animator already knows.
    // The rect matters, since later checks compare against {100, 50, 200, 100} and tap inside it.
    PanelAnimator* MakePanel() {
        GameObject* p = Box("Shop", {100, 50, 200, 100});
        p->AddComponent<engine::ui::Image>()->color = kBlue;
        return p->AddComponent<PanelAnimator>();
    }
};

TEST_F(Animation, OpenCallsItsEndCallbackOnceAfterItsDuration) {
    PanelAnimator* a = MakePanel();
    a->clips["open"] = {PanelEffect::ScalePop, 0.25f, false, false};
    // Hidden first, so the ActiveSelf check below proves that Play itself activates the panel.
    a->Owner().SetActive(false);
    int ended = 0, finished = 0;
    a->OnFinished.Add([&](const std::string& name) {
        EXPECT_EQ(name, "open");
        ++finished;
    });
    ASSERT_TRUE(a->Play("open", [&] { ++ended; }));
    EXPECT_TRUE(a->Owner().ActiveSelf()) << "opening shows the panel";
    // No Step has run yet, so Play must apply the starting pose at once; otherwise the panel would
    // show at full size for a frame.
    EXPECT_LT(a->Owner().GetTransform().localScale.x, 1.0f);

    // Two steps reach 0.2 s, short of the 0.25 s clip; the third reaches 0.3 s and ends it.
    Step(0.1f);
    Step(0.1f);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(a->IsPlaying());
    Step(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(a->IsPlaying());
    // Another second of updates would expose a callback that fires again after the end.
    for (int i = 0; i < 10; ++i) Step(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(finished, 1);
    // At rest: full size, opaque, takes presses.
    EXPECT_EQ(a->Owner().GetTransform().localScale, Vec2(1, 1));
    EXPECT_TRUE(RectNear(a->GetRect().ScreenRect(), {100, 50, 200, 100}));
    auto* group = a->Owner().GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->interactable);
}

TEST_F(Animation, CloseAnimatesOutThenHidesThePanel) {
    PanelAnimator* a = MakePanel();
    a->clips["close"] = {PanelEffect::Fade, 0.2f, true, true};
    auto* button = a->Owner().AddComponent<engine::ui::Button>();
    int ended = 0, clicks = 0;
    button->OnClick.Add([&] { ++clicks; });
    a->Play("close", [&] {
        EXPECT_FALSE(a->Owner().ActiveSelf()) << "hidden before the callback runs";
        ++ended;
    });
    Step(0.1f);
    auto* group = a->Owner().GetComponent<CanvasGroup>();
    // Half of the 0.2 s has passed, so alpha is 1 - 0.1 / 0.2 = 0.5.
    EXPECT_NEAR(group->alpha, 0.5f, 0.01f);
    // The point is the centre of the panel, so only the running clip can keep the button from
    // clicking. The tap itself takes about 0.03 s of clip time.
    Tap({200, 100});  // a closing panel takes no clicks
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ended, 0) << "0.13 s of 0.2";
    Step(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(a->Owner().ActiveSelf());

    // Closing what is already hidden ends at once.
    int again = 0;
    // No Step follows, so the callback has to run inside Play.
    a->Play("close", [&] { ++again; });
    EXPECT_EQ(again, 1);
}

TEST_F(Animation, SlideStartsPastTheCanvasEdgeAndEndsInPlace) {
    struct Case {
        PanelEffect effect;
        const char* what;
    };
    const Case cases[] = {{PanelEffect::SlideFromLeft, "left"}, {PanelEffect::SlideFromRight, "right"},
                          {PanelEffect::SlideFromTop, "top"}, {PanelEffect::SlideFromBottom, "bottom"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PanelAnimator* a = MakePanel();
        a->clips["in"] = {c.effect, 0.5f, false, false};
        a->Play("in");
        Rect r = a->GetRect().ScreenRect();
        // The rect is outside once it lies wholly past one canvas edge; 0.01 absorbs float
        // rounding. From the left, for example, x + 200 must be at most 0.01.
        bool outside = r.x + r.w <= 0.01f || r.x >= W - 0.01f || r.y + r.h <= 0.01f || r.y >= H - 0.01f;
        EXPECT_TRUE(outside) << r.x << "," << r.y;
        Step(0.25f);
        Rect mid = a->GetRect().ScreenRect();
        EXPECT_FALSE(RectNear(mid, {100, 50, 200, 100}));
        Step(0.25f);
        EXPECT_TRUE(RectNear(a->GetRect().ScreenRect(), {100, 50, 200, 100}));
        // Each case builds its own panel, so the old one is removed before the next is made.
        a->Owner().Destroy();
        scene.FlushDestroyed();
    }
}

TEST_F(Animation, ANewClipCancelsTheRunningOneWithoutItsCallback) {
    PanelAnimator* a = MakePanel();
    int opened = 0, closed = 0;
    a->Play("open", [&] { ++opened; });
    Step(0.1f);
    a->Play("close", [&] { ++closed; });
    // The extra 0.5 s would also let the cancelled open clip finish, were it still running.
    for (int i = 0; i < 5; ++i) Step(0.1f);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(a->Owner().ActiveSelf());

    // A callback may start the next clip.
    int chained = 0;
    // The inner Play runs while the outer clip's end callback is still on the stack, so the
    // animator must be done with the finished clip before calling out.
    a->Play("open", [&] { a->Play("close", [&] { ++chained; }); });
    for (int i = 0; i < 10; ++i) Step(0.1f);
    EXPECT_EQ(chained, 1);
    EXPECT_FALSE(a->Owner().ActiveSelf());
}

TEST_F(Animation, UnknownClipIsLoggedAndPlaysNothing) {
    engine::LogCapture log;
    PanelAnimator* a = MakePanel();
    // FAIL() returns from the enclosing function, which works here because the lambda returns
    // void.
    EXPECT_FALSE(a->Play("wobble", [] { FAIL() << "no clip, no callback"; }));
    EXPECT_TRUE(log.Contains("no clip 'wobble'"));
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(Animation, HidingThePanelMidClipRestoresItQuietly) {
    PanelAnimator* a = MakePanel();
    int ended = 0;
    a->Play("open", [&] { ++ended; });
    Step(0.05f);
    // Hiding and showing happen with no Step between, so deactivation alone must drop the clip and
    // undo its partial scale.
    a->Owner().SetActive(false);
    a->Owner().SetActive(true);
    for (int i = 0; i < 5; ++i) Step(0.1f);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(a->Owner().GetTransform().localScale, Vec2(1, 1));
}

TEST(Easing, EndsMeetAndBackOvershoots) {
    using namespace engine::ui;
    for (auto f : {EaseOutBack, EaseInBack, EaseOutCubic, EaseInCubic}) {
        EXPECT_NEAR(f(0), 0, 1e-5f);
        EXPECT_NEAR(f(1), 1, 1e-5f);
    }
    // Going past the end value gives a pop its bounce; the ease-in dips below 0 at the mirrored
    // time, 1 - 0.7 = 0.3.
    EXPECT_GT(EaseOutBack(0.7f), 1.0f);
    EXPECT_LT(EaseInBack(0.3f), 0.0f);
}

}  // namespace
}  // namespace uitest
