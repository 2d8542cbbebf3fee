#pragma once
// Named open / close animations for a panel: a scale pop, a fade, or a slide in from
// a screen edge, each with a duration. Play("open", onEnd) shows the panel (an
// inactive panel is activated) and animates it in; a closing clip animates it out
// and, with hideOnEnd (the default for closing clips), deactivates the panel at the
// end. onEnd is called once, when the clip has run its duration; playing another
// clip first cancels the running one without calling its onEnd.
//
// Time is the UI's unscaled frame time, so pause menus animate while the game is
// stopped. Alpha goes through the panel's CanvasGroup (added when missing), which
// also keeps the panel from taking presses while it animates.
#include "engine/events/Event.h"
#include "engine/ui/UiBehaviour.h"

#include <functional>
#include <map>
#include <string>

namespace engine::ui {

enum class PanelEffect { ScalePop, Fade, SlideFromLeft, SlideFromRight, SlideFromTop, SlideFromBottom };

struct PanelClip {
    PanelEffect effect = PanelEffect::ScalePop;
    float duration = 0.25f;
    bool closing = false;
    bool hideOnEnd = false;
};

class PanelAnimator : public UiBehaviour {
public:
    static constexpr const char* kTypeName = "PanelAnimator";

    PanelAnimator();

    // "open": a scale pop in; "close": a scale pop out that hides the panel.
    std::map<std::string, PanelClip, std::less<>> clips;
    Event<const std::string&> OnFinished;

    // False (logged) when there is no clip by that name.
    bool Play(std::string_view name, std::function<void()> onEnd = {});
    // Stops where it is and puts the panel back to its resting look; onEnd is not called.
    void Stop();
    bool IsPlaying() const { return !_playing.empty(); }
    const std::string& Playing() const { return _playing; }

    void Tick(float dt) override;
    void OnActiveChanged(bool active) override;

private:
    void Apply(float t);
    void Restore();
    void Finish();

    std::string _playing;
    PanelClip _clip;
    float _elapsed = 0;
    std::function<void()> _onEnd;
    Vec2 _basePosition{};
    Vec2 _baseScale{1, 1};
    Vec2 _slide{};
};

// Easing used by the clips, exposed for tests and for game-made tweens.
float EaseOutBack(float t);
float EaseInBack(float t);
float EaseOutCubic(float t);
float EaseInCubic(float t);

}  // namespace engine::ui
