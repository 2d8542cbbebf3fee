/*
 * Turns the canvases of a scene into passes and walks each pass depth first, parents before
 * children. CollectCanvases builds the sorted pass list, which drawing, hit testing and widget
 * collection then take as input. They share Walk, which hands frame, alpha, raycast blocking and
 * clip down the tree by value or const reference, so siblings can't disturb each other. TopmostAt
 * reads the collected targets backwards to find what a touch lands on.
 */
#include "engine/ui/UiTree.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiPainter.h"

#include <algorithm>

namespace engine::ui {
namespace {

struct Parts {
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    Canvas* canvas = nullptr;
    bool mask = false;
    bool hasWidgets = false;
};

// One loop over the components replaces a lookup per kind. If an object has two of a kind, the
// later one wins; a kind it lacks stays null or false.
Parts PartsOf(const GameObject& o) {
    Parts p;
    for (const auto& c : o.Components()) {
        Component* raw = c.get();
        if (raw->Is(UiBehaviour::kKind)) {
            p.hasWidgets = true;
        } else if (auto* r = KindCast<RectTransform>(raw)) {
            p.rect = r;
        } else if (auto* g = KindCast<CanvasGroup>(raw)) {
            p.group = g;
        } else if (auto* cv = KindCast<Canvas>(raw)) {
            p.canvas = cv;
        } else if (raw->Is(RectMask::kKind)) {
            p.mask = true;
        }
    }
    return p;
}

bool Live(const GameObject& o) { return o.ActiveSelf() && !o.IsDestroyed(); }

// Only subtrees that hold a canvas are entered: the field, the fighters and the
// weapons are skipped whole.
void FindCanvases(GameObject& o, bool insideCanvas, std::vector<CanvasPass>& out) {
    if (!o.Holds(Canvas::kKind) || !Live(o)) return;
    Canvas* c = o.GetComponent<Canvas>();
    // A nested canvas without overrideSorting gets no pass of its own; Walk draws it in place with
    // its parent's pass.
    if (c && (!insideCanvas || c->overrideSorting)) {
        CanvasPass pass;
        pass.canvas = c;
        if (insideCanvas) {
            // Nested pass: inherit what the ancestors would have given it in place.
            GameObject* parent = o.Parent();
            pass.parentFrame = parent ? FrameOf(*parent) : UiFrame{};
            // Starts at the parent because Walk applies the canvas object's own group and mask.
            // Counting them here too would turn a group alpha of 0.5 into 0.25.
            for (GameObject* a = parent; a; a = a->Parent()) {
                if (auto* g = a->GetComponent<CanvasGroup>()) {
                    pass.alpha *= g->alpha;
                    pass.blocksRaycasts = pass.blocksRaycasts && g->blocksRaycasts;
                }
                if (a->GetComponent<RectMask>()) {
                    Rect r = FrameOf(*a).Screen();
                    pass.clip = pass.clip ? Intersect(*pass.clip, r) : r;
                }
            }
        }
        out.push_back(pass);
    }
    for (const auto& ch : o.Children()) FindCanvases(*ch, insideCanvas || c, out);
}

// Walks one pass. Visitor gets (object, parts, frame, alpha, blocks, clip) before the
// children and may return false to skip the subtree; `after` runs after the children.
template <class Before, class After>
void Walk(GameObject& o, const UiFrame& parentFrame, float alpha, bool blocks, const std::optional<Rect>& clip,
          bool passStart, Before& before, After& after) {
    if (!Live(o)) return;
    Parts parts = PartsOf(o);
    // Without this a nested sorting canvas would be drawn twice. passStart lets the canvas that
    // opens the pass through.
    if (!passStart && parts.canvas && parts.canvas->overrideSorting) return;  // drawn in its own pass
    // A root canvas opening its pass takes the screen frame, other objects with a RectTransform
    // are laid out in the parent's frame, and the rest pass that frame on unchanged.
    UiFrame frame = passStart && parts.canvas && parts.canvas->IsRoot() ? parts.canvas->ScreenFrame()
                    : parts.rect                                        ? parts.rect->ComputeFrame(parentFrame)
                                                                        : parentFrame;
    if (parts.group) {
        alpha *= parts.group->alpha;
        blocks = blocks && parts.group->blocksRaycasts;
    }
    // Returning false skips `after` as well, so `before` must leave nothing open when it does so.
    if (!before(o, parts, frame, alpha, blocks, clip)) return;
    std::optional<Rect> childClip = clip;
    // The mask narrows the clip for the children only; both visitors of this object get the clip
    // from above.
    if (parts.mask) childClip = clip ? Intersect(*clip, frame.Screen()) : frame.Screen();
    for (size_t i = 0; i < o.Children().size(); ++i)
        Walk(*o.Children()[i], frame, alpha, blocks, childClip, false, before, after);
    after(o, parts, frame, alpha, clip);
}

template <class Before, class After>
void WalkPass(const CanvasPass& pass, Before&& before, After&& after) {
    Walk(pass.canvas->Owner(), pass.parentFrame, pass.alpha, pass.blocksRaycasts, pass.clip, true, before, after);
}

}  // namespace

std::vector<CanvasPass> CollectCanvases(const Scene& scene) {
    std::vector<CanvasPass> out;
    for (const auto& root : scene.Roots()) FindCanvases(*root, false, out);
    // Stability keeps scene order on ties: sortOrder 5, 0, 5 becomes 0, then the first 5, then the
    // second.
    std::stable_sort(out.begin(), out.end(),
                     [](const CanvasPass& a, const CanvasPass& b) { return a.canvas->sortOrder < b.canvas->sortOrder; });
    return out;
}

void CollectTargets(const std::vector<CanvasPass>& passes, std::vector<HitTarget>& out) {
    out.clear();
    for (const auto& pass : passes) {
        WalkPass(
            pass,
            [&](GameObject& o, const Parts& parts, const UiFrame& frame, float, bool blocks,
                const std::optional<Rect>& clip) {
                if (!blocks) return false;  // a group that lets touches through does so for its subtree
                if (!parts.hasWidgets) return true;
                // The first enabled raycast widget is enough: an object enters the list at most
                // once per pass, however many widgets it has.
                for (const auto& c : o.Components()) {
                    auto* w = KindCast<UiBehaviour>(c.get());
                    if (w && w->enabled && w->IsRaycastTarget()) {
                        Rect r = frame.Screen();
                        if (clip) r = Intersect(r, *clip);
                        // Drops targets masked away entirely. One spanning x 0 to 50 under a mask
                        // from 30 to 100 stays, with a width of 20.
                        if (r.w > 0 && r.h > 0) out.push_back({&o, r});
                        break;
                    }
                }
                return true;
            },
            [](GameObject&, const Parts&, const UiFrame&, float, const std::optional<Rect>&) {});
    }
}

// Neither alpha nor raycast blocking prunes this walk, so widgets in a faded group are still
// listed. The pointers are borrowed from their objects.
void CollectWidgets(const std::vector<CanvasPass>& passes, std::vector<UiBehaviour*>& out) {
    out.clear();
    for (const auto& pass : passes) {
        WalkPass(
            pass,
            [&](GameObject& o, const Parts& parts, const UiFrame&, float, bool, const std::optional<Rect>&) {
                if (parts.hasWidgets)
                    for (const auto& c : o.Components())
                        if (auto* w = KindCast<UiBehaviour>(c.get()); w && w->enabled) out.push_back(w);
                return true;
            },
            [](GameObject&, const Parts&, const UiFrame&, float, const std::optional<Rect>&) {});
    }
}

void DrawPasses(const std::vector<CanvasPass>& passes, UiPainter& painter) {
    for (const auto& pass : passes) {
        // The masks above a nested pass lie outside its walk, so their combined clip is pushed
        // here.
        if (pass.clip) painter.PushClip(*pass.clip);
        WalkPass(
            pass,
            [&](GameObject& o, const Parts& parts, const UiFrame& frame, float alpha, bool,
                const std::optional<Rect>&) {
                // Leaves before PushClip, which keeps the clip stack balanced since PopClip won't
                // run either.
                if (alpha <= 0) return false;  // a faded-out subtree draws nothing
                // Visibility gates just this object's own drawing; children may reach outside its
                // rectangle and are still walked.
                if (parts.hasWidgets && painter.Visible(frame.Screen())) {
                    painter.SetCurrent(frame, alpha);
                    for (const auto& c : o.Components())
                        if (auto* w = KindCast<UiBehaviour>(c.get()); w && w->enabled) w->Draw(painter);
                }
                // Pushed after the object's own Draw, so its mask doesn't cut that drawing.
                if (parts.mask) painter.PushClip(frame.Screen());
                return true;
            },
            [&](GameObject& o, const Parts& parts, const UiFrame& frame, float alpha, const std::optional<Rect>&) {
                if (parts.hasWidgets) {
                    // The children have set their own frame and alpha on the painter, so this
                    // object's are restored first. Its mask is still in force until the PopClip
                    // below.
                    painter.SetCurrent(frame, alpha);
                    for (const auto& c : o.Components())
                        if (auto* w = KindCast<UiBehaviour>(c.get()); w && w->enabled) w->DrawOverChildren(painter);
                }
                if (parts.mask) painter.PopClip();
            });
        if (pass.clip) painter.PopClip();
    }
}

// Searches from the end, as later targets are drawn over earlier ones.
GameObject* TopmostAt(const std::vector<HitTarget>& targets, Vec2 point) {
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (it->screen.Contains(point)) return it->object;
    return nullptr;
}

}  // namespace engine::ui
