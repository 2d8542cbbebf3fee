#pragma once
// What every state object holds: the context and the machine whose states it is in.
#include "game/ui/IState.h"

class GlobalContext;
class StateMachine;
class UIMonoInstaller;

class StateUI_Base : public IState {
public:
    StateUI_Base(GlobalContext& globalContext, StateMachine& machine)
        : _globalContext(globalContext), _machine(machine) {}

protected:
    UIMonoInstaller& Screens() const;
    // Game time: 0 stops it, 1 runs it.
    void SetTimeScale(double timeScale) const;

    GlobalContext& _globalContext;
    StateMachine& _machine;
};
