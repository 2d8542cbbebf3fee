#pragma once
// The camera and the backdrop slide between their default places and the places of
// one menu state (the inventory, the PvP menu) over 0.5 s of game time: towards the
// state's places while that state is current, back otherwise.
#include "engine/events/Event.h"
#include "game/config/Vector3.h"
#include "game/ui/State.h"


class GlobalContext;
class StateMachine;

struct GlidePlaces {
    Vector3 CameraDefault;
    Vector3 CameraInState;
    Vector3 BackdropDefault;
    Vector3 BackdropInState;
};

class CameraGlide {
public:
    CameraGlide(GlobalContext& globalContext, StateMachine& machine, State ownState, GlidePlaces places);
    ~CameraGlide();
    CameraGlide(const CameraGlide&) = delete;
    CameraGlide& operator=(const CameraGlide&) = delete;

    // From the start: progress 0, moving on the per-frame tick.
    void Start();
    // Camera and backdrop at their default places at once; a running glide stops.
    void JumpToDefault();
    bool IsRunning() const { return _running; }
    float Progress() const { return _progress; }
    const GlidePlaces& Places() const { return _places; }

    // One frame of `deltaTime` game seconds (called by the per-frame tick).
    void Tick(float deltaTime);

private:
    void Stop();
    void Place(const Vector3& camera, const Vector3& backdrop);

    GlobalContext& _globalContext;
    StateMachine& _machine;
    State _ownState;
    GlidePlaces _places;
    float _progress = 0.0f;
    bool _running = false;
    // At shutdown the time service may go before or after the glide.
    engine::Subscription _tick;
};

// The integer quotient of the screen's width by its height (2 for 2340 x 1080); 0
// before the camera has a viewport.
int ScreenAspectQuotient(const GlobalContext& globalContext);
