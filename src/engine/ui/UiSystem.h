#pragma once
// Runs the UI of one scene: routes touches, ticks widgets, draws the canvases, and
// hands key and text events to the focused widget.
//
// Keys and gamepads work the menus (MenuControls, FocusNavigation): the arrow keys,
// the D-pad and the left stick move a visible focus between the buttons, Enter / A
// presses it, and Escape / B / Back goes to the shown BackActions, front-most first.
//
// With an app, Attach() does the wiring:
//   - right after the frame time moves (App::OnTimeAdvanced, after the touches, keys
//     and pads of the frame are built and before the routines run the game's tick),
//     the touches are routed, the keys and pads work the focus and the back action,
//     and every widget ticks with the unscaled frame time;
//   - App::OnDrawOverlay draws the canvases over the scene (App::OnUndrawnFrame:
//     a frame nobody looks at lets the held text changes through, see FrameUndrawn);
//   - App::OnRawEvent brings key, text and wheel events;
//   - App::OnResized resizes the root canvases.
// Without an app (tests, tools) call Update, Draw and HandleRawEvent yourself (and
// SetControls for keys and pads).
// The system must not outlive the app it is attached to (or call Detach first), and
// must go before the renderer: its text renderer may hold the renderer's textures.
#include "engine/events/Event.h"
#include "engine/input/Touch.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/MenuControls.h"
#include "engine/ui/UiInput.h"

#include <functional>
#include <memory>
#include <vector>

union SDL_Event;

namespace engine {
class App;
class FrameClock;
class GamepadInput;
class KeyboardInput;
class Renderer;
class Scene;
}  // namespace engine

namespace engine::ui {

class TextFeed;
class TextRenderer;
class WorkBudget;

class UiSystem {
public:
    explicit UiSystem(Scene& scene);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void Attach(App& app);
    void Detach();

    // Output size for the root canvases (Attach keeps it up to date).
    void SetScreenSize(int widthPx, int heightPx);
    // The keyboard and the pads the menus read (Attach sets the app's); null: none.
    void SetControls(const KeyboardInput* keys, const GamepadInput* pads);
    // Routes this frame's touches, works the focus and the back action with the
    // keys and pads, then ticks every active widget.
    void Update(const std::vector<Touch>& touches, float unscaledDt);
    void Draw(Renderer& renderer);
    // A frame went undrawn: no text was on screen, so a change a watched feed holds
    // has nothing to wait for and goes through, as it would once the texts drawn
    // were ready.
    void FrameUndrawn();
    void HandleRawEvent(const SDL_Event& e);

    UiInput& Input() { return _input; }
    const UiInput& Input() const { return _input; }
    MenuControls& Controls() { return _controls; }
    FocusNavigation& Navigation() { return _navigation; }
    const FocusNavigation& Navigation() const { return _navigation; }
    Scene& GetScene() const { return _scene; }

    // Text drawing for Text widgets on this renderer (made on first use; a different
    // renderer gets a new one). SetTextRenderer replaces it (a test double, the plain one).
    TextRenderer& Text(Renderer& renderer);
    void SetTextRenderer(std::unique_ptr<TextRenderer> text, Renderer& renderer);

    // After each frame's drawing, the stale texts of a watched feed that were not
    // drawn (hidden, off screen) are refreshed within the frame's work budget, and
    // with what is left the texts on screen are prepared for a change the feed
    // anticipates; neither in a frame that already refilled texts of that feed on
    // screen. Then a change the feed holds goes through once the texts drawn are
    // ready in it (TextFeed::Settle). A feed that goes away is forgotten.
    void Watch(const std::shared_ptr<TextFeed>& feed);
    // The budget each frame gets (default: kRefreshMilliseconds of time).
    void SetRefreshBudget(std::function<std::unique_ptr<WorkBudget>()> makeBudget);
    static constexpr double kRefreshMilliseconds = 3.0;

private:
    void SizeCanvases(int w, int h);

    Scene& _scene;
    UiInput _input;
    MenuControls _controls;
    FocusNavigation _navigation;
    const KeyboardInput* _keys = nullptr;
    const GamepadInput* _pads = nullptr;
    int _width = 0, _height = 0;
    float _density = 1.0f;
    App* _app = nullptr;
    Subscription _onTime;
    Subscription _onDraw;
    Subscription _onUndrawn;
    Subscription _onRaw;
    Subscription _onResize;
    Subscription _onFocusLost;
    std::vector<UiBehaviour*> _widgets;
    void RefreshHiddenTexts(Renderer& renderer);
    void RefreshFeed(TextFeed& feed, WorkBudget* budget, Renderer& renderer);

    std::unique_ptr<TextRenderer> _text;
    Renderer* _textFor = nullptr;
    std::vector<std::weak_ptr<TextFeed>> _feeds;
    std::function<std::unique_ptr<WorkBudget>()> _makeBudget;
};

}  // namespace engine::ui
