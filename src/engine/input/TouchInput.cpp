/*
 * Gathers mouse and finger events between frames and turns them into at most one touch per finger
 * per frame. HandleEvent converts SDL coordinates to top-left pixels and calls the Pointer
 * methods, which record position and flags in _fingers. BeginFrame then reports one phase for each
 * finger, clears the flags it used and drops fingers with nothing left to tell. Because flags hold
 * the events, several moves within a frame become a single Moved.
 */
#include "engine/input/TouchInput.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

void TouchInput::PointerDown(int fingerId, Vec2 topLeftPx) {
    Finger& f = _fingers[fingerId];
    // A down while a previous press of the same finger is still unreported as ended
    // keeps the end: the game sees Ended first and Began the next frame.
    f.position = ToBottomLeft(topLeftPx);
    f.down = true;
    f.began = true;
    f.canceled = false;
    // A new press takes the next number, so it sorts after the fingers already down.
    f.order = ++_order;
}

void TouchInput::PointerMove(int fingerId, Vec2 topLeftPx) {
    auto it = _fingers.find(fingerId);
    // Moves without a press are dropped, so a hovering mouse makes no touch.
    if (it == _fingers.end() || !it->second.down) return;
    Vec2 p = ToBottomLeft(topLeftPx);
    // The flag stays set until BeginFrame, so moving away and back within one frame still reports
    // Moved.
    if (!(p == it->second.position)) it->second.moved = true;
    it->second.position = p;
}

void TouchInput::PointerUp(int fingerId, Vec2 topLeftPx) {
    auto it = _fingers.find(fingerId);
    if (it == _fingers.end() || !it->second.down) return;
    it->second.position = ToBottomLeft(topLeftPx);
    it->second.down = false;
    it->second.ended = true;
}

void TouchInput::PointerCancel(int fingerId) {
    auto it = _fingers.find(fingerId);
    if (it == _fingers.end() || !it->second.down) return;
    it->second.down = false;
    it->second.canceled = true;
}

void TouchInput::CancelAll() {
    // PointerCancel changes the entry but erases nothing, so this loop over the map stays valid.
    for (auto& [id, f] : _fingers)
        if (f.down) PointerCancel(id);
}

// Gives each SDL touch and finger pair a small id, counting from 1 because 0 is the mouse.
// HandleEvent forgets the pair on release, so the next press gets a new id and cannot mix with an
// end still to be reported.
int TouchInput::FingerFromSdl(int64_t touchId, int64_t fingerId) {
    auto key = std::make_pair(touchId, fingerId);
    auto it = _sdlFingers.find(key);
    if (it != _sdlFingers.end()) return it->second;
    int id = _nextFingerId++;
    _sdlFingers[key] = id;
    return id;
}

bool TouchInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes up from touches are claimed but not used, since the same
            // finger also arrives as a finger event. Other mouse buttons are left to the caller.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return e.button.which == SDL_TOUCH_MOUSEID;
            PointerDown(0, {e.button.x * _density, e.button.y * _density});
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            PointerMove(0, {e.motion.x * _density, e.motion.y * _density});
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return e.button.which == SDL_TOUCH_MOUSEID;
            PointerUp(0, {e.button.x * _density, e.button.y * _density});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions normalised to the window.
            Vec2 p{e.tfinger.x * static_cast<float>(_width), e.tfinger.y * static_cast<float>(_height)};
            int id = FingerFromSdl(e.tfinger.touchId, e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) PointerDown(id, p);
            else if (e.type == SDL_FINGERMOTION) PointerMove(id, p);
            else {
                PointerUp(id, p);
                _sdlFingers.erase(std::make_pair(e.tfinger.touchId, e.tfinger.fingerId));
            }
            return true;
        }
        default:
            return false;
    }
}

void TouchInput::BeginFrame() {
    _touches.clear();
    // The map runs by finger id, so it is sorted by press number instead: finger 7 pressed before
    // finger 3 comes first.
    std::vector<std::pair<uint64_t, int>> order;
    for (auto& [id, f] : _fingers) order.emplace_back(f.order, id);
    std::sort(order.begin(), order.end());
    for (auto& [ord, id] : order) {
        Finger& f = _fingers[id];
        Touch t{id, TouchPhase::Stationary, f.position};
        if (f.ended && f.began) {
            // Down and up within one frame (a quick tap): report the press now and the
            // release next frame, so no tap is lost.
            t.phase = TouchPhase::Began;
            f.began = false;
            f.down = true;
            f.ended = false;
            f.pendingUp = true;
        } else if (f.began) {
            t.phase = TouchPhase::Began;
            f.began = false;
        } else if (f.ended || f.pendingUp) {
            t.phase = TouchPhase::Ended;
            f.ended = false;
            f.pendingUp = false;
            f.down = false;
        } else if (f.canceled) {
            // A finger pressed and cancelled within one frame was reported as Began first; its
            // flag waits for this branch in the next frame.
            t.phase = TouchPhase::Canceled;
            f.canceled = false;
        } else if (f.down) {
            t.phase = f.moved ? TouchPhase::Moved : TouchPhase::Stationary;
        } else {
            continue;
        }
        // Cleared whatever the phase was, so movement before the Began report does not show up as
        // Moved a frame later.
        f.moved = false;
        _touches.push_back(t);
    }
    // Runs after the reports, so a finger that ended is in this frame's list and gone from the
    // next.
    std::erase_if(_fingers, [](auto& kv) {
        const Finger& f = kv.second;
        return !f.down && !f.began && !f.ended && !f.canceled && !f.pendingUp;
    });
}

}  // namespace engine
