#pragma once
// The end panel's idle animation once it has opened: the banner and the light behind
// it breathe, out of step. It runs on the UI's unscaled time, so it goes on
// whatever the game's time does.
#include "engine/ui/UiBehaviour.h"

#include <string>

namespace engine {
class Transform;
}

class PanelIdleAnimation : public engine::ui::UiBehaviour {
public:
    static constexpr float BREATH_SCALE = 0.025f;
    static constexpr float RAYS_BREATH_SCALE = 0.08f;
    static constexpr float BREATHS_PER_SECOND = 0.5f;

    engine::Transform* Rays = nullptr;
    engine::Transform* Banner = nullptr;

    // Starts the named idle animation from its beginning.
    void Play(const std::string& name);
    // Back to rest: the banner and the light at their size.
    void Stop();
    // The name of the one playing, or "".
    const std::string& Playing() const { return _playing; }
    void Tick(float dt) override;

private:
    std::string _playing;
    float _time = 0.0f;
};
