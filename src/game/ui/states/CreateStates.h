#pragma once
// The state objects of the UI, one per State that the game has: a new state is
// added here (and its class beside the others in this folder).
#include "game/ui/StateMachine.h"

StateSet CreateStates(GlobalContext& globalContext, StateMachine& machine);
