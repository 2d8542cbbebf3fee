/*
 * Ties the campaign screen's buttons, texts and energy bar to the scrolling map behind them.
 * OnAttach finds the template's nodes and creates the level selector and the world map under the
 * same object; OnInstall then needs the global context to wire the taps, answer the map manager's
 * hooks and listen for energy changes. The map's model can be absent, so the code that reads it
 * checks for null, and SubscribeToMap runs again at each activation of the map. Opening either
 * panel turns the map's scrolling off, and that panel's OnClosed turns it back on.
 */
#include "game/ui/campaign/CampaignMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/core/GlobalContext.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/modes/map/CampaignMapController.h"
#include "game/modes/map/CampaignMapManager.h"
#include "game/modes/map/CampaignMapModel.h"
#include "game/modes/map/CampaignMapView.h"
#include "game/modes/map/FlagPoint.h"
#include "game/modes/map/CampaignProgress.h"
#include "game/modes/Mode.h"
#include "game/modes/switching/CameraSizeController.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/services/AudioConfig.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"
#include "game/ui/campaign/CampaignLevelSelector.h"
#include "game/ui/campaign/CampaignWorldMap.h"
#include "game/ui/State.h"
#include "game/ui/StateMachine.h"
#include "game/ui/ModeMenus.h"

#include <nlohmann/json.hpp>

// Returns null when the template gives no root. The root keeps the active state it was built with,
// unlike in CampaignWorldMap::Create, which hides it.
CampaignMenu* CampaignMenu::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    return root ? root->AddComponent<CampaignMenu>() : nullptr;
}

// The paths must match the node names in the template. Map is bound without the SafeArea prefix
// because it lies outside that node, while the buttons and the energy bar lie inside it.
void CampaignMenu::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    const std::string top = "SafeArea/";
    bind.BindObject("Map", &mapPlace);
    bind.Bind(top + "Exit", &exitButton);
    bind.Bind(top + "Exit/Label", &exitButtonText);
    bind.Bind(top + "WorldMap", &worldMapButton);
    bind.Bind(top + "WorldMap/Label", &worldMapButtonText);
    bind.Bind(top + "Inventory", &inventoryButton);
    bind.Bind(top + "Inventory/Label", &inventoryButtonText);
    bind.Bind(top + "ReturnLeft", &backToPositionLeftButton);
    bind.Bind(top + "ReturnRight", &backToPositionRightButton);
    bind.Bind(top + "Energy/Bar", &energySlider);
    bind.Bind(top + "Energy/Count", &energySliderText);
    campaignLevelSelector = CampaignLevelSelector::Create(Owner());
    campaignWorldMap = CampaignWorldMap::Create(Owner());
}

void CampaignMenu::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    // The panels were created in OnAttach and get the context here, before anything can open them;
    // one whose template failed is null and is passed over.
    for (UIView* panel : std::initializer_list<UIView*>{campaignLevelSelector, campaignWorldMap})
        if (panel) panel->Install(ctx);
    if (campaignLevelSelector) campaignLevelSelector->OnClosed = [this] { SetMapScrolling(true); };
    if (campaignWorldMap) campaignWorldMap->OnClosed = [this] { SetMapScrolling(true); };
    Bind(exitButton, [&ctx] { ctx.ScenesManager->ActivateGameMode(Mode::MainMenu); });
    Bind(worldMapButton, [this] { OpenWorldMap(); });
    Bind(inventoryButton, [this] { OpenInventory(); });
    CampaignMapManager& map = *ctx.CampaignMapManager;
    // Both arrows do the same thing, as the controller knows where the active level lies. It is
    // looked up at the tap, not now, because there may be no controller yet.
    for (engine::ui::Button* arrow : {backToPositionLeftButton, backToPositionRightButton})
        Bind(arrow, [&map] {
            if (map.Controller) map.Controller->LerpToCurrentLevelPosition();
        });
    engine::ui::BackPresses(Owner(), exitButton);
    // These two hooks answer the map manager: it asks for the place to lay the map out in, and
    // hands over the id of the level to open.
    _mapPlace = map.MapPlace.Bind([this] { return mapPlace; });
    _levelSelector = map.OpenLevelSelector.Bind([this](int id) { ActivateLevelSelector(id); });
    _mapActivated = map.OnActivate.Subscribe([this] { SubscribeToMap(); });
    _energy = ctx.EnergyManager->OnEnergyChanged.Subscribe([this] { OnEnergyChanged(); });
    // Fills the bar at once, since the event only reports later changes.
    OnEnergyChanged();
}

// Does nothing before the context is set, because BindClicked needs it.
void CampaignMenu::Bind(engine::ui::Button* button, std::function<void()> action) {
    if (_globalContext) BindClicked(button, *_globalContext, std::move(action));
}

// Refreshes the content first and passes the call to UIView last, so the new texts, arrows and
// focus are in place by then. The panels are hidden through their objects, not through Close, so
// OnClosed does not run here. The words are looked up at each showing.
void CampaignMenu::SetActive(bool isActive) {
    if (isActive) {
        if (campaignLevelSelector) campaignLevelSelector->Owner().SetActive(false);
        if (campaignWorldMap) campaignWorldMap->Owner().SetActive(false);
        if (_globalContext) {
            const LM& lm = *_globalContext->LM;
            if (inventoryButtonText) inventoryButtonText->text = lm.Word(InventoryId);
            if (exitButtonText) exitButtonText->text = ModeMenus::BackText(lm);
            if (worldMapButtonText) worldMapButtonText->text = lm.Word(WorldMapId);
        }
        OnEnergyChanged();
        UpdateReturnArrows();
        FocusActiveFlag();
    }
    UIView::SetActive(isActive);
}

// The keys and the pad start on the level to play next.
void CampaignMenu::FocusActiveFlag() {
    // Each link may be missing: the context, the view, the flag, its button or the focus scope. In
    // that case lastFocus stays as it was.
    const CampaignMapView* view = _globalContext ? _globalContext->CampaignMapManager->View.Get() : nullptr;
    const FlagPoint* flag = view ? view->FlagOf(campaign_progress::ActiveLevel(*_globalContext)) : nullptr;
    if (auto* scope = Owner().GetComponent<engine::ui::FocusScope>(); scope && flag && flag->button)
        scope->lastFocus = flag->button;
}

// Runs at each map activation. Dispose comes first so that the handlers of an earlier activation
// are replaced and not doubled, and so that none stay behind when there is no model. The closing
// UpdateReturnArrows picks up the state the map is already in, for which no event will come.
void CampaignMenu::SubscribeToMap() {
    Dispose();
    CampaignMapManager& map = *_globalContext->CampaignMapManager;
    if (!map.Model) return;
    _returnArrows = map.Model->OnReturnButtonAvailableChanged.Subscribe([this] { UpdateReturnArrows(); });
    // The side can change while the arrows stay called for (a jump past the active level).
    _scrolled = map.Model->ScrollPositionChanged.Subscribe([this] { UpdateReturnArrows(); });
    UpdateReturnArrows();
}

// Drops only the two subscriptions to the model. _mapActivated has to stay, as it is what calls
// SubscribeToMap the next time.
void CampaignMenu::Dispose() {
    _returnArrows.Reset();
    _scrolled.Reset();
}

// At most one arrow shows. With the map away, an active level at 3 and a scroll position of 5 give
// the left arrow; an active level at 8 gives the right one. Without a model, or with the map near
// enough, both are hidden.
void CampaignMenu::UpdateReturnArrows() {
    const CampaignMapModel* model = _globalContext ? _globalContext->CampaignMapManager->Model.get() : nullptr;
    const bool away = model && model->IsReturnButtonAvailable();
    const bool left = away && model->CurrentLevelSavedPosition < model->CurrentScrollPosition();
    if (backToPositionLeftButton) backToPositionLeftButton->Owner().SetActive(left);
    if (backToPositionRightButton) backToPositionRightButton->Owner().SetActive(away && !left);
}

void CampaignMenu::OnEnergyChanged() {
    const EnergyManager& energy = *_globalContext->EnergyManager;
    if (energySlider) energySlider->SetValue(energy.EnergyNormalized(), false);
    if (energySliderText) energySliderText->text = std::to_string(energy.Energy());
}

// Does nothing while the map has no model.
void CampaignMenu::SetMapScrolling(bool enabled) {
    if (CampaignMapModel* model = _globalContext->CampaignMapManager->Model.get()) model->IsScrollEnabled = enabled;
}

void CampaignMenu::ActivateLevelSelector(int id) {
    const GlobalContext& ctx = *_globalContext;
    // With active level 4 of 10 levels, ids 0 to 4 pass. Once the active level has reached 10, id
    // 10 passes the first test and is stopped by the last. These checks and the null check come
    // before scrolling is turned off, because only the selector's OnClosed turns it on again.
    if (id > campaign_progress::ActiveLevel(ctx) || id < 0 || id >= campaign_progress::LevelCount(ctx)) return;
    if (!campaignLevelSelector) return;
    SetMapScrolling(false);
    campaignLevelSelector->ActivateLevelSelector(id, campaign_progress::LevelType(ctx, id),
                                                 campaign_progress::SavedStars(ctx, id));
    ctx.AudioManager->PlayClip(ctx.AudioConfig->SelectLevel);
}

void CampaignMenu::OpenWorldMap() {
    // Checked before scrolling stops: without a panel there would be no OnClosed to restore it.
    if (!campaignWorldMap) return;
    SetMapScrolling(false);
    campaignWorldMap->SetActive(true);
}

// The inventory shows the fighter on the field, so the map steps aside until it closes.
void CampaignMenu::OpenInventory() {
    GlobalContext& ctx = *_globalContext;
    // While the state machine refuses, the tap is dropped whole, so the map is not hidden without
    // the inventory state being set.
    if (!ctx.StateMachine->CanIAnimate()) return;
    ctx.StateMachine->SetState(State::Inventory);
    ctx.CampaignMapManager->SetActive(false);
    if (Player* one = ctx.PlayerManager->PlayerOne.get()) one->SetActive(true);
    ctx.CameraSizeController->SizeNormalizer(1.0f);
}

// Without a model the two positions are null rather than 0, which would look like a real position,
// and the flags read false. LevelSelector is the open level's id, or null while the selector is
// closed.
void CampaignMenu::DescribeState(nlohmann::ordered_json& facts) const {
    const CampaignMapManager& map = *_globalContext->CampaignMapManager;
    const CampaignMapModel* model = map.Model.get();
    facts["ScrollPosition"] = model ? nlohmann::ordered_json(model->CurrentScrollPosition()) : nlohmann::ordered_json();
    facts["ActiveLevel"] = campaign_progress::ActiveLevel(*_globalContext);
    facts["ActiveLevelPosition"] = model ? nlohmann::ordered_json(model->CurrentLevelSavedPosition) : nlohmann::ordered_json();
    facts["ScrollEnabled"] = model && model->IsScrollEnabled;
    facts["Gliding"] = map.Controller && map.Controller->IsGliding();
    facts["TakesInput"] = map.Controller && model && map.Controller->AcceptsInput();
    facts["LevelSelector"] = campaignLevelSelector && campaignLevelSelector->IsOpen()
                                 ? nlohmann::ordered_json(campaignLevelSelector->LevelId())
                                 : nlohmann::ordered_json();
    facts["WorldMap"] = campaignWorldMap && campaignWorldMap->IsOpen();
}
