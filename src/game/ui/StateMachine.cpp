/*
 * Switches between the UI states built by the factory, remembers the current and previous one, and
 * holds back quick changes to the timed menus. SetState drops an unknown or too early request;
 * otherwise it leaves the old state, updates the fields, enters the new one and raises
 * OnStateChanged. Return takes the same path, so the same guard applies.
 */
#include "game/ui/StateMachine.h"

#include "engine/log/Log.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"

StateMachine::StateMachine(GlobalContext& globalContext, StatesFactory createStates)
    : _globalContext(globalContext) {
    // The factory gets this machine while its table is still empty, so it may keep the reference
    // but finds no state through it yet.
    _states = createStates(globalContext, *this);
}

StateMachine::~StateMachine() = default;

bool StateMachine::IsTimed(State state) {
    switch (state) {
        case State::MainMenu:
        case State::Inventory:
        case State::ChestsMenu:
        case State::PvPMenu:
        case State::GoldShop:
        case State::DonateShop:
            return true;
        default:
            return false;
    }
}

bool StateMachine::IsTransitionAvailableAnyway(State state) { return !IsTimed(state); }

IState* StateMachine::GetState(State state) const {
    auto it = _states.find(state);
    return it == _states.end() ? nullptr : it->second.get();
}

engine::DateTime StateMachine::Now() const { return _globalContext.TimeService->GetDateTimeNow(); }

bool StateMachine::CanIAnimate() const {
    if (CurrentState == State::ChestsMenu) return true;
    if (CurrentState == State::MainMenu &&
        (PreviousState == State::ChestsMenu || PreviousState == State::CampaignMap))
        return true;
    const double elapsed = Now().SecondsSince(_lastChangeState);
    // A clock put back (by the player, or by travelling time zones) would otherwise
    // lock the menus until it caught up again.
    if (elapsed < 0.0) return true;
    return elapsed >= TRANSITION_GUARD_SECONDS;
}

bool StateMachine::IsActiveBattleScene() const {
    return CurrentState == State::InfinityBattle || CurrentState == State::CampaignBattle ||
           CurrentState == State::Tutorial || CurrentState == State::PvPBattle;
}

void StateMachine::SetState(State state) {
    IState* next = GetState(state);
    if (!next) {
        engine::Log::Error("StateMachine: there is no state " + StateName(state) + "; the request is dropped");
        return;
    }
    if (IsTimed(state) && !CanIAnimate()) return;

    NextState = state;
    if (IState* current = GetState(CurrentState)) current->Off();
    // Setting the current state again still runs Off and On but leaves PreviousState alone, so
    // Return does not lead back to the same screen.
    if (state != CurrentState) PreviousState = CurrentState;
    CurrentState = state;
    next->On();
    OnStateChanged.Raise();
    // Only a completed change to a timed state restarts the wait; refused requests do not prolong
    // it.
    if (IsTimed(state)) _lastChangeState = Now();
}

void StateMachine::Return() {
    // Without this case, two shops opened from one another would make Return swap between them
    // without end.
    const bool shopToShop = (CurrentState == State::GoldShop && PreviousState == State::DonateShop) ||
                            (CurrentState == State::DonateShop && PreviousState == State::GoldShop);
    SetState(shopToShop ? State::MainMenu : PreviousState);
}
