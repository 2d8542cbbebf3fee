#pragma once
// The keyboard / gamepad focus: one button at a time, shown by a highlight frame
// once a key or a pad is used (a finger or the mouse hides it again; the next key
// shows it where it was, without moving it).
//
// Steps go by geometry: to a button whose centre lies that way, those in line with
// the focused one first (overlapping it across the step), then the smallest gap
// that way counting a sideways gap double, then the least offset to the side;
// first within the focused button's screen (FocusScope), then among all. Buttons are those that can be pressed now (Pressable.h), and the
// rows of an uncovered scroll view scrolled out of view, which the view scrolls in
// when the focus lands on them. A slider focused takes the steps along it for its
// value; Enter / A works the focused button as a click (an input field starts
// being typed into).
//
// Kept sensible as screens come and go: when the front-most screen changes, the
// focus moves into it (to where it was on that screen, else its first button in
// reading order that is not its close button); when the focused button goes (its panel closed), it returns to
// where it was on the screen now in front.
#include "engine/core/Math.h"
#include "engine/scene/Handle.h"
#include "engine/ui/MenuControls.h"
#include "engine/ui/UiBehaviour.h"

#include <vector>

namespace engine {
class Scene;
}

namespace engine::ui {

class FocusScope;
class Selectable;
class UiInput;
class UiPainter;

class FocusNavigation {
public:
    // The frame: a bright band with a dark edge, so it shows on light and dark art
    // (sizes in canvas units, around the button's rect).
    Color frameColor{255, 208, 64, 255};
    Color edgeColor{36, 24, 10, 230};
    float frameWidth = 5.0f;
    float edgeWidth = 1.5f;
    float framePadding = 3.0f;

    Selectable* Focused() const { return _focus.Reachable(); }
    // Whether the frame is drawn.
    bool Shown() const { return _shown && Focused(); }
    void Hide() { _shown = false; }
    // Puts the focus on a widget (nullptr: none) and remembers it for its screen.
    void SetFocus(Selectable* widget);

    // Once per frame, after the touches were routed.
    void Update(const Scene& scene, const MenuCommands& commands, UiInput& input);
    void Draw(UiPainter& painter) const;

private:
    struct Candidate {
        Selectable* widget = nullptr;
        Rect screen{};  // its whole rect, also where a mask cuts it
        FocusScope* scope = nullptr;
        bool pressable = false;  // else a row scrolled out of view
    };
    static std::vector<Candidate> Candidates(const Scene& scene);
    static const Candidate* Find(const std::vector<Candidate>& all, const Selectable* widget);
    static Selectable* Enter(const FocusScope* front, const std::vector<Candidate>& all);
    static Selectable* Step(const Candidate& from, MoveDirection d, const std::vector<Candidate>& all);
    // Whether the front-most screen is another one than last frame (and remembers it).
    bool FrontChanged(const FocusScope* front);
    void Focus(Selectable* widget, UiInput& input);

    Handle<Selectable> _focus;
    bool _shown = false;
    Handle<const FocusScope> _front;
};

}  // namespace engine::ui
