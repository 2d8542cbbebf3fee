#pragma once
// Fills the strip that a SafeAreaManager leaves over on one side (the background
// behind a cut-out), following every fit of that manager.
//
// Template fields ("SafeAreaOpposite"): manager (path of the object that carries the
// SafeAreaManager, from this object's parent, so a sibling is just its name),
// oppositeSafeArea ("Up" | "Down" | "Left" | "Right"), safeTypes (as the manager's).
#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiBehaviour.h"
#include "game/config/EnumNames.h"
#include "game/services/SafeAreaManager.h"

#include <memory>
#include <string>

// Which strip an opposite fills.
enum class Area {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
};

template <>
struct EnumInfo<Area> {
    static constexpr std::array<EnumMember<Area>, 4> Members{{
        {Area::Up, "Up"},
        {Area::Down, "Down"},
        {Area::Left, "Left"},
        {Area::Right, "Right"},
    }};
};

class SafeAreaOpposite : public engine::ui::UiBehaviour {
public:
    static constexpr const char* kTypeName = "SafeAreaOpposite";

    SafeAreaOpposite() = default;
    SafeAreaOpposite(Area area, SafeAreaType types, SafeAreaManager* manager = nullptr)
        : oppositeSafeArea(area), safeTypes(types), _pending(manager) {}
    SafeAreaOpposite(Area area, SafeAreaType types, std::string managerPath)
        : oppositeSafeArea(area), safeTypes(types), managerPath(std::move(managerPath)) {}

    Area oppositeSafeArea = Area::Left;
    SafeAreaType safeTypes = SafeAreaType::X;
    // Where the manager is when it was named by path (templates); looked up until found.
    std::string managerPath;

    SafeAreaManager* manager() const { return _manager.Reachable(); }
    // Follows this manager from now on (nullptr: none). A manager that has already
    // fitted is applied at once, so the order in which the two were created does not matter.
    void SetManager(SafeAreaManager* manager);
    // Puts the strip next to the manager's current anchors.
    void Apply();

    void OnAttach() override;
    void Tick(float dt) override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void FindManager();

    engine::Handle<SafeAreaManager> _manager;
    SafeAreaManager* _pending = nullptr;
    engine::Subscription _react;
};
