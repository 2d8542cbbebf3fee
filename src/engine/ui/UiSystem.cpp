#include "engine/ui/UiSystem.h"

#include "engine/app/App.h"
#include "engine/input/Key.h"
#include "engine/ui/BackAction.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextFeed.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/WorkBudget.h"

#include <SDL.h>

namespace engine::ui {

UiSystem::UiSystem(Scene& scene) : _scene(scene), _input(scene) {}

UiSystem::~UiSystem() { Detach(); }

void UiSystem::Attach(App& app) {
    Detach();
    _app = &app;
    SetControls(&app.Keys(), &app.Pads());
    SetScreenSize(app.WidthPx(), app.HeightPx());
    _density = app.GetRenderer().PixelDensity();
    _onTime = app.OnTimeAdvanced.Subscribe(
        [this](const FrameClock& clock) { Update(_app->Input().Touches(), float(clock.unscaledDeltaTime)); });
    _onDraw = app.OnDrawOverlay.Subscribe([this](Renderer& r) { Draw(r); });
    _onUndrawn = app.OnUndrawnFrame.Subscribe([this] { FrameUndrawn(); });
    _onRaw = app.OnRawEvent.Subscribe([this](const SDL_Event& e) { HandleRawEvent(e); });
    _onResize = app.OnResized.Subscribe([this](int w, int h) {
        _density = _app->GetRenderer().PixelDensity();
        SetScreenSize(w, h);
    });
    // A finger that was down when the app lost focus will never come up.
    _onFocusLost = app.OnFocusLost.Subscribe([this] { _input.CancelAll(); });
}

void UiSystem::Detach() {
    _onTime.Reset();
    _onDraw.Reset();
    _onUndrawn.Reset();
    _onRaw.Reset();
    _onResize.Reset();
    _onFocusLost.Reset();
    if (_app) SetControls(nullptr, nullptr);
    _app = nullptr;
}

void UiSystem::SetControls(const KeyboardInput* keys, const GamepadInput* pads) {
    _keys = keys;
    _pads = pads;
}

void UiSystem::SetScreenSize(int widthPx, int heightPx) {
    _width = widthPx;
    _height = heightPx;
    SizeCanvases(widthPx, heightPx);
}

void UiSystem::SizeCanvases(int w, int h) {
    if (w <= 0 || h <= 0) return;
    for (const auto& pass : CollectCanvases(_scene))
        if (pass.canvas->IsRoot()) pass.canvas->SetScreenSize(w, h);
}

void UiSystem::Update(const std::vector<Touch>& touches, float unscaledDt) {
    SizeCanvases(_width, _height);  // canvases made since the last resize
    _input.Route(touches);
    // A finger or the mouse at work: the focus frame waits for the next key.
    for (const Touch& t : touches)
        if (t.phase == TouchPhase::Began) _navigation.Hide();
    const MenuCommands commands = _controls.Read(_keys, _pads, unscaledDt);
    _navigation.Update(_scene, commands, _input);
    CollectWidgets(CollectCanvases(_scene), _widgets);
    if (commands.back) DispatchBack(_widgets);
    // Ticked from a list: a tick may add or destroy objects, and destroyed ones are
    // only freed at the end of the frame. Widgets a tick has hidden are skipped.
    for (UiBehaviour* w : _widgets)
        if (w->Usable()) w->Tick(unscaledDt);
    _widgets.clear();
}

void UiSystem::Draw(Renderer& renderer) {
    SizeCanvases(renderer.OutputWidth(), renderer.OutputHeight());
    UiPainter painter(renderer);
    painter.SetText(&Text(renderer));
    for (const auto& weak : _feeds)
        if (std::shared_ptr<TextFeed> feed = weak.lock()) feed->NextFrame();
    DrawPasses(CollectCanvases(_scene), painter);
    SDL_RenderSetClipRect(renderer.Native(), nullptr);
    _navigation.Draw(painter);
    RefreshHiddenTexts(renderer);
}

void UiSystem::FrameUndrawn() {
    std::erase_if(_feeds, [](const std::weak_ptr<TextFeed>& f) { return f.expired(); });
    for (const auto& weak : _feeds) {
        std::shared_ptr<TextFeed> feed = weak.lock();
        feed->NextFrame();
        feed->Settle();
    }
}

void UiSystem::Watch(const std::shared_ptr<TextFeed>& feed) {
    if (!feed) return;
    for (const auto& f : _feeds)
        if (f.lock() == feed) return;
    _feeds.push_back(feed);
}

void UiSystem::SetRefreshBudget(std::function<std::unique_ptr<WorkBudget>()> makeBudget) {
    _makeBudget = std::move(makeBudget);
}

void UiSystem::RefreshHiddenTexts(Renderer& renderer) {
    std::erase_if(_feeds, [](const std::weak_ptr<TextFeed>& f) { return f.expired(); });
    if (_feeds.empty()) return;
    std::unique_ptr<WorkBudget> budget =
        _makeBudget ? _makeBudget() : std::make_unique<TimeBudget>(kRefreshMilliseconds);
    for (const auto& weak : _feeds) {
        std::shared_ptr<TextFeed> feed = weak.lock();
        RefreshFeed(*feed, budget.get(), renderer);
        feed->Settle();
    }
}

void UiSystem::RefreshFeed(TextFeed& feed, WorkBudget* budget, Renderer& renderer) {
    // Texts that were drawn refilled on the way: this frame has paid for them.
    if (feed.TakeDrawRefills() > 0 || !budget) return;
    // Texts another thread prepared first: their textures are made here, and what
    // is prepared next may find them ready.
    while (budget->Allows() && Text(renderer).TakePrepared()) budget->Spend();
    feed.RefreshStale(*budget, &Text(renderer));
    feed.PrepareAhead(*budget, Text(renderer));
}

void UiSystem::HandleRawEvent(const SDL_Event& e) {
    if (e.type == SDL_MOUSEWHEEL) {
        // Wheel events carry the pointer in window points (SDL 2.26+); UI works in pixels, y up.
        Vec2 p{float(e.wheel.mouseX) * _density, float(_height) - float(e.wheel.mouseY) * _density};
        float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        _input.DeliverScroll(p, {e.wheel.preciseX * dir, e.wheel.preciseY * dir});
        return;
    }
    if (e.type != SDL_TEXTINPUT && e.type != SDL_TEXTEDITING && e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return;
    // A key pressed into a field being typed in is the field's alone.
    const UiBehaviour* focused = _input.Focused();
    const bool typing = focused && focused->CapturesKeys();
    if (_input.DeliverKeyEvent(e) && typing && e.type == SDL_KEYDOWN && e.key.repeat == 0)
        if (std::optional<Key> key = KeyFromSdl(e.key.keysym.sym)) _controls.Swallow(*key);
}

TextRenderer& UiSystem::Text(Renderer& renderer) {
    if (!_text || _textFor != &renderer) {
        _text = MakeTextRenderer(renderer);
        _textFor = &renderer;
    }
    return *_text;
}

void UiSystem::SetTextRenderer(std::unique_ptr<TextRenderer> text, Renderer& renderer) {
    _text = std::move(text);
    _textFor = &renderer;
}

}  // namespace engine::ui
