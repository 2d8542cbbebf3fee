#include "game/ui/states/MenuStates.h"

#include "game/core/GlobalContext.h"
#include "game/modes/league/PvPManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/Media.h"
#include "game/ui/StateMachine.h"
#include "game/ui/states/StateScreens.h"

// The screens' own parts of these states (the opening and closing animations of the
// inventory and two-player menus, the spell and health-bar places of the player, the
// map's scrolling and camera size) belong to screens and managers that are not in
// this build; each is called from here when its class lands.

GlidePlaces InventoryGlidePlaces(int q) {
    const float x = static_cast<float>(q) * 0.55f;
    return {{0.0f, 0.0f, -10.0f}, {x + 3.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 9.0f}, {3.5f, 0.0f, 9.0f}};
}

GlidePlaces PvPMenuGlidePlaces(int q) {
    const float x = static_cast<float>(q) * 0.55f;
    return {{0.0f, 0.0f, -10.0f}, {x - 1.8f, 0.0f, -10.0f}, {0.0f, 0.0f, 9.0f}, {x - 1.8f, 0.0f, 9.0f}};
}

namespace {

void SetMainMenuState(UIMonoInstaller* screens, MainMenuState state) {
    if (screens && screens->MainMenuUI) screens->MainMenuUI->SetMainMenuState(state);
}

}  // namespace

void StateUI_MainMenu::On() {
    if (UIMonoInstaller* s = Screens()) {
        SetShown(s->TopLeftPanel, true, "TopLeftPanel");
        SetShown(s->TopRightPanel, true, "TopRightPanel");
        SetShown(s->MainMenuUI, true, "MainMenuUI");
        if (s->MainMenuUI && s->MainMenuUI->CurrentState != MainMenuState::Full) SetMainMenuState(s, MainMenuState::Full);
    }
}

void StateUI_MainMenu::Off() {
    if (UIMonoInstaller* s = Screens()) {
        SetShown(s->TopLeftPanel, false, "TopLeftPanel");
        SetShown(s->TopRightPanel, false, "TopRightPanel");
        SetShown(s->MainMenuUI, false, "MainMenuUI");
    }
}

StateUI_Inventory::StateUI_Inventory(GlobalContext& globalContext, StateMachine& machine)
    : StateUI_Base(globalContext, machine),
      _glide(globalContext, machine, State::Inventory, InventoryGlidePlaces(ScreenAspectQuotient(globalContext))) {}

void StateUI_Inventory::On() {
    if (UIMonoInstaller* s = Screens()) {
        SetShown(s->InventoryWindow, true, "InventoryWindow");
        SetShown(s->TopRightPanel, true, "TopRightPanel");
        SetShown(s->MainMenuUI, true, "MainMenuUI");
        SetMainMenuState(s, MainMenuState::Inventory);
    }
    _glide.Start();
    if (Media::Instance)
        if (AMAnalatics* analytics = Media::Instance->AMAnalytics()) analytics->LogAppEvent("inventory_opened");
}

void StateUI_Inventory::Off() {
    // PreviousState is still the state the inventory was entered from.
    if (_machine.PreviousState == State::CampaignMap) {
        if (UIMonoInstaller* s = Screens()) {
            SetShown(s->TopLeftPanel, false, "TopLeftPanel");
            SetShown(s->TopRightPanel, false, "TopRightPanel");
            SetShown(s->MainMenuUI, false, "MainMenuUI");
        }
    } else {
        SetMainMenuState(Screens(), MainMenuState::Full);
    }
    _glide.Start();
}

void StateUI_CampaignMap::On() {
    if (_globalContext.GlobalDataManager) _globalContext.GlobalDataManager->Controller.RecalculateActiveLevel();
    if (UIMonoInstaller* s = Screens()) SetShown(s->CampaignMenu, true, "CampaignMenu");
}

void StateUI_CampaignMap::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->CampaignMenu, false, "CampaignMenu");
}

void StateUI_Settings::On() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->SettingsMenu, true, "SettingsMenu");
}

void StateUI_Settings::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->SettingsMenu, false, "SettingsMenu");
}

void StateUI_ChestsMenu::On() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->ChestsMenuView, true, "ChestsMenuView");
}

void StateUI_ChestsMenu::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->ChestsMenuView, false, "ChestsMenuView");
}

void StateUI_ChestOpener::On() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->ChestOpenerHolder, true, "ChestOpenerHolder");
}

void StateUI_ChestOpener::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->ChestOpenerHolder, false, "ChestOpenerHolder");
}

StateUI_PvPMenu::StateUI_PvPMenu(GlobalContext& globalContext, StateMachine& machine)
    : StateUI_Base(globalContext, machine),
      _glide(globalContext, machine, State::PvPMenu, PvPMenuGlidePlaces(ScreenAspectQuotient(globalContext))) {}

void StateUI_PvPMenu::On() {
    _glide.Start();
    if (PvPManager* pvp = _globalContext.PvPManager) pvp->Controller.UpdateLeagueRatings();
    if (UIMonoInstaller* s = Screens()) {
        SetShown(s->TopLeftPanel, true, "TopLeftPanel");
        SetShown(s->MainMenuUI, true, "MainMenuUI");
        SetMainMenuState(s, MainMenuState::PVP);
        if (s->PvPMenu) s->PvPMenu->PlayAnimationToPvPMenu(true);
    }
}

void StateUI_PvPMenu::Off() {
    if (UIMonoInstaller* s = Screens())
        if (s->PvPMenu) s->PvPMenu->PlayAnimationToPvPMenu(false);
    if (_machine.NextState != State::PvPBattle) {
        _glide.Start();
        return;
    }
    // Straight into a battle: the field must already stand where the battle is fought.
    _glide.JumpToDefault();
    if (UIMonoInstaller* s = Screens()) SetShown(s->MainMenuUI, false, "MainMenuUI");
}

void StateUI_GoldShop::On() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->GoldShopView, true, "GoldShopView");
}

void StateUI_GoldShop::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->GoldShopView, false, "GoldShopView");
}

void StateUI_DonateShop::On() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->DonateShopView, true, "DonateShopView");
}

void StateUI_DonateShop::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->DonateShopView, false, "DonateShopView");
}

void StateUI_EnterName::On() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->EnterNamePanel, true, "EnterNamePanel");
}

void StateUI_EnterName::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->EnterNamePanel, false, "EnterNamePanel");
}

void StateUI_TwoPlayersMenu::On() {
    if (UIMonoInstaller* s = Screens()) {
        SetShown(s->TopLeftPanel, true, "TopLeftPanel");
        SetShown(s->MainMenuUI, true, "MainMenuUI");
        SetMainMenuState(s, MainMenuState::TwoPlayers);
    }
}

void StateUI_TwoPlayersMenu::Off() {
    if (_machine.NextState != State::TwoPlayersBattle) return;
    SetMainMenuState(Screens(), MainMenuState::Full);
    if (UIMonoInstaller* s = Screens()) SetShown(s->MainMenuUI, false, "MainMenuUI");
}
