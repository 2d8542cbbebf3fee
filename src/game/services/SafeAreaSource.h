#pragma once
// Where the screen's safe area comes from. A phone asks its OS for the rectangle that
// no cut-out or rounded corner covers; the desktop has no cut-outs, so it takes the
// insets from a setting (the driver's --safe-area LEFT,RIGHT) to show and test the
// fitting. The safe-area components ask the process's device source unless they were
// given their own (tests).
#include "engine/core/Math.h"

#include <memory>

class ISafeAreaSource {
public:
    virtual ~ISafeAreaSource() = default;
    // The part of a screen of this size (pixels) that nothing covers, in pixels with
    // the origin at the bottom-left.
    virtual engine::Rect SafeArea(engine::Vec2 screenPx) const = 0;
};

// Pixels cut from the left and the right edge; the full height is always safe.
class SettingSafeAreaSource : public ISafeAreaSource {
public:
    SettingSafeAreaSource() = default;
    SettingSafeAreaSource(int left, int right) : Left(left), Right(right) {}

    int Left = 0;
    int Right = 0;

    engine::Rect SafeArea(engine::Vec2 screenPx) const override;
};

// The source the safe-area components use by default: no insets until the game sets
// one at start-up. Setting nullptr goes back to no insets.
ISafeAreaSource& DeviceSafeAreaSource();
void SetDeviceSafeAreaSource(std::shared_ptr<ISafeAreaSource> source);
