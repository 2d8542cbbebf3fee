/*
 * Keeps one button focused for keys and gamepads and draws a frame around it. Once a key has been
 * used, each update gathers the buttons afresh from the canvases, finds the scope in front, and
 * then keeps the focus, enters that scope or steps by geometry before it presses anything.
 * Candidate pointers reach into that update's list and must not outlive it; between updates
 * widgets and scopes are held by handle. Screen rects have y going up, so a higher button has a
 * larger y.
 */
#include "engine/ui/FocusNavigation.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Pressable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace engine::ui {
namespace {

Vec2 Unit(MoveDirection d) {
    switch (d) {
        case MoveDirection::Up: return {0, 1};
        case MoveDirection::Down: return {0, -1};
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Right: return {1, 0};
    }
    return {};
}

ScrollView* EnclosingScrollView(const GameObject& obj) {
    // Starts at the parent, so an object that is itself a scroll view gets the one around it.
    for (GameObject* o = obj.Parent(); o; o = o->Parent())
        if (auto* sv = o->GetComponent<ScrollView>()) return sv;
    return nullptr;
}

// Interactable buttons inside the content of each scroll view that nothing covers.
void AddScrolledOut(const std::vector<HitTarget>& targets, const std::vector<UiBehaviour*>& widgets,
                    std::vector<Selectable*>& out) {
    for (UiBehaviour* w : widgets) {
        auto* sv = dynamic_cast<ScrollView*>(w);
        RectTransform* content = sv ? sv->Content() : nullptr;
        if (!content) continue;
        GameObject* hit = TopmostAt(targets, sv->Viewport()->ScreenRect().Center());
        // Tests the centre of the viewport: the nearest drag handler from the topmost hit there
        // must be this view. A panel lying over it leads elsewhere, and its rows are left out.
        if (FindHandler(hit, [](UiBehaviour& b) { return b.AcceptsDrag(); }) != sv) continue;
        std::vector<Selectable*> inside;
        content->Owner().GetComponentsInChildren(inside);
        for (Selectable* s : inside)
            if (s->Usable() && s->IsInteractable()) out.push_back(s);
    }
}

}  // namespace

std::vector<FocusNavigation::Candidate> FocusNavigation::Candidates(const Scene& scene) {
    const std::vector<CanvasPass> passes = CollectCanvases(scene);
    std::vector<HitTarget> targets;
    CollectTargets(passes, targets);
    // Pressable buttons go in first, in draw order, since Update takes the scope of the last
    // pressable one as the front. Scrolled rows follow with pressable false; those in view were
    // already added, so Find drops them.
    std::vector<Candidate> out;
    for (const PressableWidget& p : CollectPressable(targets))
        out.push_back({p.widget, FrameOf(p.widget->Owner()).Screen(), ScopeOf(p.widget->Owner()), true});
    std::vector<UiBehaviour*> widgets;
    CollectWidgets(passes, widgets);
    std::vector<Selectable*> scrolled;
    AddScrolledOut(targets, widgets, scrolled);
    for (Selectable* s : scrolled)
        if (!Find(out, s)) out.push_back({s, FrameOf(s->Owner()).Screen(), ScopeOf(s->Owner()), false});
    return out;
}

const FocusNavigation::Candidate* FocusNavigation::Find(const std::vector<Candidate>& all, const Selectable* widget) {
    for (const Candidate& c : all)
        if (c.widget == widget) return &c;
    return nullptr;
}

Selectable* FocusNavigation::Enter(const FocusScope* front, const std::vector<Candidate>& all) {
    // The remembered button counts only if it can be pressed now; one that is hidden, covered or
    // scrolled out falls through to the search below.
    if (front)
        if (const Candidate* c = Find(all, front->lastFocus.Reachable()); c && c->pressable) return c->widget;
    // Reading order: the highest first, then the leftmost of those level with it;
    // the close button only when there is nothing else.
    const Selectable* close = front ? front->closeButton.Reachable() : nullptr;
    const bool onlyClose = std::none_of(all.begin(), all.end(), [&](const Candidate& c) {
        return c.pressable && c.scope == front && c.widget != close;
    });
    const Candidate* best = nullptr;
    for (const Candidate& c : all) {
        if (!c.pressable || c.scope != front || (c.widget == close && !onlyClose)) continue;
        const float top = c.screen.y + c.screen.h, bestTop = best ? best->screen.y + best->screen.h : 0.0f;
        // Tops within one pixel count as level: with tops at 500 and 500.6 the one further left
        // wins, while a top at 502 beats both.
        if (!best || top > bestTop + 1.0f || (std::abs(top - bestTop) <= 1.0f && c.screen.x < best->screen.x)) best = &c;
    }
    return best ? best->widget : nullptr;
}

Selectable* FocusNavigation::Step(const Candidate& from, MoveDirection d, const std::vector<Candidate>& all) {
    const Vec2 dir = Unit(d);
    const bool horizontal = dir.x != 0;
    // Extent of a rect along the step (a, oriented so that the step goes up it) and across it (b).
    auto along = [&](const Rect& r) {
        const float lo = horizontal ? r.x : r.y, hi = lo + (horizontal ? r.w : r.h);
        const float sign = horizontal ? dir.x : dir.y;
        // Left and down are negated so that further along is always larger. Stepping down from y
        // 100..140 to a button at 40..80 compares -140..-100 with -80..-40, a gap of 20.
        return sign > 0 ? std::pair{lo, hi} : std::pair{-hi, -lo};
    };
    auto across = [&](const Rect& r) {
        const float lo = horizontal ? r.y : r.x;
        return std::pair{lo, lo + (horizontal ? r.h : r.w)};
    };
    const auto [fromLo, fromHi] = along(from.screen);
    const auto [fromA, fromB] = across(from.screen);
    const float fromMid = (fromA + fromB) / 2;
    // Buttons in line with this one come first; then the gap to them that way, and
    // double any sideways gap; then how far their middle is off to the side.
    auto rank = [&](const Candidate& c) -> std::optional<std::tuple<bool, float, float>> {
        const auto [lo, hi] = along(c.screen);
        if ((lo + hi) / 2 - (fromLo + fromHi) / 2 < 1.0f) return std::nullopt;  // not that way
        const auto [a, b] = across(c.screen);
        // Zero when the two extents overlap or touch across the step, as at most one of the
        // differences is then above zero only if there is a gap.
        const float sideGap = std::max({0.0f, a - fromB, fromA - b});
        return std::tuple{sideGap > 0, std::max(0.0f, lo - fromHi) + 2 * sideGap, std::abs((a + b) / 2 - fromMid)};
    };
    auto nearest = [&](bool sameScope) -> Selectable* {
        Selectable* best = nullptr;
        std::tuple<bool, float, float> bestRank{};
        for (const Candidate& c : all) {
            if (c.widget == from.widget || (sameScope && c.scope != from.scope)) continue;
            const auto r = rank(c);
            // Strictly less, so on a tie the earlier candidate stays.
            if (r && (!best || *r < bestRank)) best = c.widget, bestRank = *r;
        }
        return best;
    };
    // Another scope is tried only when this one has nothing that way; with nothing anywhere the
    // focus stays put.
    if (Selectable* inScreen = nearest(true)) return inScreen;
    if (Selectable* anywhere = nearest(false)) return anywhere;
    return from.widget;
}

bool FocusNavigation::FrontChanged(const FocusScope* front) {
    // By handle, so a closed screen is never mistaken for a new one at its address.
    const bool same = front ? front == _front.Reachable() : !_front.IsSet();
    _front = front;
    return !same;
}

void FocusNavigation::SetFocus(Selectable* widget) {
    _focus = widget;
    // Clearing the focus leaves each scope's memory alone, so a screen can still get its old focus
    // back.
    if (widget)
        if (FocusScope* scope = ScopeOf(widget->Owner())) scope->lastFocus = widget;
}

void FocusNavigation::Focus(Selectable* widget, UiInput& input) {
    // Must be read before SetFocus overwrites the old focus.
    const bool moved = widget != Focused();
    SetFocus(widget);
    // Typing ends when the focus leaves the field.
    if (input.Focused() && input.Focused() != widget) input.SetFocus(nullptr);
    // Update calls this even when nothing moved; revealing only on a move lets the player scroll
    // the focused row out of view without the list jumping back.
    if (!moved || !widget) return;
    if (ScrollView* sv = EnclosingScrollView(widget->Owner())) sv->Reveal(FrameOf(widget->Owner()).Screen());
}

void FocusNavigation::Update(const Scene& scene, const MenuCommands& commands, UiInput& input) {
    const bool acts = commands.move || commands.submit;
    if (!_shown && !acts) return;  // nothing to keep up until a key is used
    const std::vector<Candidate> all = Candidates(scene);
    const FocusScope* front = nullptr;
    for (const Candidate& c : all)
        if (c.pressable) front = c.scope;  // the last in draw order is in front
    const bool frontChanged = FrontChanged(front);
    Selectable* focus = Focused();
    const Candidate* at = Find(all, focus);
    // The scope is compared only when the front changed, so a step into a screen behind is not
    // pulled back on the next update.
    if (!at || (frontChanged && at->scope != front)) {
        focus = Enter(front, all);
        at = Find(all, focus);
    }
    // The key that brings up the frame is used up here: even a submit presses nothing yet.
    if (!_shown) {
        // The first key shows where the focus is; the next ones move and press.
        _shown = acts;
        Focus(focus, input);
        return;
    }
    // The widget is offered the move first, as a slider uses it for its value; only a refused move
    // steps the focus.
    if (commands.move && at && !focus->HandleMove(*commands.move)) focus = Step(*at, *commands.move, all);
    // Comes before the submit, so a move and a submit in one update press the newly focused
    // button.
    Focus(focus, input);
    if (!commands.submit || !focus) return;
    // A field that takes focus starts typing instead of being clicked. Nothing after this touches
    // the widget, since a click may close its screen.
    if (focus->TakesFocus()) input.SetFocus(focus);
    else focus->Activate();
}

void FocusNavigation::Draw(UiPainter& painter) const {
    Selectable* focus = Focused();
    if (!_shown || !focus || !focus->Usable()) return;
    const UiFrame frame = FrameOf(focus->Owner());
    const float s = std::abs(frame.scale.y);
    auto grown = [](Rect r, float by) { return Rect{r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; };
    // The side strips stop short of the top and bottom ones, so a translucent colour is not laid
    // twice at the corners.
    auto ring = [&](Rect r, float width, Color color) {
        painter.FillRect({r.x, r.y, r.w, width}, color);
        painter.FillRect({r.x, r.y + r.h - width, r.w, width}, color);
        painter.FillRect({r.x, r.y + width, width, r.h - 2 * width}, color);
        painter.FillRect({r.x + r.w - width, r.y + width, width, r.h - 2 * width}, color);
    };
    // Whole pixels with a minimum, so the frame survives small scales: at 0.5 the default band of
    // 5 becomes 3 pixels and the edge of 1.5 becomes 1.
    const float band = std::max(2.0f, std::round(frameWidth * s)), edge = std::max(1.0f, std::round(edgeWidth * s));
    const Rect inner = grown(frame.Screen(), std::round(framePadding * s));
    painter.SetCurrent(frame, 1.0f);
    // From the outside in: dark edge, bright band, dark edge. The last one is drawn inward from
    // the padded rect, so it takes up part of the padding.
    ring(grown(inner, band + edge), edge, edgeColor);
    ring(grown(inner, band), band, frameColor);
    ring(inner, edge, edgeColor);
}

}  // namespace engine::ui
