/*
 * Takes the player's name and moves on to the tutorial. OK and the field's submit go through
 * TypedNickname, which turns the raw text into an acceptable name, while the close button hands
 * over the default directly. All of them end in Confirm, the one place that stores the name and
 * changes the state.
 */
#include "game/ui/dialogs/EnterNamePanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/combat/PlayerConfig.h"
#include "game/core/GlobalContext.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/NicknameRules.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"
#include "game/ui/dialogs/NicknameField.h"
#include "game/ui/State.h"
#include "game/ui/StateMachine.h"

#include <nlohmann/json.hpp>

EnterNamePanel* EnterNamePanel::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    return root ? root->AddComponent<EnterNamePanel>() : nullptr;
}

void EnterNamePanel::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("Window/TitleRibbon/Title", &TitleText);
    bind.Bind("Window/Exit", &ExitButton);
    bind.Bind("Window/Ok", &OkButton);
    bind.Bind("Window/Ok/Label", &OkButtonText);
    bind.Bind("Window/Input", &NameInputField);
    bind.Bind("Window/Input/Placeholder", &_placeholderText);
    bind.Bind("Window", &_animator);
}

void EnterNamePanel::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    // The labels are handed over once here; SetActive does not write them again.
    ctx.LM->FollowWord(TitleText, TitleId);
    ctx.LM->FollowWord(OkButtonText, OkId);
    ctx.LM->FollowWord(_placeholderText, PlaceholderId);
    if (NameInputField) {
        KeepToNicknameRules(*NameInputField);
        // The submitted string is ignored and the field is read again, so submitting and pressing
        // OK give the same name.
        NameInputField->OnSubmit.Add([this](const std::string&) { Confirm(TypedNickname()); });
    }
    BindClicked(OkButton, ctx, [this] { Confirm(TypedNickname()); });
    BindClicked(ExitButton, ctx, [this, &ctx] { Confirm(ctx.PlayerConfig->DefaultPlayerNickname); });
    // The back action follows the close button, so it discards typed text as well.
    engine::ui::BackPresses(Owner(), ExitButton);
}

std::string EnterNamePanel::TypedNickname() const {
    const std::string typed = NameInputField ? NameInputField->GetText() : std::string();
    // The default goes in as the fallback; a missing input field counts as an empty entry.
    return NicknameRules::Accept(typed, _globalContext->PlayerConfig->DefaultPlayerNickname);
}

void EnterNamePanel::Confirm(const std::string& nickname) {
    GlobalDataModel& progress = _globalContext->GlobalDataManager->Model;
    // Set, save, then switch: the name is in the model before the save and before the tutorial
    // state is entered.
    progress.SetNickname(nickname);
    progress.SaveCurrentData();
    _globalContext->StateMachine->SetState(State::Tutorial);
}

void EnterNamePanel::SetActive(bool isActive) {
    if (isActive && NameInputField) NameInputField->SetText("", false);
    UIView::SetActive(isActive);
    // Played after the base call, when the panel is already active.
    if (isActive && _animator) _animator->Play("open");
}

void EnterNamePanel::DescribeState(nlohmann::ordered_json& facts) const { facts["Nickname"] = TypedNickname(); }
