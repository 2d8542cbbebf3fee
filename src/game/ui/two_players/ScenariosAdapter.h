#pragma once
// The rows of the two-players menu's scenario list for the recycling list: one per
// scenario of the config; row i shows the scenario numbered i, highlighted while it
// is the one picked in the menu, and a tap on it picks it. A row number that no
// scenario has is logged ("FALSE: " and the number) and stands empty.
#include "engine/ui/RecyclingList.h"

class GlobalContext;
class TwoPlayersMenuView;

class ScenariosAdapter : public engine::ui::ListAdapter {
public:
    void Install(GlobalContext& globalContext, TwoPlayersMenuView& menu);
    int Count() override;
    void Fill(engine::GameObject& row, int index) override;

private:
    GlobalContext* _globalContext = nullptr;
    TwoPlayersMenuView* _menu = nullptr;
};
