/*
 * Sells energy through two offers and records how the player answered a refused battle. A request
 * from the energy manager, or a direct call, enters SetActiveEnergyShop, which stores the mode,
 * fills the texts and shows the window. Every button then goes through Answer, which reports,
 * clears the mode, hides the window and only afterwards runs the button's own action. The stored
 * mode decides both the refusal text and whether anything is reported.
 */
#include "game/ui/energy/EnergyShopView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/core/Icons.h"
#include "game/core/StringExtentions.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/AudioConfig.h"
#include "game/services/LM.h"
#include "game/services/Media.h"
#include "game/ui/StateMachine.h"

#include <nlohmann/json.hpp>

EnergyShopView* EnergyShopView::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    return root ? root->AddComponent<EnergyShopView>() : nullptr;
}

void EnergyShopView::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("Window", &_animator);
    bind.Bind("Window/TitleRibbon/Title", &TitleText);
    bind.Bind("Window/Refused", &RefusedText);
    bind.Bind("Window/Exit", &ExitButton);
    bind.Bind("Window/VideoOffer/Amount", &VideoAmountText);
    bind.Bind("Window/VideoOffer/Video", &VideoButton);
    bind.Bind("Window/VideoOffer/Video/Label", &VideoButtonText);
    bind.Bind("Window/JewelsOffer/Amount", &JewelsAmountText);
    bind.Bind("Window/JewelsOffer/Jewels", &JewelsButton);
    bind.Bind("Window/JewelsOffer/Jewels/Label", &JewelsButtonText);
}

void EnergyShopView::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    // The subscription is kept in a member so that it lasts beyond this method; the mode passed on
    // may be one that is not a battle.
    _subscriptions.push_back(ctx.EnergyManager->OnEnergyShopRequested.Subscribe([this](Mode mode) { SetActiveEnergyShop(true, mode); }));
    auto bind = [this](engine::ui::Button* button, std::function<void()> action) {
        // The click sound is left to Answer, which all three buttons share, so none is added here.
        if (button) button->OnClick.Add([action = std::move(action)] { action(); });
    };
    bind(ExitButton, [this] { Answer("exit", {}); });
    bind(VideoButton, [this, &ctx] { Answer("ads", [&ctx] { ctx.EnergyManager->TryToBuyEnergyForAds(); }); });
    bind(JewelsButton, [this] { Answer("jewels", [this] { BuyForJewels(); }); });
    engine::ui::BackPresses(Owner(), ExitButton);
}

// The mode is stored first because FillTexts reads it to choose the refusal text. Closing through
// this method stores the given mode too, but reports nothing; only Answer reports.
void EnergyShopView::SetActiveEnergyShop(bool isActive, Mode mode) {
    currentSelectMode = mode;
    if (isActive) {
        FillTexts();
        // Availability is read once per opening, while DescribeState asks again each time it is
        // called.
        if (VideoButton) VideoButton->interactable = IsVideoAvailable();
    }
    UIView::SetActive(isActive);
    if (isActive && _animator) _animator->Play("open");
}

void EnergyShopView::FillTexts() {
    const LM& lm = *_globalContext->LM;
    if (TitleText) TitleText->text = lm.Word(TitleId);
    // Said only when a battle was refused: the player came for the battle, not the shop.
    if (RefusedText) RefusedText->text = ScenesManager::IsBattleMode(currentSelectMode) ? lm.Word(RefusedId) : "";
    if (VideoButtonText)
        VideoButtonText->text = StringExtentions::GetCurrencyTextSprite(Icons::Video, ButtonIconPercent) + lm.Word(WatchId);
    if (JewelsButtonText)
        JewelsButtonText->text = StringExtentions::GetCurrencyTextSprite(Icons::Jewels, ButtonIconPercent) +
                                 std::to_string(GlobalConstants::ENERGY_SHOP_JEWELS_BUY_COST);
    if (VideoAmountText) VideoAmountText->text = "x" + std::to_string(GlobalConstants::ENERGY_SHOP_ENERGY_COUNT_FOR_ADS);
    if (JewelsAmountText)
        JewelsAmountText->text = "x" + std::to_string(GlobalConstants::ENERGY_SHOP_ENERGY_COUNT_FOR_JEWELS);
}

// The result names the button pressed, not the outcome: "jewels" is reported even when
// BuyForJewels then finds too few. Nothing is logged when the stored mode is not a battle mode, or
// when media or its analytics is absent; the rest of the answer still runs.
void EnergyShopView::Answer(const char* result, const std::function<void()>& then) {
    if (ScenesManager::IsBattleMode(currentSelectMode) && Media::Instance)
        if (AMAnalatics* analytics = Media::Instance->AMAnalytics())
            analytics->LogAppEvent(ResultEvent,
                                   {{"mode", std::string(ModeName(currentSelectMode))}, {"result", std::string(result)}});
    // Cleared only after the report, which needs the mode, and before the action, so an action
    // that opens the shop again can store a new mode without losing it here.
    currentSelectMode = Mode::None;
    UIView::SetActive(false);
    _globalContext->AudioManager->PlayButtonClick();
    // Runs last, with the window already hidden, so a screen the action opens does not share the
    // view with this one. Exit passes an empty function, which is skipped.
    if (then) then();
}

void EnergyShopView::BuyForJewels() {
    GlobalContext& ctx = *_globalContext;
    // Exactly the cost is enough: at a cost of 25, a player with 24 jewels is sent to the store
    // and one with 25 goes on to buy.
    if (ctx.GlobalDataManager->Model.Jewels() < GlobalConstants::ENERGY_SHOP_JEWELS_BUY_COST) {
        // Nothing spent: the player is sent where jewels are bought.
        ctx.StateMachine->SetState(State::DonateShop);
        return;
    }
    ctx.EnergyManager->TryToBuyEnergyForJewels();
    ctx.AudioManager->PlayClip(ctx.AudioConfig->UpgradeForJewels);
}

bool EnergyShopView::IsVideoAvailable() const {
    // The button's greyed state and the reported fact both come from this one check, so they
    // follow the same rule.
    return _globalContext->GlobalDataManager->Controller.IsRewardedVideoReady();
}

void EnergyShopView::DescribeState(nlohmann::ordered_json& facts) const {
    facts["Mode"] = std::string(ModeName(currentSelectMode));
    facts["VideoAvailable"] = IsVideoAvailable();
}
