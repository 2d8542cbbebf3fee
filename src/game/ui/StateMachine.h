#pragma once
// The UI state: exactly one State is current, and its state object shows its
// screens. Every transition is asked for by a button, a mode switch or a mode
// controller; there is no back-button handling.
//
// The menu screens marked "timed" (MainMenu, Inventory, ChestsMenu, PvPMenu,
// GoldShop, DonateShop) are entered at most once every 0.6 s, so a quick double tap
// cannot flick between them; a refused request is dropped without a word. Leaving
// the chest menu, or returning to the main menu from the chest menu or the campaign
// map, is never refused.
#include "engine/time/DateTime.h"
#include "game/core/GuardedEvent.h"
#include "game/ui/IState.h"
#include "game/ui/State.h"

#include <map>
#include <memory>

class GlobalContext;
class StateMachine;

// Every state object of a machine, by state.
using StateSet = std::map<State, std::unique_ptr<IState>>;
// Makes the state objects of a machine. They show and hide the screens, which sit
// above this class, so the machine is handed them (CreateStates in ui/states).
using StatesFactory = StateSet (*)(GlobalContext& globalContext, StateMachine& machine);

class StateMachine {
public:
    static constexpr double TRANSITION_GUARD_SECONDS = 0.6;

    StateMachine(GlobalContext& globalContext, StatesFactory createStates);
    ~StateMachine();
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Raised after every completed transition (not for a refused one).
    GuardedEvent<> OnStateChanged{"StateMachine.OnStateChanged"};
    State NextState = State::None;
    State CurrentState = State::None;
    State PreviousState = State::None;

    // Leaves the current state and enters `state`. Asking for the current state
    // again runs its Off and On again and keeps PreviousState, so Return() still
    // goes back to where the player came from.
    void SetState(State state);
    // Back to the previous state (through SetState, so the guard applies); from one
    // shop entered from the other, to the main menu.
    void Return();
    // Whether a timed state may be entered now.
    bool CanIAnimate() const;
    // A battle with the battle-only world objects: infinity, campaign, tutorial, PvP.
    bool IsActiveBattleScene() const;
    // True for every state that is not timed.
    static bool IsTransitionAvailableAnyway(State state);
    static bool IsTimed(State state);

    // The state object of a state; nullptr for None and values outside the enumeration.
    IState* GetState(State state) const;
    // The last entry into a timed state (the minimum date before the first one).
    engine::DateTime LastChangeState() const { return _lastChangeState; }

private:
    engine::DateTime Now() const;

    GlobalContext& _globalContext;
    StateSet _states;
    engine::DateTime _lastChangeState = engine::DateTime::MinValue();
};
