#pragma once
// The pool's rules: at a mode change every pooled object is reset (contact handlers
// cleared, back in Pool, following stopped); every frame a flying object that left
// the play area (x beyond +-65, y below -40) goes back to the pool, whoever threw it.
#include "engine/events/Event.h"
#include "game/core/Controller.h"

class GlobalContext;
class ThrowObjectsPoolModel;

class ThrowObjectsPoolController : public Controller {
public:
    ThrowObjectsPoolController(ThrowObjectsPoolModel& model, GlobalContext& globalContext);
    ThrowObjectsPoolController(const ThrowObjectsPoolController&) = delete;
    ThrowObjectsPoolController& operator=(const ThrowObjectsPoolController&) = delete;

    // Every pooled object reset; the mode switcher calls it as it tears the old mode down.
    void OnModeChanging();
    // Every pooled object back to Pool.
    void Dispose();
    // The out-of-area test, once per frame.
    void Tick(float deltaTime);

private:
    ThrowObjectsPoolModel& _model;
    GlobalContext& _globalContext;
    engine::Subscription _tick;
};
