#pragma once
// The per-frame view of a set of buttons (keys, gamepad buttons), built like the
// touches: presses and releases collect between frames, and each frame reports at
// most one change per button, in the order they happened. A tap that went down and
// up between two frames is held in one frame and released in the next, so no tap
// is lost and a press never shares its frame with its own release.
#include <deque>
#include <map>

namespace engine {

template <class ButtonT>
class ButtonStates {
public:
    // A press while the button is already down (a key's auto-repeat) changes nothing.
    void Press(ButtonT b) {
        State& s = _states[b];
        if (s.latest) return;
        s.latest = true;
        s.changes.push_back(true);
    }
    void Release(ButtonT b) {
        auto it = _states.find(b);
        if (it == _states.end() || !it->second.latest) return;
        it->second.latest = false;
        it->second.changes.push_back(false);
    }
    // Lets go of every button (focus lost: their releases will never come).
    void ReleaseAll() {
        for (auto& [b, s] : _states) Release(b);
    }

    // Call once per frame, before anything reads the buttons.
    void BeginFrame() {
        for (auto& [b, s] : _states) {
            s.wentDown = s.wentUp = false;
            if (s.changes.empty()) continue;
            const bool down = s.changes.front();
            s.changes.pop_front();
            s.held = down;
            (down ? s.wentDown : s.wentUp) = true;
        }
    }

    bool Held(ButtonT b) const { return Get(b).held; }
    bool WentDown(ButtonT b) const { return Get(b).wentDown; }
    bool WentUp(ButtonT b) const { return Get(b).wentUp; }
    bool AnyWentDown() const {
        for (const auto& [b, s] : _states)
            if (s.wentDown) return true;
        return false;
    }

private:
    struct State {
        bool latest = false;      // down after every change received so far
        std::deque<bool> changes; // not reported yet: true a press, false a release
        bool held = false, wentDown = false, wentUp = false;  // this frame
    };
    const State& Get(ButtonT b) const {
        static const State none;
        auto it = _states.find(b);
        return it == _states.end() ? none : it->second;
    }
    std::map<ButtonT, State> _states;
};

}  // namespace engine
