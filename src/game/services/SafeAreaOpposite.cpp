/*
 * Keeps a rect's anchors on the strip between a manager's fitted area and the screen edge.
 * Attaching links it to a manager handed over directly or looked up by path; after that the
 * manager's React event drives Apply, and the tick only retries the path while no manager is
 * reachable.
 */
#include "game/services/SafeAreaOpposite.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <utility>

void SafeAreaOpposite::OnAttach() {
    UiBehaviour::OnAttach();
    if (_pending) SetManager(std::exchange(_pending, nullptr));
    else FindManager();
}

void SafeAreaOpposite::Tick(float dt) {
    // A manager named by path may come later in the template than this strip.
    if (!_manager.Reachable() && !managerPath.empty()) FindManager();
}

void SafeAreaOpposite::FindManager() {
    if (managerPath.empty()) return;
    engine::GameObject* from = Owner().Parent();
    engine::GameObject* target = from ? from->Find(managerPath) : nullptr;
    if (SafeAreaManager* found = target ? target->GetComponent<SafeAreaManager>() : nullptr) SetManager(found);
}

void SafeAreaOpposite::SetManager(SafeAreaManager* manager) {
    if (_manager.Reachable() == manager) return;
    // Dropped before the new subscription, so the strip never follows two managers at once.
    Unsubscribe();
    _manager = manager;
    if (!manager) return;
    _react = manager->React.Subscribe([this] { Apply(); });
    if (manager->HasFitted()) Apply();
}

void SafeAreaOpposite::Apply() {
    SafeAreaManager* m = _manager.Reachable();
    if (!m) return;
    const bool x = HasFlag(safeTypes, SafeAreaType::X);
    const bool y = HasFlag(safeTypes, SafeAreaType::Y);
    if (!x && !y) return;
    engine::ui::RectTransform& rect = GetRect();
    // With X fitted, 100 pixels of insets on a 1000 pixel wide screen give anchors 0.05 and 0.95:
    // Left spans 0 to 0.05, Right 0.95 to 1. An axis missing from safeTypes spans 0 to 1.
    switch (oppositeSafeArea) {
        case Area::Down:
        case Area::Left:
            rect.SetAnchors({0, 0}, {x ? m->anchorMin.x : 1.0f, y ? m->anchorMin.y : 1.0f});
            break;
        case Area::Up:
        case Area::Right:
            rect.SetAnchors({x ? m->anchorMax.x : 0.0f, y ? m->anchorMax.y : 0.0f}, {1, 1});
            break;
    }
}

void SafeAreaOpposite::Unsubscribe() {
    _react.Reset();
    _manager = nullptr;
}

void SafeAreaOpposite::OnDestroy() { Unsubscribe(); }
