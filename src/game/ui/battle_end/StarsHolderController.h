#pragma once
// The stars of the end panel: up to three stars that land one after the other, each
// with its sparkle and its sound (AudioConfig.Stars[i] for the (i + 1)-th), or stand at
// once (a lost level shows the stars it had).
//
// A star lands in 20 steps of STEP_SECONDS of game time: it grows past its size in
// the first 14 and settles in the last 6, then stands at scale 1.
#include "engine/routines/ScopedRoutine.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class GlobalContext;

class StarsHolderController : public engine::Component {
public:
    static constexpr double STEP_SECONDS = 0.025;
    static constexpr int GROW_STEPS = 14;
    static constexpr int STEPS = 20;
    static constexpr float GROW_AMOUNT = 0.0933333f;
    static constexpr float SETTLE_AMOUNT = 0.0666667f;

    std::vector<engine::Transform*> starsImages;
    std::vector<engine::GameObject*> starsParticles;

    void Install(GlobalContext& globalContext) { _globalContext = &globalContext; }

    // Lands the first starsCount stars in turn (only while the holder is shown).
    void PlayStarsAnimation(int starsCount);
    void SetStarsInstantly(int starsCount);
    // Stops a landing; every star at scale 0, every sparkle hidden.
    void ResetAll();
    // Stars standing at their place: set at once, or landed to the end.
    int StarsLanded() const { return _landed; }
    bool IsPlaying() const { return _landing.IsRunning(); }

private:
    engine::Routine Land(int starsCount);
    int Count() const;

    GlobalContext* _globalContext = nullptr;
    int _landed = 0;
    engine::ScopedRoutine _landing;
};
