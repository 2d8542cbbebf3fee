#include "engine/app/App.h"

#include "engine/core/BackgroundThread.h"
#include "engine/core/StopSignal.h"
#include "engine/log/Log.h"
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

App::App() = default;

App::~App() {
    // The scene goes first: its components may hold textures of the renderer.
    _scene.Clear();
    _renderer.reset();
    _pads.CloseAll();
    if (_windowRenderer) SDL_DestroyRenderer(_windowRenderer);
    if (_window) SDL_DestroyWindow(_window);
    if (_sdlStarted) {
        IMG_Quit();
        SDL_Quit();
    }
}

bool App::Init(const AppOptions& options) {
    _options = options;
    if (_options.headless) {
        // No display needed: SDL's dummy video driver, drawing into a software surface.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // Touches come as finger events; the synthetic mouse events SDL would add on top
    // would count each finger twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SIGTERM and SIGINT stop the run through the quit handler at any time, also while
    // no events are read (SDL's own handlers would only queue an event).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    InstallStopSignalHandlers();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("app: SDL could not start: ") + SDL_GetError());
        return false;
    }
    _sdlStarted = true;
    IMG_Init(IMG_INIT_PNG);
    // Gamepads only for a window: a run without a display takes the driver's pad
    // lines alone, and scanning the machine's devices would only slow its start.
    _pads.realPads = !_options.headless;
    if (!_options.headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("app: no gamepads (") + SDL_GetError() + ")");

    if (_options.headless) {
        _renderer = Renderer::CreateOffscreen(_options.width, _options.height);
        if (!_renderer) return false;
    } else {
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (_options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   _options.width, _options.height, flags);
        if (!_window) {
            Log::Error(std::string("app: cannot open a window: ") + SDL_GetError());
            return false;
        }
        Uint32 rflags = SDL_RENDERER_ACCELERATED | (_options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        _windowRenderer = SDL_CreateRenderer(_window, -1, rflags);
        if (!_windowRenderer) {
            Log::Warning(std::string("app: no accelerated renderer (") + SDL_GetError() + "), using software");
            _windowRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!_windowRenderer) {
            Log::Error(std::string("app: cannot create a renderer: ") + SDL_GetError());
            return false;
        }
        _renderer = std::make_unique<Renderer>(_windowRenderer);
    }
    if (DrawsOnDemand()) _renderer->SetSettleAtOnce(true);
    UpdateOutputSize();
    _lastCounter = SDL_GetPerformanceCounter();
    return true;
}

// Until a renderer exists, the size asked for in the options stands in.
int App::WidthPx() const { return _renderer ? _renderer->OutputWidth() : _options.width; }
int App::HeightPx() const { return _renderer ? _renderer->OutputHeight() : _options.height; }

// Keeps the camera and the touch input on the same pixel size. It needs the renderer, so Init
// calls it after creating one.
void App::UpdateOutputSize() {
    int w = WidthPx(), h = HeightPx();
    _camera.SetViewport(w, h);
    _input.SetScreenSize(w, h);
    _input.SetPixelDensity(_renderer ? _renderer->PixelDensity() : 1.0f);
}

void App::SetFocus(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    if (!focused) {
        // A finger or key that was down when the app lost focus will never send its up.
        _input.CancelAll();
        _keys.ReleaseAll();
        _pads.ReleaseAll();
        OnFocusLost.Invoke();
    } else {
        OnFocusGained.Invoke();
    }
}

void App::ToggleFullscreen() {
    // A headless app has no window to toggle.
    if (!_window) return;
    // The desktop fullscreen flag contains the bit of plain SDL_WINDOW_FULLSCREEN, so either kind
    // of fullscreen counts and is left by the toggle.
    bool isFull = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(_window, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void App::RequestQuit() {
    _quit = true;
    // Later requests still leave `_quit` set but do not raise OnQuit again. The flag is set before
    // the event, so a handler that calls RequestQuit returns here instead of recursing.
    if (_quitRaised) return;
    _quitRaised = true;
    OnQuit.Invoke();
}

void App::HandleEvent(const SDL_Event& e) {
    if (_input.HandleEvent(e) || _pads.HandleEvent(e)) return;
    _keys.HandleEvent(e);  // text fields still get the key below
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            RequestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetFocus(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetFocus(true);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: SetFocus(false); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
                case SDL_WINDOWEVENT_MINIMIZED: OnMinimized.Invoke(); break;
                case SDL_WINDOWEVENT_RESTORED: OnRestored.Invoke(); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateOutputSize();
                    OnResized.Invoke(WidthPx(), HeightPx());
                    break;
                default: break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
            // Render targets lost their pixels (a phone's GL context came back, D3D).
            if (_renderer) _renderer->Slices().Clear();
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 ||
                (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT) != 0)) {
                ToggleFullscreen();
                return;
            }
            break;
        default:
            break;
    }
    OnRawEvent.Invoke(e);
}

void App::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

void App::DrawFrame() {
    if (!_renderer) return;
    _renderer->Clear(_clearColor);
    _renderer->FitCamera(_camera);
    _renderer->DrawScene(_scene, _camera);
    OnDrawOverlay.Invoke(*_renderer);
    if (!_pendingScreenshot.empty()) {
        if (!engine::SaveScreenshot(_renderer->Native(), _pendingScreenshot)) _screenshotFailed = true;
        _pendingScreenshot.clear();
    }
    _renderer->Present();
    _lastFrameDrawn = true;
}

bool App::Frame() {
    if (!_renderer) return false;
    if (const int signal = PendingStopSignal(); signal && !_quit) {
        Log::Warning("app: stopped by signal " + std::to_string(signal) + "; quitting (the quit handler saves)");
        RequestQuit();
    }
    if (_quit) return false;
    const uint64_t begin = SDL_GetPerformanceCounter();
    NoteFrameCore();  // background threads keep off this core
    PollEvents();
    _input.BeginFrame();
    _keys.BeginFrame();
    _pads.BeginFrame();

    uint64_t now = SDL_GetPerformanceCounter();
    double real = double(now - _lastCounter) / double(SDL_GetPerformanceFrequency());
    _lastCounter = now;
    _clock.fixedDelta = _options.fixedDelta;
    _clock.Advance(real);
    OnTimeAdvanced.Invoke(_clock);

    _routines.Tick(_clock);
    OnUpdate.Invoke(_clock.deltaTime);
    Renderer::Update(_scene, _clock.deltaTime);
    const uint64_t drawBegin = SDL_GetPerformanceCounter();
    if (DrawsOnDemand()) {
        _lastFrameDrawn = false;
        OnUndrawnFrame.Invoke();
    } else {
        DrawFrame();
    }
    const uint64_t drawEnd = SDL_GetPerformanceCounter();
    _scene.FlushDestroyed();
    const double tick = 1.0 / double(SDL_GetPerformanceFrequency());
    _lastCost.drawSeconds = double(drawEnd - drawBegin) * tick;
    _lastCost.updateSeconds = double(SDL_GetPerformanceCounter() - begin) * tick - _lastCost.drawSeconds;
    return !_quit;
}

void App::Run() {
    while (Frame()) {
    }
}

bool App::SaveScreenshot(const std::string& path) {
    if (!_renderer) return false;
    // An offscreen surface still holds the last frame; a window's back buffer is
    // undefined after presenting, so a window saves during the next frame's draw.
    if (_renderer->OffscreenSurface()) {
        if (!_lastFrameDrawn) DrawFrame();
        if (engine::SaveScreenshot(_renderer->Native(), path)) return true;
        _screenshotFailed = true;
        return false;
    }
    _pendingScreenshot = path;
    return true;
}

}  // namespace engine
