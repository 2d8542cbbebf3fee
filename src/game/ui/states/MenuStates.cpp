#include "game/ui/states/MenuStates.h"

#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/map/CampaignMapManager.h"
#include "game/modes/map/CampaignMapModel.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/Media.h"
#include "game/ui/StateMachine.h"
#include "game/ui/campaign/CampaignMenu.h"
#include "game/ui/pvp/PvPMenu.h"
#include "game/ui/settings/SettingsMenu.h"
#include "game/ui/states/StateScreens.h"
#include "game/ui/two_players/TwoPlayersMenuView.h"

namespace {

// Back to the menus the camera glides home; straight into the mode's battle the field
// must already stand where the battle is fought.
void LeaveModeMenu(CameraGlide& glide, State next, State battle) {
    if (next == battle) glide.JumpToDefault();
    else glide.Start();
}

}  // namespace

GlidePlaces InventoryGlidePlaces(int q) {
    const float x = static_cast<float>(q) * 0.55f;
    return {{0.0f, 0.0f, -10.0f}, {x + 3.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 9.0f}, {3.5f, 0.0f, 9.0f}};
}

GlidePlaces PvPMenuGlidePlaces(int q) {
    const float x = static_cast<float>(q) * 0.55f;
    return {{0.0f, 0.0f, -10.0f}, {x - 1.8f, 0.0f, -10.0f}, {0.0f, 0.0f, 9.0f}, {x - 1.8f, 0.0f, 9.0f}};
}

StateUI_Inventory::StateUI_Inventory(GlobalContext& globalContext, StateMachine& machine)
    : StateUI_Base(globalContext, machine),
      _glide(globalContext, machine, State::Inventory, InventoryGlidePlaces(ScreenAspectQuotient(globalContext))) {}

void StateUI_Inventory::On() {
    _glide.Start();
    if (Media::Instance)
        if (AMAnalatics* analytics = Media::Instance->AMAnalytics()) analytics->LogAppEvent("inventory_opened");
}

void StateUI_Inventory::Off() { _glide.Start(); }

void StateUI_CampaignMap::On() {
    _globalContext.GlobalDataManager->Controller.RecalculateActiveLevel();
    SetShown(Screens().CampaignMenu, true);
    if (CampaignMapModel* map = _globalContext.CampaignMapManager->Model.get()) map->IsScrollEnabled = true;
}

void StateUI_CampaignMap::Off() { SetShown(Screens().CampaignMenu, false); }

void StateUI_Settings::On() { SetShown(Screens().SettingsMenu, true); }

void StateUI_Settings::Off() { SetShown(Screens().SettingsMenu, false); }

StateUI_PvPMenu::StateUI_PvPMenu(GlobalContext& globalContext, StateMachine& machine)
    : StateUI_Base(globalContext, machine),
      _glide(globalContext, machine, State::PvPMenu, PvPMenuGlidePlaces(ScreenAspectQuotient(globalContext))) {}

void StateUI_PvPMenu::On() {
    _glide.Start();
    _globalContext.PvPManager->Controller.UpdateLeagueRatings();
    // The sample scenes have no PvP menu.
    if (PvPMenu* menu = Screens().PvPMenu) menu->PlayAnimationToPvPMenu(true);
}

void StateUI_PvPMenu::Off() {
    if (PvPMenu* menu = Screens().PvPMenu) menu->PlayAnimationToPvPMenu(false);
    LeaveModeMenu(_glide, _machine.NextState, State::PvPBattle);
}

StateUI_TwoPlayersMenu::StateUI_TwoPlayersMenu(GlobalContext& globalContext, StateMachine& machine)
    : StateUI_Base(globalContext, machine),
      _glide(globalContext, machine, State::TwoPlayersMenu, PvPMenuGlidePlaces(ScreenAspectQuotient(globalContext))) {}

void StateUI_TwoPlayersMenu::On() {
    _glide.Start();
    // The sample scenes have no two-players menu.
    if (TwoPlayersMenuView* menu = Screens().TwoPlayersMenuView) menu->PlayAnimation(true);
}

void StateUI_TwoPlayersMenu::Off() {
    if (TwoPlayersMenuView* menu = Screens().TwoPlayersMenuView) menu->PlayAnimation(false);
    LeaveModeMenu(_glide, _machine.NextState, State::TwoPlayersBattle);
}
