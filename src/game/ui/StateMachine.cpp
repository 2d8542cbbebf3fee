#include "game/ui/StateMachine.h"

#include "engine/log/Log.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/ui/states/BattleStates.h"
#include "game/ui/states/MenuStates.h"

StateMachine::StateMachine(GlobalContext& globalContext) : _globalContext(globalContext) {
    GlobalContext& c = globalContext;
    StateMachine& m = *this;
    _states.emplace(State::MainMenu, std::make_unique<StateUI_MainMenu>(c, m));
    _states.emplace(State::InfinityBattle, std::make_unique<StateUI_infinityBattle>(c, m));
    _states.emplace(State::BattlePause, std::make_unique<StateUI_PauseBattle>(c, m));
    _states.emplace(State::Inventory, std::make_unique<StateUI_Inventory>(c, m));
    _states.emplace(State::InfinityBattleEnd, std::make_unique<StateUI_infinityEnd>(c, m));
    _states.emplace(State::BattleSafeScreen, std::make_unique<StateUI_SafeScreen>(c, m));
    _states.emplace(State::CampaignMap, std::make_unique<StateUI_CampaignMap>(c, m));
    _states.emplace(State::CampaignWorldMap, std::make_unique<StateUI_CampaignWorldMap>(c, m));
    _states.emplace(State::CampaignBattle, std::make_unique<StateUI_CampaignBattle>(c, m));
    _states.emplace(State::CampaignBattleEnd, std::make_unique<StateUI_CampaignBattleEnd>(c, m));
    _states.emplace(State::CampaignBattleWin, std::make_unique<StateUI_CampaignBattleWin>(c, m));
    _states.emplace(State::CampaignBattleLose, std::make_unique<StateUI_CampaignBattleLose>(c, m));
    _states.emplace(State::Settings, std::make_unique<StateUI_Settings>(c, m));
    _states.emplace(State::ChestsMenu, std::make_unique<StateUI_ChestsMenu>(c, m));
    _states.emplace(State::ChestOpener, std::make_unique<StateUI_ChestOpener>(c, m));
    _states.emplace(State::PvPMenu, std::make_unique<StateUI_PvPMenu>(c, m));
    _states.emplace(State::PvPBattle, std::make_unique<StateUI_PvPBattle>(c, m));
    _states.emplace(State::PvPBattleEnd, std::make_unique<StateUI_PvPBattleEnd>(c, m));
    _states.emplace(State::GoldShop, std::make_unique<StateUI_GoldShop>(c, m));
    _states.emplace(State::DonateShop, std::make_unique<StateUI_DonateShop>(c, m));
    _states.emplace(State::Tutorial, std::make_unique<StateUI_Tutorial>(c, m));
    _states.emplace(State::EnterNamePanel, std::make_unique<StateUI_EnterName>(c, m));
    _states.emplace(State::TwoPlayersMenu, std::make_unique<StateUI_TwoPlayersMenu>(c, m));
    _states.emplace(State::TwoPlayersBattle, std::make_unique<StateUI_TwoPlayersBattle>(c, m));
    _states.emplace(State::TwoPlayerEnd, std::make_unique<StateUI_TwoPlayersBattleEnd>(c, m));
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
    if (state != CurrentState) PreviousState = CurrentState;
    CurrentState = state;
    next->On();
    OnStateChanged.Raise();
    if (IsTimed(state)) _lastChangeState = Now();
}

void StateMachine::Return() {
    const bool shopToShop = (CurrentState == State::GoldShop && PreviousState == State::DonateShop) ||
                            (CurrentState == State::DonateShop && PreviousState == State::GoldShop);
    SetState(shopToShop ? State::MainMenu : PreviousState);
}
