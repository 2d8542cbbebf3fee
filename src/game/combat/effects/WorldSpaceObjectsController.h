#pragma once
// Takes loose helmets back: once a second every helmet in use that has left the field
// (x > 65, x < -65 or y < -40) returns to the pool, and when the mode is about to
// change every helmet in use does.
//
// The pool is the scene's (UIMonoInstaller::WorldSpaceObjectsPool), looked up when it
// is needed: the controller is made at start-up before the installer is in the context.
// The mode switcher calls OnModeChanging() as it tears the old mode down.
#include "engine/events/Event.h"
#include "game/core/Controller.h"


class GlobalContext;
class WorldSpaceObjectsPool;

class WorldSpaceObjectsController : public Controller {
public:
    explicit WorldSpaceObjectsController(GlobalContext& globalContext);
    ~WorldSpaceObjectsController() override;
    WorldSpaceObjectsController(const WorldSpaceObjectsController&) = delete;
    WorldSpaceObjectsController& operator=(const WorldSpaceObjectsController&) = delete;

    // The one-second check.
    void OnSecond();
    // Every helmet in use goes back.
    void OnModeChanging();
    // Stops listening to the one-second tick.
    void Dispose();

    // The pool it works on: set by a showcase or a test, else the scene's.
    WorldSpaceObjectsPool* Pool = nullptr;

private:
    WorldSpaceObjectsPool* CurrentPool() const;

    GlobalContext& _globalContext;
    // At teardown the time service may go first.
    engine::Subscription _second;
};
