/*
 * Turns taps on the main menu into state, mode or window changes, and keeps its texts, badges and
 * gift button in step with the game's models. OnAttach looks up the widgets by path and OnInstall
 * wires them, so they have to run in that order. From then on model events drive small refresh
 * methods, which SetActive also runs before the menu shows. Pointer events on the buttons feed one
 * shared hover flag, which the input manager reads through a query. SetMainMenuState picks the
 * animation that the button columns play.
 */
#include "game/ui/menus/MainMenuUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/combat/input/InputManager.h"
#include "game/config/RemoteConfig.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/modes/Mode.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"
#include "game/services/Media.h"
#include "game/ui/dialogs/InfoDialogueWindow.h"
#include "game/ui/energy/EnergyCostWindow.h"
#include "game/ui/energy/EnergyShopView.h"
#include "game/ui/panels/TopLeftPanel.h"
#include "game/ui/panels/TopRightPanel.h"
#include "game/ui/State.h"
#include "game/ui/StateMachine.h"

#include <nlohmann/json.hpp>

std::string MainMenuUI::LevelText(const LM& lm, int level) { return lm.Word(LevelId) + " " + std::to_string(level); }

// Zero and negative counts both give an empty string, which SetBadge takes as the sign to hide the
// badge.
std::string MainMenuUI::BadgeText(int count) { return count > 0 ? std::to_string(count) : std::string(); }

// Returns null when the template gives no root object, so the caller has to check the result.
MainMenuUI* MainMenuUI::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    return root ? root->AddComponent<MainMenuUI>() : nullptr;
}

void MainMenuUI::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    const std::string left = "SafeArea/Left/", modes = "SafeArea/Modes/", player = "SafeArea/Player/";
    bind.Bind(left + "Inventory", &_inventoryButton);
    bind.Bind(left + "Inventory/Label/Text", &_inventoryButtonText);
    bind.BindObject(left + "Inventory/Badge", &_inventoryCountObj);
    bind.Bind(left + "Inventory/Badge/Count", &_inventoryButtonCountText);
    bind.Bind(left + "Chests", &_chestsButton);
    bind.Bind(left + "Chests/Label/Text", &_chestsButtonText);
    bind.BindObject(left + "Chests/Badge", &_chestCountObj);
    bind.Bind(left + "Chests/Badge/Count", &_chestsButtonChestCountText);
    bind.Bind(left + "Gift", &_giftButton);
    bind.Bind(left + "Gift/Label/Text", &_giftButtonText);
    bind.Bind("SafeArea/EnergyShop", &_energyShopButton);
    bind.Bind(modes + "Campaign", &_campaignModeButton);
    bind.Bind(modes + "Campaign/Label", &_campaignModeButtonText);
    bind.Bind(modes + "Infinity", &_infinityModeButton);
    bind.Bind(modes + "Infinity/Label", &_infinityModeButtonText);
    bind.Bind(modes + "PvP", &_pvPModeButton);
    bind.Bind(modes + "PvP/Label", &_pvPButtonText);
    bind.Bind(modes + "TwoPlayers", &_2pModeButton);
    bind.Bind(modes + "TwoPlayers/Label", &_2pButtonText);
    bind.BindObject("SafeArea/Player", &_playerPlates);
    bind.Bind(player + "Level", &_playerLevelTextButton);
    bind.Bind(player + "Level/Text", &_playerLevelText);
    bind.Bind(player + "Nickname/Text", &_playerNicknameText);
    for (const char* column : {"SafeArea/Left", "SafeArea/Modes"}) {
        engine::ui::PanelAnimator* animator = nullptr;
        // An animator is added only after a successful bind, because PlayLayout calls each entry
        // without a null check.
        if (bind.Bind(column, &animator)) _animator.push_back(animator);
    }
}

void MainMenuUI::OnInstall() {
    BindButtons();
    FollowTexts();
    Follow();
    // The input manager keeps this query, so it captures a handle instead of a bare pointer. When
    // the menu can't be reached the answer is false, not a read through a stale pointer.
    _globalContext->InputManager->Queries.IsMainMenuHovered = [self = engine::Handle<const MainMenuUI>(this)] {
        const MainMenuUI* menu = self.Reachable();
        return menu && menu->IsHovered();
    };
}

// The click handlers hold references to the context and the installer, so both must outlive them.
// The windows are read from the installer at click time and need not exist yet when this runs.
void MainMenuUI::BindButtons() {
    GlobalContext& ctx = *_globalContext;
    UIMonoInstaller& screens = *ctx.UIMonoInstaller;
    // Infinity goes through the energy cost window first, whereas the campaign button below
    // activates its mode at once.
    BindClicked(_infinityModeButton, ctx, [&screens] { screens.EnergyCostWindow->SetActiveByMode(Mode::Infinity); });
    BindClicked(_pvPModeButton, ctx, [&ctx] { ctx.StateMachine->SetState(State::PvPMenu); });
    BindClicked(_2pModeButton, ctx, [&ctx] { ctx.StateMachine->SetState(State::TwoPlayersMenu); });
    BindClicked(_energyShopButton, ctx, [&screens] { screens.EnergyShopView->SetActiveEnergyShop(true, Mode::None); });
    BindClicked(_playerLevelTextButton, ctx,
                [&ctx, &screens] { screens.InfoDialogueWindow->SetInfo(ctx.LM->Word(LevelInfoId)); });
    BindClicked(_giftButton, ctx, [this, &ctx] {
        ctx.GlobalDataManager->Controller.GiveTheSquidGift();
        // Hides the button at once instead of waiting for the next RefreshGift, so the gift can't
        // be tapped again in the meantime.
        if (_giftButton) _giftButton->Owner().SetActive(false);
    });
    BindClicked(_inventoryButton, ctx, [&ctx] { ctx.StateMachine->SetState(State::Inventory); });
    BindClicked(_chestsButton, ctx, [&ctx] { ctx.StateMachine->SetState(State::ChestsMenu); });
    BindClicked(_campaignModeButton, ctx, [&ctx] { ctx.ScenesManager->ActivateGameMode(Mode::CampaignMap); });

    // All nine buttons bound in OnAttach are followed. If one were left out, the flag would stay
    // false under a finger on it and the press could count as one on the field.
    for (engine::ui::Selectable* b :
         std::initializer_list<engine::ui::Selectable*>{_inventoryButton, _chestsButton, _energyShopButton, _giftButton,
                                                        _infinityModeButton, _campaignModeButton, _pvPModeButton,
                                                        _2pModeButton, _playerLevelTextButton})
        FollowHover(b);
    // The top panels sit on the same screen: a finger on them is on the menu too.
    if (TopLeftPanel* topLeft = screens.TopLeftPanel) FollowHover(topLeft->SettingsButton);
    // Unlike the windows above, the panels are read right now, so one that is not set yet gets no
    // hover tracking. Its own OnAttach must have run too, since that fills the button pointers;
    // FollowHover skips null ones.
    if (TopRightPanel* topRight = screens.TopRightPanel)
        for (engine::ui::Selectable* b : std::initializer_list<engine::ui::Selectable*>{
                 topRight->GoldButton, topRight->JewelsButton, topRight->HonorButton})
            FollowHover(b);
}

// There is one flag and no count of hovered buttons. When the pointer moves from one button
// straight to another, the first one's exit has to arrive before the second one's enter; in the
// reverse order the flag would end up false.
void MainMenuUI::FollowHover(engine::ui::Selectable* button) {
    if (!button) return;
    _subscriptions.push_back(button->PointerEntered.Subscribe([this] { OnPointerButtonEnter(); }));
    _subscriptions.push_back(button->PointerExited.Subscribe([this] { OnPointerButtonExit(); }));
}

// The seven fixed labels need just a word id. The level and nickname depend on the model as well,
// so they get a function that can be run again by the Refill calls in OnLevelChanged and
// OnNicknameChanged; the model must live as long as these texts do.
void MainMenuUI::FollowTexts() {
    const LM& lm = *_globalContext->LM;
    lm.FollowWord(_infinityModeButtonText, InfinityId);
    lm.FollowWord(_2pButtonText, TwoPlayersId);
    lm.FollowWord(_pvPButtonText, PvPId);
    lm.FollowWord(_campaignModeButtonText, CampaignId);
    lm.FollowWord(_inventoryButtonText, InventoryId);
    lm.FollowWord(_chestsButtonText, ChestsId);
    lm.FollowWord(_giftButtonText, GiftId);
    const GlobalDataModel& progress = _globalContext->GlobalDataManager->Model;
    lm.Follow(_playerLevelText, [&lm, &progress] { return LevelText(lm, progress.Level()); });
    // Typed by the player (or read from a cloud save): shown as text, never as markup.
    lm.Follow(_playerNicknameText,
              [&lm, &progress] { return lm.Decorate(engine::ui::EscapeMarkup(progress.Nickname())); });
}

// The handlers get no value and read the model again, so running one twice gives the same result.
// No refresh is called here; SetActive(true) does that.
void MainMenuUI::Follow() {
    GlobalContext& ctx = *_globalContext;
    GlobalDataModel& progress = ctx.GlobalDataManager->Model;
    _subscriptions.push_back(progress.OnLevelChanged.Subscribe([this] { OnLevelChanged(); }));
    _subscriptions.push_back(progress.OnNicknameChanged.Subscribe([this] { OnNicknameChanged(); }));
    _subscriptions.push_back(ctx.ChestsManager->Model.OnUncheckedChestCountChanged.Subscribe([this] { OnUncheckedChestCountChanged(); }));
    _subscriptions.push_back(ctx.InventoryManager->Model.OnItemsUncheckedChanged.Subscribe([this] { OnItemsUncheckedChanged(); }));
    // The level text joins a localized word and a number, so a new language refreshes it through
    // the same handler as a new level.
    _subscriptions.push_back(ctx.LM->OnChangeLanguage.Subscribe([this] { OnLevelChanged(); }));
    // The season arrives with the remote settings, often after the menu is shown.
    if (Media::Instance)
        _subscriptions.push_back(Media::Instance->RemoteConfig()->OnRemoteStateChanged.Subscribe([this] { RefreshGift(); }));
}

// Availability is asked anew on each call and never stored here, so a change of season needs no
// more than another call.
void MainMenuUI::RefreshGift() {
    if (_giftButton) _giftButton->Owner().SetActive(_globalContext->GlobalDataManager->Controller.IsSquidGiftAvailable());
}

// The refresh comes before the base class shows the view, so an old badge or level isn't seen
// first. Hiding skips it.
void MainMenuUI::SetActive(bool isActive) {
    if (isActive) {
        RefreshGift();
        // A menu hidden under a finger may get no exit event, so a flag left from the last showing
        // is cleared.
        SetIsHovered(false);
        OnUncheckedChestCountChanged();
        OnItemsUncheckedChanged();
        OnLevelChanged();
        OnNicknameChanged();
    }
    UIView::SetActive(isActive);
}

// Raises the event on every call, even when the value is the same. The flag is set first, because
// listeners get no argument and have to read IsHovered.
void MainMenuUI::SetIsHovered(bool isHovered) {
    _isHovered = isHovered;
    OnButtonHovered.Raise();
}

void MainMenuUI::OnPointerButtonEnter() { SetIsHovered(true); }

void MainMenuUI::OnPointerButtonExit() { SetIsHovered(false); }

// A repeated state isn't filtered out: setting the same one twice plays its clip again.
void MainMenuUI::SetMainMenuState(MainMenuState state) {
    CurrentState = state;
    if (_playerPlates) _playerPlates->SetActive(state != MainMenuState::TwoPlayers);
    switch (state) {
        case MainMenuState::Full: {
            // PreviousState must already hold the state just left when this runs. Coming from
            // PvPMenu picks FromPvPState, the counterpart of ToPvPState; coming from Settings
            // picks InventoryStateUI.
            const State previous = _globalContext->StateMachine->PreviousState;
            const bool fromSideMenu = previous == State::PvPMenu || previous == State::PvPBattleEnd ||
                                      previous == State::TwoPlayersMenu || previous == State::TwoPlayersBattle;
            PlayLayout(fromSideMenu ? "FromPvPState" : "InventoryStateUI");
            break;
        }
        // MainMenuStateUI plays on entering the inventory and InventoryStateUI on the way back to
        // Full, so these two names tell where the move starts, not where it ends.
        case MainMenuState::Inventory: PlayLayout("MainMenuStateUI"); break;
        case MainMenuState::PVP:
        case MainMenuState::TwoPlayers: PlayLayout("ToPvPState"); break;
    }
    // The energy shortcut sits beside the top-left panel's counter, which the
    // inventory does not show.
    if (_energyShopButton) _energyShopButton->Owner().SetActive(state != MainMenuState::Inventory);
    // Done for every layout, even when TwoPlayers has just hidden the plates, so the texts are
    // current when they return.
    OnLevelChanged();
    OnNicknameChanged();
}

// All columns get the same clip name, so a new layout needs its clip in each animator.
void MainMenuUI::PlayLayout(const char* clip) {
    for (engine::ui::PanelAnimator* animator : _animator) animator->Play(clip);
}

// Refill renews the words alone; the colour is no part of the text source and has to be set beside
// it.
void MainMenuUI::OnLevelChanged() {
    if (!_playerLevelText) return;
    const int level = _globalContext->GlobalDataManager->Model.Level();
    _playerLevelText->Refill();
    _playerLevelText->style.color = _globalContext->ScenesConfig->GetLevelColor(level);
}

void MainMenuUI::OnNicknameChanged() {
    if (_playerNicknameText) _playerNicknameText->Refill();
}

void MainMenuUI::OnUncheckedChestCountChanged() {
    SetBadge(_chestCountObj, _chestsButtonChestCountText, _globalContext->ChestsManager->Model.UncheckedChestsCount());
}

void MainMenuUI::OnItemsUncheckedChanged() {
    SetBadge(_inventoryCountObj, _inventoryButtonCountText,
             _globalContext->InventoryManager->Model.UncheckedItemsCount());
}

// Text and visibility come from one string, so a visible badge is never blank. A value of 3 shows
// "3"; 0 clears the text and hides the badge.
void MainMenuUI::SetBadge(engine::GameObject* badge, engine::ui::Text* count, int value) {
    const std::string text = BadgeText(value);
    if (count) count->text = text;
    if (badge) badge->SetActive(!text.empty());
}

void MainMenuUI::DescribeState(nlohmann::ordered_json& facts) const {
    facts["State"] = std::string(EnumName(CurrentState));
    if (_playerLevelText) facts["Level"] = _globalContext->GlobalDataManager->Model.Level();
    // Reports the badge as displayed, not the model's count: the text while its object is active,
    // null when it is hidden or not bound.
    auto badge = [](const engine::GameObject* obj, const engine::ui::Text* count) {
        return obj && obj->ActiveSelf() && count ? nlohmann::ordered_json(count->text) : nlohmann::ordered_json(nullptr);
    };
    facts["ChestBadge"] = badge(_chestCountObj, _chestsButtonChestCountText);
    facts["InventoryBadge"] = badge(_inventoryCountObj, _inventoryButtonCountText);
    facts["Gift"] = _giftButton && _giftButton->Owner().ActiveSelf();
    facts["Hovered"] = IsHovered();
}
