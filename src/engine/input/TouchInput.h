#pragma once
// Collects raw pointer input (mouse, SDL finger events, or touches injected by the
// headless driver) and turns it into the per-frame touch list: each touch reports
// Began in the frame it went down, Moved or Stationary while held, and Ended (or
// Canceled) in the frame it went up, after which it disappears.
#include "engine/input/Touch.h"

#include <cstdint>
#include <map>
#include <vector>

union SDL_Event;

namespace engine {

class TouchInput {
public:
    // Window size in pixels; needed to flip y for the bottom-left origin.
    void SetScreenSize(int widthPx, int heightPx) { _width = widthPx; _height = heightPx; }
    int ScreenWidth() const { return _width; }
    int ScreenHeight() const { return _height; }
    // Window points -> pixels factor (high-DPI windows report mouse in points).
    void SetPixelDensity(float d) { _density = d > 0 ? d : 1.0f; }

    // Feeds one SDL event; returns whether it was a pointer event.
    bool HandleEvent(const SDL_Event& e);

    // Pointer actions in top-left pixel coordinates (as in a screenshot); used by SDL
    // events and by the driver alike.
    void PointerDown(int fingerId, Vec2 topLeftPx);
    void PointerMove(int fingerId, Vec2 topLeftPx);
    void PointerUp(int fingerId, Vec2 topLeftPx);
    void PointerCancel(int fingerId);
    // Releases every finger (focus lost, minimised).
    void CancelAll();

    // Builds this frame's touches from what happened since the last call. Call once
    // per frame, before the game reads input.
    void BeginFrame();
    const std::vector<Touch>& Touches() const { return _touches; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<size_t>(index)); }

private:
    struct Finger {
        Vec2 position;      // bottom-left pixels
        bool down = false;  // currently pressed
        bool began = false; // went down since the last frame
        bool moved = false;
        bool ended = false; // went up since the last frame
        bool canceled = false;
        bool pendingUp = false; // released in the same frame it went down
        uint64_t order = 0; // first-down order, for a stable touch index
    };
    Vec2 ToBottomLeft(Vec2 topLeftPx) const { return {topLeftPx.x, static_cast<float>(_height) - topLeftPx.y}; }
    int FingerFromSdl(int64_t touchId, int64_t fingerId);

    int _width = 1560, _height = 720;
    float _density = 1.0f;
    std::map<int, Finger> _fingers;
    std::vector<Touch> _touches;
    uint64_t _order = 0;
    std::map<std::pair<int64_t, int64_t>, int> _sdlFingers;
    int _nextFingerId = 1;
};

}  // namespace engine
