#include "game/ui/states/MenuStates.h"

#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/modes/league/PvPManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/Media.h"
#include "game/ui/StateMachine.h"
#include "game/ui/dialogs/EnterNamePanel.h"
#include "game/ui/menus/MainMenuUI.h"
#include "game/ui/panels/TopLeftPanel.h"
#include "game/ui/panels/TopRightPanel.h"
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

// The main menu shares the field with the PvP, two-players and inventory screens;
// each of them sets its layout (a sample scene has no main menu).
void SetMainMenuState(const UIMonoInstaller& screens, MainMenuState state) {
    if (screens.MainMenuUI) screens.MainMenuUI->SetMainMenuState(state);
}

// What the main menu state shows: the two top panels and the menu.
void ShowMenu(const UIMonoInstaller& screens, bool shown) {
    SetShown(screens.TopLeftPanel, shown);
    SetShown(screens.TopRightPanel, shown);
    SetShown(screens.MainMenuUI, shown);
}

// A mode's menu over the main menu: the top-left panel and the menu in the mode's
// layout; straight into the mode's battle nothing of the menus stays over the field.
void ShowBesideModeMenu(const UIMonoInstaller& screens, MainMenuState layout) {
    SetShown(screens.TopLeftPanel, true);
    SetShown(screens.MainMenuUI, true);
    SetMainMenuState(screens, layout);
}

void HideForModeBattle(const UIMonoInstaller& screens, State next, State battle) {
    if (next != battle) return;
    SetMainMenuState(screens, MainMenuState::Full);
    SetShown(screens.TopLeftPanel, false);
    SetShown(screens.MainMenuUI, false);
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

void StateUI_MainMenu::On() {
    ShowMenu(Screens(), true);
    const MainMenuUI* menu = Screens().MainMenuUI;
    if (menu && menu->CurrentState != MainMenuState::Full) SetMainMenuState(Screens(), MainMenuState::Full);
}

void StateUI_MainMenu::Off() { ShowMenu(Screens(), false); }

StateUI_Inventory::StateUI_Inventory(GlobalContext& globalContext, StateMachine& machine)
    : StateUI_Base(globalContext, machine),
      _glide(globalContext, machine, State::Inventory, InventoryGlidePlaces(ScreenAspectQuotient(globalContext))) {}

void StateUI_Inventory::On() {
    SetShown(Screens().TopRightPanel, true);
    SetShown(Screens().MainMenuUI, true);
    SetMainMenuState(Screens(), MainMenuState::Inventory);
    _glide.Start();
    if (Media::Instance)
        if (AMAnalatics* analytics = Media::Instance->AMAnalytics()) analytics->LogAppEvent("inventory_opened");
}

void StateUI_Inventory::Off() {
    // PreviousState is still the state the inventory was entered from.
    if (_machine.PreviousState == State::CampaignMap) ShowMenu(Screens(), false);
    else SetMainMenuState(Screens(), MainMenuState::Full);
    _glide.Start();
}

void StateUI_CampaignMap::On() { _globalContext.GlobalDataManager->Controller.RecalculateActiveLevel(); }

void StateUI_Settings::On() { SetShown(Screens().SettingsMenu, true); }

void StateUI_Settings::Off() { SetShown(Screens().SettingsMenu, false); }

StateUI_PvPMenu::StateUI_PvPMenu(GlobalContext& globalContext, StateMachine& machine)
    : StateUI_Base(globalContext, machine),
      _glide(globalContext, machine, State::PvPMenu, PvPMenuGlidePlaces(ScreenAspectQuotient(globalContext))) {}

void StateUI_PvPMenu::On() {
    _glide.Start();
    _globalContext.PvPManager->Controller.UpdateLeagueRatings();
    ShowBesideModeMenu(Screens(), MainMenuState::PVP);
    // The sample scenes have no PvP menu.
    if (PvPMenu* menu = Screens().PvPMenu) menu->PlayAnimationToPvPMenu(true);
}

void StateUI_PvPMenu::Off() {
    if (PvPMenu* menu = Screens().PvPMenu) menu->PlayAnimationToPvPMenu(false);
    LeaveModeMenu(_glide, _machine.NextState, State::PvPBattle);
    HideForModeBattle(Screens(), _machine.NextState, State::PvPBattle);
}

StateUI_TwoPlayersMenu::StateUI_TwoPlayersMenu(GlobalContext& globalContext, StateMachine& machine)
    : StateUI_Base(globalContext, machine),
      _glide(globalContext, machine, State::TwoPlayersMenu, PvPMenuGlidePlaces(ScreenAspectQuotient(globalContext))) {}

void StateUI_TwoPlayersMenu::On() {
    _glide.Start();
    ShowBesideModeMenu(Screens(), MainMenuState::TwoPlayers);
    // The sample scenes have no two-players menu.
    if (TwoPlayersMenuView* menu = Screens().TwoPlayersMenuView) menu->PlayAnimation(true);
}

void StateUI_TwoPlayersMenu::Off() {
    if (TwoPlayersMenuView* menu = Screens().TwoPlayersMenuView) menu->PlayAnimation(false);
    LeaveModeMenu(_glide, _machine.NextState, State::TwoPlayersBattle);
    HideForModeBattle(Screens(), _machine.NextState, State::TwoPlayersBattle);
}

void StateUI_EnterName::On() { SetShown(Screens().EnterNamePanel, true); }

void StateUI_EnterName::Off() { SetShown(Screens().EnterNamePanel, false); }
