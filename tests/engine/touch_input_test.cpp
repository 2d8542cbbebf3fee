/*
 * Drives TouchInput the way a window would: pointer events arrive at any time, and BeginFrame
 * turns them into the touches and phases that hold for that frame. A finger is reported as Began
 * first, then Moved or Stationary, then Ended or Canceled for one frame before it drops out.
 * Events call for a screen size set beforehand, since positions are flipped vertically.
 */
#include "engine/input/TouchInput.h"

#include <gtest/gtest.h>

using engine::TouchInput;
using engine::TouchPhase;

namespace {

TouchInput MakeInput() {
    TouchInput in;
    // The height is what y is flipped against: a pointer at y 300 is reported as 500 - 300 = 200.
    in.SetScreenSize(1000, 500);
    return in;
}

}  // namespace

TEST(TouchInput, PhasesOfOnePressAcrossFrames) {
    TouchInput in = MakeInput();
    in.PointerDown(0, {100, 400});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    // Bottom-left origin: 400 px from the top of a 500 px screen is 100 px up.
    EXPECT_FLOAT_EQ(in.GetTouch(0).position.y, 100);
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.PointerMove(0, {120, 300});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(in.GetTouch(0).position.x, 120);
    EXPECT_FLOAT_EQ(in.GetTouch(0).position.y, 200);
    in.PointerUp(0, {130, 300});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST(TouchInput, AQuickTapWithinOneFrameIsNotLost) {
    TouchInput in = MakeInput();
    in.PointerDown(0, {10, 10});
    in.PointerUp(0, {10, 10});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    // Press and release both came before this frame. The release is held back to the next one, so
    // code that looks once per frame sees Began and then Ended.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST(TouchInput, TouchesAreOrderedByWhenTheyWentDown) {
    TouchInput in = MakeInput();
    in.PointerDown(5, {800, 250});
    in.BeginFrame();
    in.PointerDown(2, {100, 250});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 2);
    // Finger 5 went down first and keeps index 0, although 2 is the smaller id.
    EXPECT_EQ(in.GetTouch(0).fingerId, 5);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.GetTouch(1).fingerId, 2);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);
}

TEST(TouchInput, CancelAllReportsCanceledOnceForHeldFingers) {
    TouchInput in = MakeInput();
    in.PointerDown(0, {1, 1});
    in.PointerDown(1, {2, 2});
    in.BeginFrame();
    // Both fingers are still held and have been reported as Began. They get one Canceled frame
    // without any PointerUp and are gone in the frame after.
    in.CancelAll();
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Canceled);
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST(TouchInput, MoveAndUpWithoutDownAreIgnored) {
    TouchInput in = MakeInput();
    in.PointerMove(0, {5, 5});
    in.PointerUp(0, {5, 5});
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
}
