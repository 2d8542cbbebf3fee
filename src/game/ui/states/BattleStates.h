#pragma once
// The states of the battles and their pauses (their ends: BattleEndStates.h).
#include "game/ui/states/StateBase.h"

// Shows the infinity run's heads-up screen and the spell buttons for the first fighter.
class StateUI_infinityBattle final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

// Stops game time, except in PvP, where the opponent does not wait; shows the pause panel.
class StateUI_PauseBattle final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

// The safe screen, the revive offer: game time stands still while it is open.
class StateUI_SafeScreen final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

// Shows the campaign's heads-up screen and the spell buttons for the first fighter.
class StateUI_CampaignBattle final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

// Shows the duel's heads-up screen.
class StateUI_PvPBattle final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

// Shows the tutorial's screen.
class StateUI_Tutorial final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

class StateUI_TwoPlayersBattle final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

