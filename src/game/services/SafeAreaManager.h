#pragma once
// Fits a UI rectangle, by its anchors, inside the screen's safe area: the horizontal
// insets of the cut-outs are added up and split equally on both sides, so a layout
// stays symmetric whichever side the notch is on; the full height is kept. Sits on
// the UI object whose rect it controls (usually one stretched over the canvas, with
// zero offsets, directly under it). SafeAreaOpposite fills the strips left over.
//
// Template fields ("SafeAreaManager"): updateTimming (a number, or an array of
// "Created" "Enabled" "Started" "EveryFrame" "EveryPhysicsStep"), safeTypes (a number,
// or an array of "X" "Y").
#include "engine/events/Event.h"
#include "engine/ui/UiBehaviour.h"
#include "game/config/EnumNames.h"

namespace engine {
class PhysicsWorld;
}
class ISafeAreaSource;

// The moments at which the manager measures again (a bit mask).
enum class AreaUpdateTiming {
    Created = 1,
    Enabled = 2,
    Started = 4,
    EveryFrame = 8,
    EveryPhysicsStep = 16,
};

// The axes the manager fits (a bit mask).
enum class SafeAreaType {
    X = 1,
    Y = 2,
};

constexpr AreaUpdateTiming operator|(AreaUpdateTiming a, AreaUpdateTiming b) {
    return static_cast<AreaUpdateTiming>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr SafeAreaType operator|(SafeAreaType a, SafeAreaType b) {
    return static_cast<SafeAreaType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(AreaUpdateTiming mask, AreaUpdateTiming flag) {
    return (static_cast<int>(mask) & static_cast<int>(flag)) != 0;
}
constexpr bool HasFlag(SafeAreaType mask, SafeAreaType flag) {
    return (static_cast<int>(mask) & static_cast<int>(flag)) != 0;
}

template <>
struct EnumInfo<AreaUpdateTiming> {
    static constexpr std::array<EnumMember<AreaUpdateTiming>, 5> Members{{
        {AreaUpdateTiming::Created, "Created"},
        {AreaUpdateTiming::Enabled, "Enabled"},
        {AreaUpdateTiming::Started, "Started"},
        {AreaUpdateTiming::EveryFrame, "EveryFrame"},
        {AreaUpdateTiming::EveryPhysicsStep, "EveryPhysicsStep"},
    }};
};

template <>
struct EnumInfo<SafeAreaType> {
    static constexpr std::array<EnumMember<SafeAreaType>, 2> Members{{
        {SafeAreaType::X, "X"},
        {SafeAreaType::Y, "Y"},
    }};
};

class SafeAreaManager : public engine::ui::UiBehaviour {
public:
    static constexpr const char* kTypeName = "SafeAreaManager";

    SafeAreaManager() = default;
    // The settings come with the constructor because a Created fit runs as the
    // component is attached, before anything could set fields. `source` (not owned)
    // replaces the device's safe area.
    SafeAreaManager(AreaUpdateTiming timing, SafeAreaType types, ISafeAreaSource* source = nullptr)
        : updateTimming(timing), safeTypes(types), source(source) {}

    AreaUpdateTiming updateTimming = AreaUpdateTiming::Created;
    SafeAreaType safeTypes = SafeAreaType::X;
    engine::Vec2 lastResolution{};  // screen pixels at the last measure
    engine::Rect lastSafeArea{};    // the fitted area in pixels at the last measure
    bool updatePending = false;
    engine::Vec2 anchorMin{};  // last computed anchors
    engine::Vec2 anchorMax{};
    // Raised after every fit.
    engine::Event<> React;
    ISafeAreaSource* source = nullptr;  // nullptr: the device's

    // Measures the screen and its safe area, and fits when either changed.
    void UpdateProperty();
    // Puts the anchors of the last measure on the rect and raises React.
    void UpdateSafeArea();
    // Whether a fit has happened (an opposite strip that subscribes late applies it at once).
    bool HasFitted() const { return _fitted; }

    // The fitted area for a screen and its safe area (pixels): the total horizontal
    // inset split equally on both sides, the full height.
    static engine::Rect FittedArea(engine::Vec2 screenPx, engine::Rect safeAreaPx);

    void OnAttach() override;
    void OnActiveChanged(bool activeInHierarchy) override;
    void Tick(float dt) override;

private:
    // The size of the screen the rect is drawn on: its root canvas' output.
    engine::Vec2 ScreenSize() const;
    void HookPhysics();

    bool _started = false;
    bool _fitted = false;
    bool _warnedNoAxis = false;
    engine::PhysicsWorld* _world = nullptr;  // hooked to its steps
    engine::Subscription _step;
};

// Registers "SafeAreaManager" and "SafeAreaOpposite" for UI templates.
void RegisterSafeAreaComponents();
