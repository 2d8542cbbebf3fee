/*
 * Feeds the scenario list: Count gives the number of rows and Fill binds a row's view, then shows
 * the scenario or clears it. Install must come first, since without it the count is 0 and Fill
 * does nothing.
 */
#include "game/ui/two_players/ScenariosAdapter.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalContext.h"
#include "game/modes/TwoPlayersScenariosConfig.h"
#include "game/ui/two_players/ScenariousItemView.h"
#include "game/ui/two_players/TwoPlayersMenuView.h"

#include <string>

void ScenariosAdapter::Install(GlobalContext& globalContext, TwoPlayersMenuView& menu) {
    _globalContext = &globalContext;
    _menu = &menu;
}

int ScenariosAdapter::Count() {
    return _globalContext ? static_cast<int>(_globalContext->TwoPlayersScenariosConfig->Scenarios.size()) : 0;
}

void ScenariosAdapter::Fill(engine::GameObject& row, int index) {
    auto* view = row.GetComponent<ScenariousItemView>();
    if (!view || !_globalContext || !_menu) return;
    // Bind returns true just once per row, so a recycled row does not gather a second handler and
    // report one tap twice.
    if (view->Bind(*_globalContext)) {
        TwoPlayersMenuView* menu = _menu;
        view->OnClicked.Add([menu](int id) { menu->OnItemClicked(id); });
    }
    const TwoPlayersModeScenario* scenario =
        _globalContext->TwoPlayersScenariosConfig->FindScenario(static_cast<TwoPlayerScenarioName>(index));
    if (!scenario) {
        engine::Log::Error("FALSE: " + std::to_string(index));
        view->Clear();
        return;
    }
    // The highlight is worked out during the fill, so a new pick shows once the rows are filled
    // again.
    view->SetRow(*scenario, static_cast<int>(scenario->Name) == _menu->SelectedID, *_globalContext->LM);
}
