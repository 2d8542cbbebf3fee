#pragma once
// The application: SDL start-up, a window (or an offscreen target without a display),
// the frame loop and the lifecycle events. The game subscribes to the events; the
// app never calls into the game.
//
// One frame, in order:
//   1. SDL events: lifecycle, resize, fullscreen toggle (F11 / Alt+Enter), pointer,
//      keyboard and gamepad input (pads are opened as they are plugged in)
//   2. touches, keys and pad buttons of this frame are built (BeginFrame)
//   3. frame time advances (fixed delta in the driver, else the real frame time);
//      OnTimeAdvanced lets clocks that follow the frames (the driver's) move first
//   4. routines resume (the game's per-frame tick is one of them)
//   5. OnUpdate(scaled delta): engine systems that move things (physics, effects)
//   6. drawing: scene by sorting order, then OnDrawOverlay (UI), then present;
//      with drawOnDemand, skipped (OnUndrawnFrame instead) until something looks
//   7. objects destroyed during the frame are freed
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/input/GamepadInput.h"
#include "engine/input/KeyboardInput.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/time/FrameClock.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

// What the last frame cost on the main thread, split where the drawing begins.
struct FrameCost {
    double updateSeconds = 0;  // events, input, clock, routines, OnUpdate, effects, frees
    double drawSeconds = 0;    // the scene, the UI overlay, present
};

struct AppOptions {
    bool headless = false;
    int width = 1560;  // about 2.17 : 1, a common phone landscape shape
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Anvil Arc";
    // Every frame advances by exactly this many seconds; unset: real frame time.
    std::optional<double> fixedDelta;
    // Offscreen only: frames are not drawn unless something looks at them (a
    // screenshot draws the state of the last frame first). Nothing the game decides
    // may depend on drawing, so a run plays the same either way, much faster.
    bool drawOnDemand = false;
};

class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Starts SDL and opens the window or the offscreen target. Logs and returns
    // false when that is impossible (no display, no renderer).
    bool Init(const AppOptions& options);

    // Runs one frame; false once a quit was requested (then no frame runs). A SIGTERM
    // or SIGINT requests the quit.
    bool Frame();
    // Runs frames until a quit is requested.
    void Run();
    const FrameCost& LastFrameCost() const { return _lastCost; }
    // Raises OnQuit once (the game saves there) and ends the loop after this frame.
    void RequestQuit();
    bool QuitRequested() const { return _quit; }

    // Lifecycle as the driver injects it (and as SDL window events deliver it).
    void SetFocus(bool focused);
    void ToggleFullscreen();

    bool Headless() const { return _options.headless; }
    Scene& GetScene() { return _scene; }
    Camera& MainCamera() { return _camera; }
    Renderer& GetRenderer() { return *_renderer; }
    TouchInput& Input() { return _input; }
    KeyboardInput& Keys() { return _keys; }
    GamepadInput& Pads() { return _pads; }
    FrameClock& Clock() { return _clock; }
    RoutineScheduler& Routines() { return _routines; }
    int WidthPx() const;
    int HeightPx() const;

    void SetClearColor(Color c) { _clearColor = c; }
    // Writes the last frame as a PNG (a window: the next drawn frame, so false only
    // says that it failed at once; ScreenshotFailed tells the rest). With
    // drawOnDemand the last frame is drawn for it, unless it already was.
    bool SaveScreenshot(const std::string& path);
    // True once any screenshot of this run could not be written (logged).
    bool ScreenshotFailed() const { return _screenshotFailed; }
    // Draws the state the last frame left, without advancing anything.
    void DrawFrame();
    bool DrawsOnDemand() const { return _options.drawOnDemand && _renderer && _renderer->OffscreenSurface(); }

    Event<> OnFocusLost;
    Event<> OnFocusGained;
    Event<> OnMinimized;
    Event<> OnRestored;
    Event<> OnQuit;
    Event<int, int> OnResized;         // new output size in pixels
    Event<const FrameClock&> OnTimeAdvanced;  // right after the frame time moved, before routines
    Event<float> OnUpdate;             // scaled delta time
    Event<Renderer&> OnDrawOverlay;    // screen-space drawing after the scene
    Event<> OnUndrawnFrame;            // a frame that nothing looked at went undrawn
    Event<const SDL_Event&> OnRawEvent;  // text input and keys for the UI

private:
    void PollEvents();
    void HandleEvent(const SDL_Event& e);
    void UpdateOutputSize();

    AppOptions _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _windowRenderer = nullptr;
    std::unique_ptr<Renderer> _renderer;
    Scene _scene;
    Camera _camera;
    TouchInput _input;
    KeyboardInput _keys;
    GamepadInput _pads;
    FrameClock _clock;
    RoutineScheduler _routines;
    Color _clearColor{40, 44, 52, 255};
    uint64_t _lastCounter = 0;
    FrameCost _lastCost;
    bool _sdlStarted = false;
    bool _quit = false;
    bool _quitRaised = false;
    bool _focused = true;
    bool _lastFrameDrawn = false;
    std::string _pendingScreenshot;
    bool _screenshotFailed = false;
};

}  // namespace engine
