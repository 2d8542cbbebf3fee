/*
 * Runs a two-panel screen on which a scenario is picked from a list and then started. A picked row
 * reaches OnItemClicked, which stores its number in SelectedID, redraws the list and has
 * SetScenario write the left panel; OnGoBattle later passes that stored number to ScenesManager.
 * SetActive(true) puts SelectedID back to -1, so a pick lasts for one showing. OnAttach has to
 * find the widgets before OnInstall wires them.
 */
#include "game/ui/two_players/TwoPlayersMenuView.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/modes/TwoPlayersScenariosConfig.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"
#include "game/ui/ModeMenus.h"
#include "game/ui/State.h"
#include "game/ui/two_players/ScenariousItemView.h"
#include "game/ui/StateMachine.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace {

const TwoPlayersModeScenario* FindScenario(const GlobalContext* ctx, int id) {
    // A null context gives null just as an unfound scenario does, so a non-null result also proves
    // the context exists. SetScenario and OnGoBattle rely on this when they use _globalContext
    // without a test of their own.
    return ctx ? ctx->TwoPlayersScenariosConfig->FindScenario(static_cast<TwoPlayerScenarioName>(id)) : nullptr;
}

}  // namespace

std::string TwoPlayersMenuView::ColorTag(engine::Color color) {
    char hex[10];
    // Two hex digits per channel, alpha last: 255, 128, 0, 255 gives "<color=#FF8000FF>". Eight
    // digits and the closing zero fit in the ten bytes.
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
    return std::string("<color=#") + hex + ">";
}

TwoPlayersMenuView* TwoPlayersMenuView::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    // The caller gets null when no root was made from the template.
    return root ? root->AddComponent<TwoPlayersMenuView>() : nullptr;
}

void TwoPlayersMenuView::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    const std::string left = "SafeArea/Left/", right = "SafeArea/Right/";
    bind.Bind("", &_animator);
    bind.Bind("SafeArea/Left", &_menuLeft);
    bind.Bind("SafeArea/Right", &_menuRight);
    bind.Bind(left + "Header/Title", &_modeNameTitleText);
    bind.BindObject(left + "Scenario", &_scenarioDescriptionHolder);
    bind.BindObject(left + "Picture", &_modePicture);
    bind.Bind(left + "Scenario/Title", &_scenarioTitleText);
    bind.Bind(left + "Scenario/Description", &_scenarioDescriptionText);
    bind.Bind(left + "Back", &_backButton);
    bind.Bind(left + "Back/Label", &_backButtonText);
    bind.Bind(left + "GoBattle", &_goBattleButton);
    bind.Bind(left + "GoBattle/Label", &_goBattleButtonText);
    bind.Bind(right + "Header/Title", &_boardTitleText);
    bind.Bind(right + "List", &_scenariosList);
}

void TwoPlayersMenuView::OnInstall() {
    // The adapter gets its context and this view before the list gets the adapter, so the list is
    // not handed one that is still unset.
    if (_globalContext) ScenariosAdapter.Install(*_globalContext, *this);
    if (_scenariosList) _scenariosList->SetAdapter(&ScenariosAdapter);
    GlobalContext* ctx = _globalContext;
    // The lambda may use ctx unchecked, because Bind attaches nothing when the context is null.
    Bind(_backButton, [ctx] { ctx->StateMachine->SetState(State::MainMenu); });
    Bind(_goBattleButton, [this] { OnGoBattle(); });
    engine::ui::BackPresses(Owner(), _backButton);
    FixAspect();
}

void TwoPlayersMenuView::Bind(engine::ui::Button* button, std::function<void()> action) {
    if (_globalContext) BindClicked(button, *_globalContext, std::move(action));
}

void TwoPlayersMenuView::FixAspect() {
    ModeMenus::FixAspect(_globalContext ? _globalContext->MainCamera : nullptr, {_menuLeft, _menuRight});
}

void TwoPlayersMenuView::SetActive(bool isActive) {
    if (isActive) {
        // The pick is cleared and the panels reset before the base call shows the screen, so the
        // last showing's description does not reappear. The list is refreshed after that call,
        // with SelectedID already at -1. Hiding leaves SelectedID as it was.
        SelectedID = -1;
        Fill();
        ShowPick(false);
    }
    UIView::SetActive(isActive);
    if (isActive && _scenariosList) _scenariosList->Refresh();
}

// The words are asked of LM again at each showing, not once at install, so they follow what LM
// answers at that time.
void TwoPlayersMenuView::Fill() {
    if (!_globalContext) return;
    const LM& lm = *_globalContext->LM;
    if (_modeNameTitleText) _modeNameTitleText->text = lm.Word(ModeNameId);
    if (_boardTitleText) _boardTitleText->text = lm.Word(BoardTitleId);
    if (_goBattleButtonText)
        _goBattleButtonText->text = ModeMenus::GoBattleText(lm, GlobalConstants::ENERGY_TWO_PLAYERS_MODE_COST);
    if (_backButtonText) _backButtonText->text = ModeMenus::BackText(lm);
}

void TwoPlayersMenuView::ShowPick(bool shown) {
    // The description and the picture get opposite states, so they take turns in the left panel.
    // For the fight button the whole owning object is switched, which takes its label along.
    if (_scenarioDescriptionHolder) _scenarioDescriptionHolder->SetActive(shown);
    if (_modePicture) _modePicture->SetActive(!shown);
    if (_goBattleButton) _goBattleButton->Owner().SetActive(shown);
}

void TwoPlayersMenuView::PlayAnimation(bool open) {
    if (open) {
        // Activating first clears the pick and fills the texts before the opening animation
        // starts.
        SetActive(true);
        if (_animator) _animator->Play("2PlayersMenuOpen");
        return;
    }
    // Play is tried only with an animator and an active object. If it is not tried, or returns
    // false, the menu hides at once here; otherwise the callback hides it when the animation is
    // done. Either way closing ends in AfterPlayCloseAnimation.
    if (!_animator || !Owner().ActiveSelf() || !_animator->Play("2PlayersMenuClose", [this] { AfterPlayCloseAnimation(); }))
        AfterPlayCloseAnimation();
}

void TwoPlayersMenuView::AfterPlayCloseAnimation() { SetActive(false); }

void TwoPlayersMenuView::OnItemClicked(int id) {
    // Stored before the refresh, so that rows redrawn by it can already see the new pick.
    SelectedID = id;
    if (_scenariosList) _scenariosList->Refresh();
    SetScenario(id);
}

void TwoPlayersMenuView::SetScenario(int id) {
    const TwoPlayersModeScenario* scenario = FindScenario(_globalContext, id);
    if (!scenario) {
        engine::Log::Error("TwoPlayersMenuView: there is no scenario " + std::to_string(id) + " to describe");
        return;
    }
    const LM& lm = *_globalContext->LM;
    const std::string end = StringExtentions::GetColorEndTag();
    if (_scenarioTitleText) _scenarioTitleText->text = lm.Word(scenario->LocalizationID);
    // Nine arguments in three groups of opening tag, value and end tag: weapons, health, lives.
    // Their order must match the placeholders in the text DescriptionId. Health is rounded to a
    // whole number, halves away from zero, so 99.5 reads "100".
    if (_scenarioDescriptionText)
        _scenarioDescriptionText->text = FormatText(
            lm.Word(DescriptionId),
            {ColorTag(scenario->WeaponsColor), GetWeaponsString(*scenario), end, ColorTag(scenario->HealthColor),
             std::to_string(std::lround(scenario->Healths)), end, ColorTag(scenario->LivesColor),
             std::to_string(scenario->Lives), end});
    // Comes last, so the description and the fight button appear only after a scenario was found
    // and its texts were written.
    ShowPick(true);
}

std::string TwoPlayersMenuView::GetWeaponsString(const TwoPlayersModeScenario& scenario) const {
    if (!_globalContext) return {};
    const ThrowObjectsConfig* weapons = _globalContext->ThrowObjectsConfig;
    std::string joined;
    for (ThrowObjectName name : scenario.AvailableWeapons) {
        const auto it = weapons->ThrowObjectsByName.find(name);
        // A weapon the config does not know is left out together with its separator, since the
        // comma is added only between names that were found: a known, an unknown and another known
        // weapon give "A, B". With none found the result is empty.
        if (it == weapons->ThrowObjectsByName.end()) continue;
        if (!joined.empty()) joined += ", ";
        joined += _globalContext->LM->Word(it->second.LocalizationNameID);
    }
    return joined;
}

void TwoPlayersMenuView::OnGoBattle() {
    // The button is hidden without a pick, but the number is looked up again here, so nothing
    // starts unless the config has that scenario.
    if (!FindScenario(_globalContext, SelectedID)) return;
    ScenesManager* scenes = _globalContext->ScenesManager;
    // The choice is stored before the mode is activated, so that it is in place when the mode
    // starts.
    scenes->SelectedTwoPlayersScenario = static_cast<TwoPlayerScenarioName>(SelectedID);
    scenes->ActivateGameMode(Mode::TwoPlayers);
}

void TwoPlayersMenuView::DescribeState(nlohmann::ordered_json& facts) const {
    facts["SelectedID"] = SelectedID;
    // Read from the row views themselves, not from SelectedID, so a list that disagrees with the
    // pick shows up in the facts. Inactive rows and rows with a negative ID are left out.
    nlohmann::ordered_json highlighted = nlohmann::ordered_json::array();
    if (_scenariosList)
        for (const engine::GameObject* row : _scenariosList->RowObjects())
            if (const auto* view = row->GetComponent<ScenariousItemView>();
                view && row->ActiveSelf() && view->ID >= 0 && view->IsSelected())
                highlighted.push_back(view->ID);
    facts["Highlighted"] = highlighted;
    // The text widget keeps the last scenario's words after the panel is hidden, so the holder's
    // active state decides whether they are reported.
    facts["Description"] =
        _scenarioDescriptionHolder && _scenarioDescriptionHolder->ActiveSelf() && _scenarioDescriptionText
            ? _scenarioDescriptionText->text
            : std::string();
}
