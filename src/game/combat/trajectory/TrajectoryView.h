#pragma once
// The aiming arc: a dotted line of _resolution + 1 points (16 by default), one every
// 0.15 s of flight of a body launched from the view's position with the model's
// velocity under the physics world's gravity, so it is exactly the path the thrown
// weapon takes (Rigidbody2D::Launch keeps flights on that arc).
//
// Redrawn when the power or the velocity changes; empty while the power is 0, while
// the fighter holds no weapon and wherever the model is not IsAvailable (only the
// tutorial shows it). Each frame the view follows the fighter's two-hand point.
//
// Template: { "type": "TrajectoryView", "resolution": 15, "step": 0.15 } next to a
// "Line" component (made dotted here if it is not).
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "game/core/View.h"

#include <vector>

namespace engine {
class LineRenderer;
}
class GlobalContext;
class TrajectoryModel;
class TrajectoryController;

class TrajectoryView : public View {
public:
    static constexpr float DEFAULT_TIME_STEP = 0.15f;

    engine::LineRenderer* LineVisual = nullptr;
    int _resolution = 15;
    float TimeStep = DEFAULT_TIME_STEP;

    void OnAttach() override;
    // After View::Initialize(model, controller): subscribes the redraw.
    void OnInitialized() override;
    // When the fighter is activated: follows the hand every frame.
    void Initialize(GlobalContext& globalContext);
    using View::Initialize;
    // Removes the redraw and the per-frame subscriptions.
    void Dispose();
    // Lets go of the model without reaching the time service (the game shutting down):
    // from then on it shows nothing.
    void Detach();

    void OnRedrawLine();
    void RenderArc();
    void Tick(float deltaTime);

    // The arc's points for a launch from origin at velocity under gravity.
    static std::vector<engine::Vec2> ArcPoints(engine::Vec2 origin, engine::Vec2 velocity, engine::Vec2 gravity,
                                               int count, float timeStep);

private:
    bool ShowsNothing() const;
    engine::Vec2 Gravity() const;
    void ClearLine();

    TrajectoryModel* _model = nullptr;
    TrajectoryController* _controller = nullptr;
    GlobalContext* _globalContext = nullptr;
    engine::Subscription _velocity;
    engine::Subscription _force;
    engine::Subscription _tick;
};

// Registers the "TrajectoryView" template component.
void RegisterTrajectoryViewComponent();
