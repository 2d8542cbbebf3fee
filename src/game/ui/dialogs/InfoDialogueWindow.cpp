/*
 * Shows a single message over the current screen. SetInfo writes the texts, activates the window
 * and starts its animation; OK and the back action both end in Close, which only hides it. A new
 * message simply replaces the one shown, as nothing is queued.
 */
#include "game/ui/dialogs/InfoDialogueWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/services/LM.h"

#include <nlohmann/json.hpp>

InfoDialogueWindow* InfoDialogueWindow::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    return root ? root->AddComponent<InfoDialogueWindow>() : nullptr;
}

void InfoDialogueWindow::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("Window/Header/Title", &TitleText);
    bind.Bind("Window/Info", &InfoText);
    bind.Bind("Window/Ok", &OkButton);
    bind.Bind("Window/Ok/Label", &OkButtonText);
    bind.Bind("Window", &Animator);
}

void InfoDialogueWindow::OnInstall() {
    // No click sound: the notice is the answer to a click already heard.
    if (OkButton) OkButton->OnClick.Add([this] { Close(); });
    // Back goes through the OK button, so it needs no closing code of its own.
    engine::ui::BackPresses(Owner(), OkButton);
}

void InfoDialogueWindow::SetInfo(const std::string& info) {
    // Without a context or its LM the title and button label keep their present text, but the
    // message is still shown.
    if (const LM* lm = _globalContext ? _globalContext->LM : nullptr) {
        if (TitleText) TitleText->text = lm->Word(TitleId);
        if (OkButtonText) OkButtonText->text = lm->Word(OkId);
    }
    if (InfoText) InfoText->text = info;
    SetActive(true);
    if (Animator) Animator->Play("open");
}

void InfoDialogueWindow::Close() { SetActive(false); }

bool InfoDialogueWindow::IsOpen() const { return Owner().ActiveSelf(); }

void InfoDialogueWindow::DescribeState(nlohmann::ordered_json& facts) const {
    // While the window is closed the key is left out altogether, although the text object still
    // holds the last message.
    if (IsOpen() && InfoText) facts["Info"] = InfoText->text;
}
