#include "game/ui/states/MenuStates.h"

#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerView.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GlobalContext.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/modes/league/PvPManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/LM.h"
#include "game/services/Media.h"
#include "game/ui/StateMachine.h"
#include "game/ui/states/StateScreens.h"

// The screens' own parts of these states (the main menu's layout state, the opening
// and closing animations of the PvP and two-player menus, the spell and health-bar
// places of the player, the map's scrolling and camera size) belong to screens and
// managers that are not in this build; each is called from here when its class lands.

GlidePlaces InventoryGlidePlaces(int q) {
    const float x = static_cast<float>(q) * 0.55f;
    return {{0.0f, 0.0f, -10.0f}, {x + 3.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 9.0f}, {3.5f, 0.0f, 9.0f}};
}

GlidePlaces PvPMenuGlidePlaces(int q) {
    const float x = static_cast<float>(q) * 0.55f;
    return {{0.0f, 0.0f, -10.0f}, {x - 1.8f, 0.0f, -10.0f}, {0.0f, 0.0f, 9.0f}, {x - 1.8f, 0.0f, 9.0f}};
}

void StateUI_MainMenu::On() {
    if (UIMonoInstaller* s = Screens()) {
        SetShown(s->TopLeftPanel, true, "TopLeftPanel");
        SetShown(s->TopRightPanel, true, "TopRightPanel");
        SetShown(s->MainMenuUI, true, "MainMenuUI");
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
    }
    if (InventoryManager* inventory = _globalContext.InventoryManager) inventory->Controller.CheckOpenWeapons();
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
    }
    _glide.Start();
    // The window's closing animation hides it at its end.
    if (UIMonoInstaller* s = Screens()) SetShown(s->InventoryWindow, false, "InventoryWindow");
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

namespace {

// The chest screens cover the field: the fighter steps off it while they are shown.
void PlaceFighter(GlobalContext& context, bool offField) {
    Player* fighter = context.PlayerManager ? context.PlayerManager->PlayerOne.get() : nullptr;
    if (!fighter || !fighter->View) return;
    const Vector3 home = context.ScenesConfig->MAIN_MENU_MODE_PLAYER_POS;
    fighter->View->Owner().GetTransform().SetPosition(offField ? engine::Vec2{999.0f, 999.0f} : home.XY());
}

}  // namespace

void StateUI_ChestsMenu::On() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->ChestsMenuView, true, "ChestsMenuView");
    PlaceFighter(_globalContext, true);
}

void StateUI_ChestsMenu::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->ChestsMenuView, false, "ChestsMenuView");
    PlaceFighter(_globalContext, false);
}

void StateUI_ChestOpener::On() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->ChestOpenerHolder, true, "ChestOpenerHolder");
    PlaceFighter(_globalContext, true);
}

void StateUI_ChestOpener::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->ChestOpenerHolder, false, "ChestOpenerHolder");
    PlaceFighter(_globalContext, false);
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

// The jewel store comes with the store purchases; until then its place says so, and
// the notice leads back to where the player came from.
void StateUI_DonateShop::On() {
    UIMonoInstaller* s = Screens();
    if (!s || !s->InfoWindow) return;
    const LM& lm = *_globalContext.LM;
    s->InfoWindow->SetInfo(lm.Word(COMING_SOON_TITLE_ID), lm.Word(COMING_SOON_TEXT_ID), COMING_SOON_PICTURE,
                           [this] { LeaveComingSoon(); });
}

void StateUI_DonateShop::Off() {
    UIMonoInstaller* s = Screens();
    if (s && s->InfoWindow && s->InfoWindow->IsOpen()) s->InfoWindow->SetActive(false);
}

void StateUI_DonateShop::LeaveComingSoon() {
    if (_machine.CurrentState != State::DonateShop) return;
    _machine.SetState(_machine.PreviousState == State::None ? State::MainMenu : _machine.PreviousState);
    // Refused by the quick-switch guard: the notice stays, so the player is never left
    // on an empty screen.
    if (_machine.CurrentState == State::DonateShop) On();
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
    }
}

void StateUI_TwoPlayersMenu::Off() {
    if (_machine.NextState != State::TwoPlayersBattle) return;
    if (UIMonoInstaller* s = Screens()) SetShown(s->MainMenuUI, false, "MainMenuUI");
}
