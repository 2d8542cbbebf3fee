#include "game/ui/states/MenuStates.h"

#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerView.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/map/CampaignMapManager.h"
#include "game/modes/map/CampaignMapModel.h"
#include "game/modes/switching/CameraSizeController.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/Media.h"
#include "game/ui/StateMachine.h"
#include "game/ui/campaign/CampaignMenu.h"
#include "game/ui/chests/ChestOpenerHolder.h"
#include "game/ui/chests/ChestsMenuView.h"
#include "game/ui/dialogs/EnterNamePanel.h"
#include "game/ui/dialogs/InfoWindow.h"
#include "game/ui/inventory/InventoryWindow.h"
#include "game/ui/menus/MainMenuUI.h"
#include "game/ui/panels/TopLeftPanel.h"
#include "game/ui/panels/TopRightPanel.h"
#include "game/ui/pvp/PvPMenu.h"
#include "game/ui/settings/SettingsMenu.h"
#include "game/ui/shops/DonateShopView.h"
#include "game/ui/shops/GoldShopView.h"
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
    // Whole quotients move the target in steps of 0.55: a 2340 x 1080 screen gives q = 2, x = 1.1
    // and a camera at 4.1, while q = 0 leaves it at 3.0. The backdrop's 3.5 does not depend on q.
    const float x = static_cast<float>(q) * 0.55f;
    return {{0.0f, 0.0f, -10.0f}, {x + 3.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 9.0f}, {3.5f, 0.0f, 9.0f}};
}

// Camera and backdrop go to the same x, so the backdrop keeps its place relative to the camera.
// With q = 2 both end at 1.1 - 1.8 = -0.7.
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

// The places are worked out once, here, from the screen as it is at construction; a later change
// of its size does not reach them.
StateUI_Inventory::StateUI_Inventory(GlobalContext& globalContext, StateMachine& machine)
    : StateUI_Base(globalContext, machine),
      _glide(globalContext, machine, State::Inventory, InventoryGlidePlaces(ScreenAspectQuotient(globalContext))) {}

void StateUI_Inventory::On() {
    SetShown(Screens().TopRightPanel, true);
    SetShown(Screens().MainMenuUI, true);
    SetMainMenuState(Screens(), MainMenuState::Inventory);
    SetShown(Screens().InventoryWindow, true);
    _globalContext.InventoryManager->Controller.CheckOpenWeapons();
    _glide.Start();
    if (Media::Instance)
        if (AMAnalatics* analytics = Media::Instance->AMAnalytics()) analytics->LogAppEvent("inventory_opened");
}

void StateUI_Inventory::Off() {
    // PreviousState is still the state the inventory was entered from. Opened from the
    // campaign map: the map comes back as the campaign menu left it.
    if (_machine.PreviousState == State::CampaignMap) {
        ShowMenu(Screens(), false);
        if (Player* one = _globalContext.PlayerManager->PlayerOne.get()) one->SetActive(false);
        _globalContext.CampaignMapManager->SetActive(true);
        _globalContext.CameraSizeController->SizeNormalizerMap();
    } else {
        SetMainMenuState(Screens(), MainMenuState::Full);
    }
    _glide.Start();
    // The window's closing animation hides it at its end.
    SetShown(Screens().InventoryWindow, false);
}

void StateUI_CampaignMap::On() {
    _globalContext.GlobalDataManager->Controller.RecalculateActiveLevel();
    SetShown(Screens().CampaignMenu, true);
    if (CampaignMapModel* map = _globalContext.CampaignMapManager->Model.get()) map->IsScrollEnabled = true;
}

void StateUI_CampaignMap::Off() { SetShown(Screens().CampaignMenu, false); }

void StateUI_Settings::On() { SetShown(Screens().SettingsMenu, true); }

void StateUI_Settings::Off() { SetShown(Screens().SettingsMenu, false); }

namespace {

// The chest screens cover the field: the fighter steps off it while they are shown.
void PlaceFighter(GlobalContext& context, bool offField) {
    Player* fighter = context.PlayerManager->PlayerOne.get();
    if (!fighter || !fighter->View) return;
    const Vector3 home = context.ScenesConfig->MAIN_MENU_MODE_PLAYER_POS;
    fighter->View->Owner().GetTransform().SetPosition(offField ? engine::Vec2{999.0f, 999.0f} : home.XY());
}

}  // namespace

void StateUI_ChestsMenu::On() {
    SetShown(Screens().ChestsMenuView, true);
    PlaceFighter(_globalContext, true);
}

void StateUI_ChestsMenu::Off() {
    SetShown(Screens().ChestsMenuView, false);
    PlaceFighter(_globalContext, false);
}

void StateUI_ChestOpener::On() {
    SetShown(Screens().ChestOpenerHolder, true);
    PlaceFighter(_globalContext, true);
}

void StateUI_ChestOpener::Off() {
    SetShown(Screens().ChestOpenerHolder, false);
    PlaceFighter(_globalContext, false);
}

// As with the inventory, the glide gets its own state to compare with the current one, and places
// fixed at construction.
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

void StateUI_GoldShop::On() { SetShown(Screens().GoldShopView, true); }

void StateUI_GoldShop::Off() { SetShown(Screens().GoldShopView, false); }

void StateUI_DonateShop::On() { SetShown(Screens().DonateShopView, true); }

void StateUI_DonateShop::Off() { SetShown(Screens().DonateShopView, false); }
