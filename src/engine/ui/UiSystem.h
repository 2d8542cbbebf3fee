#pragma once
// Runs the UI of one scene: routes touches, ticks widgets, draws the canvases, and
// hands key and text events to the focused widget.
//
// With an app, Attach() does the wiring:
//   - right after the frame time moves (App::OnTimeAdvanced, after the touches of
//     the frame are built and before the routines run the game's tick), the touches
//     are routed and every widget ticks with the unscaled frame time;
//   - App::OnDrawOverlay draws the canvases over the scene;
//   - App::OnRawEvent brings key, text and wheel events;
//   - App::OnResized resizes the root canvases.
// Without an app (tests, tools) call Update, Draw and HandleRawEvent yourself.
// The system must not outlive the app it is attached to (or call Detach first), and
// must go before the renderer: its text renderer may hold the renderer's textures.
#include "engine/events/Event.h"
#include "engine/input/Touch.h"
#include "engine/ui/UiInput.h"

#include <functional>
#include <memory>
#include <vector>

union SDL_Event;

namespace engine {
class App;
class FrameClock;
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
    // Routes this frame's touches, then ticks every active widget.
    void Update(const std::vector<Touch>& touches, float unscaledDt);
    void Draw(Renderer& renderer);
    void HandleRawEvent(const SDL_Event& e);

    UiInput& Input() { return _input; }
    const UiInput& Input() const { return _input; }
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
    int _width = 0, _height = 0;
    float _density = 1.0f;
    App* _app = nullptr;
    Subscription _onTime;
    Subscription _onDraw;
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
