#include "game/services/SafeAreaSource.h"

#include <algorithm>

engine::Rect SettingSafeAreaSource::SafeArea(engine::Vec2 screenPx) const {
    // Negative insets mean nothing; insets wider than the screen leave an empty area
    // at the left edge's end rather than a negative width.
    const float left = std::clamp(float(Left), 0.0f, std::max(0.0f, screenPx.x));
    const float right = std::clamp(float(Right), 0.0f, std::max(0.0f, screenPx.x - left));
    return {left, 0.0f, std::max(0.0f, screenPx.x - left - right), std::max(0.0f, screenPx.y)};
}

namespace {

std::shared_ptr<ISafeAreaSource>& DeviceSlot() {
    static std::shared_ptr<ISafeAreaSource> slot;
    return slot;
}

}  // namespace

ISafeAreaSource& DeviceSafeAreaSource() {
    static SettingSafeAreaSource none;
    std::shared_ptr<ISafeAreaSource>& slot = DeviceSlot();
    return slot ? *slot : none;
}

void SetDeviceSafeAreaSource(std::shared_ptr<ISafeAreaSource> source) { DeviceSlot() = std::move(source); }
