/*
 * Animates a panel by writing its scale, anchored position and group alpha from a resting pose
 * saved when a clip starts. Play saves the pose and works out the slide distance, Tick advances
 * the time and passes a 0..1 progress to Apply, and Finish restores the pose before it hides the
 * panel and notifies. A non-empty clip name is what marks an animation as running, so Restore,
 * which clears it, also ends the clip.
 */
#include "engine/ui/PanelAnimator.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

// Starts at 0, peaks at about 1.1 near t = 0.58 and settles at 1, which gives the pop its
// overshoot.
float EaseOutBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}
// Dips to about -0.1 near t = 0.42 before it climbs to 1, so a closing panel swells slightly
// before it shrinks.
float EaseInBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    return c3 * t * t * t - c1 * t * t;
}
float EaseOutCubic(float t) {
    float u = 1 - t;
    return 1 - u * u * u;
}
float EaseInCubic(float t) { return t * t * t; }

PanelAnimator::PanelAnimator() {
    clips["open"] = {PanelEffect::ScalePop, 0.25f, false, false};
    clips["close"] = {PanelEffect::ScalePop, 0.18f, true, true};
}

bool PanelAnimator::Play(std::string_view name, std::function<void()> onEnd) {
    auto it = clips.find(name);
    if (it == clips.end()) {
        Log::Error("PanelAnimator on '" + Owner().Name() + "': no clip '" + std::string(name) + "'");
        return false;
    }
    // The pose must be back at rest before it is saved below, or a clip interrupted halfway would
    // make its half-scaled look the new resting pose.
    if (IsPlaying()) Restore();
    // A copy, so editing the clips map while this one runs does not affect it.
    _clip = it->second;
    if (_clip.closing && !Owner().ActiveSelf()) {
        // Nothing shown to close.
        _playing.clear();
        if (onEnd) onEnd();
        OnFinished.Invoke(std::string(name));
        return true;
    }
    _playing = std::string(name);
    _onEnd = std::move(onEnd);
    _elapsed = 0;
    _basePosition = GetRect().anchoredPosition;
    _baseScale = Owner().GetTransform().localScale;
    _slide = {};
    if (!Owner().ActiveSelf()) Owner().SetActive(true);

    // Measured while the panel is at rest, before Apply moves it. The pixel distance is divided by
    // the parent's scale because anchoredPosition is in parent units: a right edge at 400 pixels,
    // a screen edge at 0 and a scale of 2 give a slide of -200.
    if (_clip.effect != PanelEffect::ScalePop && _clip.effect != PanelEffect::Fade) {
        // Far enough to put the panel just past the canvas edge it comes from.
        Rect r = GetRect().ScreenRect();
        Canvas* canvas = CanvasOf(Owner());
        Rect screen = canvas ? canvas->RootCanvas().ScreenFrame().Screen() : r;
        UiFrame parent = GetRect().ParentFrame();
        float sx = std::abs(parent.scale.x) > 1e-6f ? parent.scale.x : 1.0f;
        float sy = std::abs(parent.scale.y) > 1e-6f ? parent.scale.y : 1.0f;
        switch (_clip.effect) {
            case PanelEffect::SlideFromLeft: _slide = {-(r.x + r.w - screen.x) / sx, 0}; break;
            case PanelEffect::SlideFromRight: _slide = {(screen.x + screen.w - r.x) / sx, 0}; break;
            case PanelEffect::SlideFromBottom: _slide = {0, -(r.y + r.h - screen.y) / sy}; break;
            case PanelEffect::SlideFromTop: _slide = {0, (screen.y + screen.h - r.y) / sy}; break;
            default: break;
        }
    }
    // Finishes inside Play, so onEnd runs before Play returns; this also keeps Tick from dividing
    // by zero.
    if (_clip.duration <= 0) {
        Finish();
        return true;
    }
    Apply(0);
    return true;
}

void PanelAnimator::Apply(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    CanvasGroup* group = Owner().GetComponent<CanvasGroup>();
    if (!group) group = Owner().AddComponent<CanvasGroup>();
    group->interactable = false;  // no presses on a moving panel
    float shown = _clip.closing ? 1 - t : t;  // 0 hidden .. 1 at rest
    Vec2& scale = Owner().GetTransform().localScale;
    // Each frame starts again from the saved pose, so rounding does not build up and an effect
    // sets just what it changes.
    scale = _baseScale;
    GetRect().anchoredPosition = _basePosition;
    group->alpha = 1;
    switch (_clip.effect) {
        case PanelEffect::ScalePop: {
            // Opening goes from 0.6 of the resting scale to about 1.04 and back to 1; closing runs
            // from 1 through about 1.04 down to 0.6.
            float s = _clip.closing ? 1 - 0.4f * EaseInBack(t) : 0.6f + 0.4f * EaseOutBack(t);
            scale = {_baseScale.x * s, _baseScale.y * s};
            // Opening reaches full alpha at t = 0.4, well before the scale settles.
            group->alpha = std::clamp(_clip.closing ? 1 - t : t * 2.5f, 0.0f, 1.0f);
            break;
        }
        case PanelEffect::Fade: group->alpha = shown; break;
        default: {
            // The share of the slide still applied: halfway through, it is 0.125 for opening and
            // closing alike, as both move slowly near rest.
            float away = _clip.closing ? EaseInCubic(t) : 1 - EaseOutCubic(t);
            GetRect().anchoredPosition = _basePosition + _slide * away;
            break;
        }
    }
}

void PanelAnimator::Restore() {
    Owner().GetTransform().localScale = _baseScale;
    GetRect().anchoredPosition = _basePosition;
    if (auto* group = Owner().GetComponent<CanvasGroup>()) {
        group->alpha = 1;
        group->interactable = true;
    }
    _playing.clear();
}

void PanelAnimator::Finish() {
    // Name, clip and callback are taken out first, because Restore clears the name and the
    // callback may call Play again. With the name already empty, the SetActive(false) below is not
    // mistaken for an interruption in OnActiveChanged.
    std::string name = _playing;
    PanelClip clip = _clip;
    std::function<void()> onEnd = std::move(_onEnd);
    _onEnd = nullptr;
    Restore();
    if (clip.closing && clip.hideOnEnd) Owner().SetActive(false);
    if (onEnd) onEnd();
    OnFinished.Invoke(name);
}

void PanelAnimator::Tick(float dt) {
    if (!IsPlaying()) return;
    _elapsed += std::max(dt, 0.0f);
    if (_elapsed >= _clip.duration) {
        Finish();
        return;
    }
    Apply(_elapsed / _clip.duration);
}

void PanelAnimator::OnActiveChanged(bool active) {
    // Hidden mid-clip (its screen closed): rest, without the callback.
    if (!active && IsPlaying()) {
        _onEnd = nullptr;
        Restore();
    }
}

}  // namespace engine::ui
