#include "game/services/SafeAreaManager.h"

#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/config/ConfigValues.h"
#include "game/services/SafeAreaOpposite.h"
#include "game/services/SafeAreaSource.h"

#include <algorithm>

namespace {

// Exact comparison is enough: an unchanged measure goes through the same arithmetic and gives the
// same floats.
bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

// The total inset is split evenly, so the area stays centred, and the height is passed through
// whole. On a 2400 x 1080 screen with a safe area at x 100 and 2200 wide, m is max(100, 200) = 200
// and the result is x 100, width 2200, height 1080.
engine::Rect SafeAreaManager::FittedArea(engine::Vec2 screenPx, engine::Rect safeAreaPx) {
    // The larger of the left inset and everything the safe area lacks across: the
    // total horizontal inset. Clamped, so a source that reports more than the screen
    // cannot turn the area inside out.
    float m = std::max(safeAreaPx.x, screenPx.x - safeAreaPx.w);
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    m = std::clamp(m, 0.0f, std::max(0.0f, screenPx.x));
    return {m / 2.0f, 0.0f, screenPx.x - m, screenPx.y};
}

engine::Vec2 SafeAreaManager::ScreenSize() const {
    const engine::ui::Canvas* canvas = engine::ui::CanvasOf(Owner());
    // Without a canvas the size is zero, which UpdateSafeArea takes as nothing to fit yet.
    if (!canvas) return {};
    const engine::ui::Canvas& root = canvas->RootCanvas();
    return {float(root.ScreenWidth()), float(root.ScreenHeight())};
}

void SafeAreaManager::UpdateProperty() {
    const engine::Vec2 screen = ScreenSize();
    const ISafeAreaSource& from = source ? *source : DeviceSafeAreaSource();
    const engine::Rect fitted = FittedArea(screen, from.SafeArea(screen));
    if (screen != lastResolution) {
        // Stored before UpdateSafeArea runs, because that divides by it.
        lastResolution = screen;
        updatePending = true;
    }
    if (!SameRect(fitted, lastSafeArea)) {
        lastSafeArea = fitted;
        updatePending = true;
    }
    if (updatePending) {
        // Cleared even if UpdateSafeArea then returns early on a zero-sized screen: the first real
        // size differs from lastResolution and sets it again.
        updatePending = false;
        UpdateSafeArea();
    }
}

void SafeAreaManager::UpdateSafeArea() {
    const bool x = HasFlag(safeTypes, SafeAreaType::X);
    const bool y = HasFlag(safeTypes, SafeAreaType::Y);
    if (!x && !y) {
        // Unfitted pixel values would throw the rect off the screen; the authored
        // anchors are kept instead.
        if (!_warnedNoAxis)
            engine::Log::Warning("SafeAreaManager on '" + Owner().Name() + "' selects no axis; the rect is left as it is");
        _warnedNoAxis = true;
        return;
    }
    // A screen of no size (not shown yet, minimised) has nothing to divide by; the
    // next measure that sees a real size fits.
    if (lastResolution.x <= 0 || lastResolution.y <= 0) return;
    const engine::Rect& area = lastSafeArea;
    // These are still pixels; each axis is scaled below. With x 100 and width 2200 on 2400 pixels,
    // the x anchors become 100/2400 = 0.042 and 2300/2400 = 0.958.
    anchorMin = {area.x, area.y};
    anchorMax = {area.x + area.w, area.y + area.h};
    if (x) {
        anchorMin.x /= lastResolution.x;
        anchorMax.x /= lastResolution.x;
    } else {
        // An axis that is not selected spans the whole parent.
        anchorMin.x = 0;
        anchorMax.x = 1;
    }
    if (y) {
        anchorMin.y /= lastResolution.y;
        anchorMax.y /= lastResolution.y;
    } else {
        anchorMin.y = 0;
        anchorMax.y = 1;
    }
    GetRect().SetAnchors(anchorMin, anchorMax);
    _fitted = true;
    // Raised last, so listeners already find the new anchors on the rect.
    React.Invoke();
}

void SafeAreaManager::OnAttach() {
    UiBehaviour::OnAttach();
    HookPhysics();
    if (HasFlag(updateTimming, AreaUpdateTiming::Created)) UpdateProperty();
    // An object created active is also enabled at that moment.
    if (HasFlag(updateTimming, AreaUpdateTiming::Enabled) && Owner().ActiveInHierarchy()) UpdateProperty();
}

void SafeAreaManager::OnActiveChanged(bool activeInHierarchy) {
    if (activeInHierarchy && HasFlag(updateTimming, AreaUpdateTiming::Enabled)) UpdateProperty();
}

void SafeAreaManager::Tick(float dt) {
    HookPhysics();
    // The first tick counts as the start. Returning after its measure saves a second one in the
    // same tick when EveryFrame is set too.
    if (!_started) {
        _started = true;
        if (HasFlag(updateTimming, AreaUpdateTiming::Started)) {
            UpdateProperty();
            return;
        }
    }
    if (HasFlag(updateTimming, AreaUpdateTiming::EveryFrame)) UpdateProperty();
}

void SafeAreaManager::HookPhysics() {
    if (_world || !HasFlag(updateTimming, AreaUpdateTiming::EveryPhysicsStep)) return;
    _world = engine::PhysicsWorld::Of(Owner().GetScene());
    if (!_world) return;
    _step = _world->OnFixedStep.Subscribe([this](float) {
        if (Usable()) UpdateProperty();
    });
}

// --- templates

namespace {

using Json = nlohmann::json;

// A mask as a number or as an array of member names.
template <class E>
void ReadMask(engine::ComponentReader& f, const char* key, E& out) {
    const Json* v = f.Find(key);
    if (!v) return;
    int mask = 0;
    if (v->is_number()) {
        if (f.Read(*v, mask, f.Path(key))) out = static_cast<E>(mask);
        return;
    }
    if (!v->is_array()) return f.WrongType(f.Path(key), "a number or a list of names");
    // All of its names or none: a mask that lost one would mean less than written.
    std::vector<E> names;
    if (!f.Read(*v, names, f.Path(key)) || names.size() != v->size()) return;
    for (E name : names) mask |= static_cast<int>(name);
    out = static_cast<E>(mask);
}

}  // namespace

void RegisterSafeAreaComponents() {
    engine::PrefabLibrary::RegisterComponent(
        SafeAreaManager::kTypeName, [](engine::GameObject& obj, const Json& data, const std::string& file) {
            engine::ComponentReader f(data, file, SafeAreaManager::kTypeName);
            AreaUpdateTiming timing = AreaUpdateTiming::Created;
            SafeAreaType types = SafeAreaType::X;
            ReadMask(f, "updateTimming", timing);
            ReadMask(f, "safeTypes", types);
            obj.AddComponent<SafeAreaManager>(timing, types);
            return f.Ok();
        });
    engine::PrefabLibrary::RegisterComponent(
        SafeAreaOpposite::kTypeName, [](engine::GameObject& obj, const Json& data, const std::string& file) {
            engine::ComponentReader f(data, file, SafeAreaOpposite::kTypeName);
            Area area = Area::Left;
            f.Opt("oppositeSafeArea", area);
            SafeAreaType types = SafeAreaType::X;
            ReadMask(f, "safeTypes", types);
            std::string path;
            f.Opt("manager", path);
            obj.AddComponent<SafeAreaOpposite>(area, types, std::move(path));
            return f.Ok();
        });
}
