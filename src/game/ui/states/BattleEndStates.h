#pragma once
// The states of a battle's end: each fills the end panel of its outcome from what the
// mode recorded (the payout, the stars, the ratings) and shows it; leaving hides it.
#include "game/ui/states/StateBase.h"

// The end of an infinity run, on the win panel.
class StateUI_infinityEnd final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

// The tutorial's end, on the win panel: three stars, a fixed experience line and the
// gold chest it gives.
class StateUI_CampaignBattleEnd final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

class StateUI_CampaignBattleWin final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

class StateUI_CampaignBattleLose final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

// A duel's end, on the win or the defeat panel.
class StateUI_PvPBattleEnd final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};

// The two-players battle's end: the win panel names the winner.
class StateUI_TwoPlayersBattleEnd final : public StateUI_Base {
public:
    using StateUI_Base::StateUI_Base;
    void On() override;
    void Off() override;
};
