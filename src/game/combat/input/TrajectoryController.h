#pragma once
// Turns one fighter's touches into an aim, every frame:
//   - a press (with a weapon in hand) fixes the reference point and starts the swing;
//   - while the finger is held on the pull side of the press point (left of it, or
//     right of it for a model with InvertedAxisX) the power grows with the time spent
//     there, never with the drag distance, and never goes down while aiming;
//   - the drag direction from the press point sets the angle: atan2(-dy, |dx|) in
//     degrees, so pulling down aims up on either side of the press point.
// The release and the throw belong to the fighter.
//
// In the tutorial the battle-state checks are skipped, power only charges left of
// the press point, and while the step is SwingOnly the angle is fixed at 20 degrees.
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "game/core/Controller.h"


class GlobalContext;
class TrajectoryModel;
class TrajectoryView;

class TrajectoryController : public Controller {
public:
    static constexpr float TUTORIAL_SWING_ANGLE = 20.0f;

    TrajectoryController(TrajectoryModel& model, GlobalContext& globalContext);
    TrajectoryController(const TrajectoryController&) = delete;
    TrajectoryController& operator=(const TrajectoryController&) = delete;

    // Keeps the view when it is a TrajectoryView.
    void AddView(IView* view) override;
    // Removes the tick and both model subscriptions.
    void Dispose();
    // Ends an aim from outside: the fighter is no longer pressed, the model resets.
    void ResetInput();
    // Velocity = (cos angle, sin angle) * force.
    void OnChangeVelocity();
    // The power gained in one frame of deltaTime (the second argument is unused):
    // ForceMax / (L * 0.01 + W) * FORCE_ACCELERATION_MULTIPLIER * deltaTime * B, with L
    // the held weapon's inventory level (1 without a record), W 0.35 for a weight up
    // to 1 and 0.35 + (weight - 1) * 0.15 above, B the Berserk multiplier (0 counts as 1).
    float CalculateForceAddPerTick(float deltaTime, bool isPositive = true) const;

    void Tick(float deltaTime);
    void OnTickTutorial(float deltaTime);

    // The arc view, or nullptr once it is gone.
    TrajectoryView* View() const;
    bool IsBlocked() const { return _isBlocked; }

private:
    // Steps shared by both ticks: weapon check, press, hold. Returns the finger
    // position when the aim goes on this frame.
    bool BeginAimFrame(engine::Vec2& position);
    void ApplyDragAngle(engine::Vec2 position);

    TrajectoryModel* _model;
    engine::Handle<TrajectoryView> _view;
    GlobalContext& _globalContext;
    float _XLimit = 0.0f;
    engine::Vec2 _lastMousePos{};
    bool _isBlocked = false;

    // They end with the controller: one dropped without Dispose() (the game shutting
    // down) leaves nothing that can call into it.
    engine::Subscription _tick;
    engine::Subscription _force;
    engine::Subscription _angle;
};
