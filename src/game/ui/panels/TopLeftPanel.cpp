/*
 * Mirrors the energy manager in a few widgets. Its two events lead to handlers that read the
 * manager again and rewrite the count and bar, or the timer. OnAttach has to bind the widgets
 * before OnInstall subscribes and fills them.
 */
#include "game/ui/panels/TopLeftPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/ui/State.h"
#include "game/ui/StateMachine.h"

#include <nlohmann/json.hpp>

#include <algorithm>

std::string TopLeftPanel::TimerText(bool isMaxEnergyCount, int secondsToGive) {
    if (isMaxEnergyCount || secondsToGive == 0) return {};
    // The colour tag closes before the bracket, so the added amount is yellow and the time keeps
    // the text's own colour.
    return StringExtentions::GetColorStartTag(TextColor::Yellow) + "+" +
           std::to_string(GlobalConstants::ENERGY_ADD_PER_TICK) + "  " + StringExtentions::GetColorEndTag() + "(" +
           StringExtentions::ToTimeString(secondsToGive) + ")";
}

TopLeftPanel* TopLeftPanel::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    return root ? root->AddComponent<TopLeftPanel>() : nullptr;
}

void TopLeftPanel::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("SafeArea/Settings", &SettingsButton);
    bind.Bind("SafeArea/Energy/Count", &EnergyText);
    bind.Bind("SafeArea/EnergyBar/Fill", &EnergySlider);
    bind.Bind("SafeArea/Timer/Text", &EnergyTimerText);
    bind.BindObject("SafeArea/Timer", &_timerPlate);
}

void TopLeftPanel::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    BindClicked(SettingsButton, ctx, [&ctx] { ctx.StateMachine->SetState(State::Settings); });
    EnergyManager& energy = *ctx.EnergyManager;
    _subscriptions.push_back(energy.OnEnergyChanged.Subscribe([this] { OnEnergyChanged(); }));
    _subscriptions.push_back(energy.OnTimeChanged.Subscribe([this] { OnTimeChanged(); }));
    // The events tell of later changes, so the first values are drawn by hand; otherwise the
    // template's contents would stay until something changed.
    OnEnergyChanged();
    OnTimeChanged();
}

void TopLeftPanel::OnEnergyChanged() {
    const EnergyManager& energy = *_globalContext->EnergyManager;
    // Bought energy may pass the cap; the bar is full then.
    if (EnergySlider) EnergySlider->fillAmount = std::clamp(energy.EnergyNormalized(), 0.0f, 1.0f);
    // The count isn't clamped like the bar: with 12 energy and a cap of 10, say, the bar is full
    // and the text reads 12.
    if (EnergyText) EnergyText->text = std::to_string(energy.Energy());
}

void TopLeftPanel::OnTimeChanged() {
    const EnergyManager& energy = *_globalContext->EnergyManager;
    // TimerText alone decides whether there is a countdown, and its empty result also hides the
    // plate below.
    const std::string text = TimerText(energy.IsMaxEnergyCount, energy.EnergyTimeInSecondsToGive);
    if (EnergyTimerText) EnergyTimerText->text = text;
    // Its plate goes with it: at full energy there is nothing to wait for.
    if (_timerPlate) _timerPlate->SetActive(!text.empty());
}

// Takes the values from the widgets, so Energy is a string and Timer is empty at full energy. An
// unbound widget leaves out its key.
void TopLeftPanel::DescribeState(nlohmann::ordered_json& facts) const {
    if (EnergyText) facts["Energy"] = EnergyText->text;
    if (EnergySlider) facts["EnergyBar"] = EnergySlider->fillAmount;
    if (EnergyTimerText) facts["Timer"] = EnergyTimerText->text;
}
