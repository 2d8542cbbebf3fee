/*
 * Filters raycast targets down to the selectables that a tap at their own centre would reach. The
 * scene overload only gathers the targets; the other does the filtering and keeps their order.
 */
#include "engine/ui/Pressable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {

std::vector<PressableWidget> CollectPressable(const Scene& scene) {
    std::vector<HitTarget> targets;
    CollectTargets(CollectCanvases(scene), targets);
    return CollectPressable(targets);
}

std::vector<PressableWidget> CollectPressable(const std::vector<HitTarget>& targets) {
    std::vector<PressableWidget> out;
    for (const HitTarget& t : targets) {
        auto* s = t.object->GetComponent<Selectable>();
        if (!s || !s->enabled || !s->IsInteractable()) continue;
        const Vec2 centre = FrameOf(*t.object).Screen().Center();
        if (!t.screen.Contains(centre)) continue;  // clipped away: a tap there misses it
        // The hit may be a child such as a label, so the handler that would accept the press is
        // compared, not the object hit.
        GameObject* hit = TopmostAt(targets, centre);
        if (FindHandler(hit, [](UiBehaviour& w) { return w.AcceptsPress(); }) != s) continue;
        out.push_back({s, t.screen});
    }
    return out;
}

}  // namespace engine::ui
