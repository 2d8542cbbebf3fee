#pragma once
// The rows of the PvP league table for the recycling list: one per entry of the
// player's current league, highest rating first.
#include "engine/ui/RecyclingList.h"

class GlobalContext;

class PvPLeaderBoardAdapter : public engine::ui::ListAdapter {
public:
    void Install(GlobalContext& globalContext) { _globalContext = &globalContext; }
    int Count() override;
    void Fill(engine::GameObject& row, int index) override;
    // The player's row, or -1 without a league.
    int PlayerIndex() const;

private:
    GlobalContext* _globalContext = nullptr;
};
