/*
 * Shows a titled message with a picture and can tell its caller when it is closed. SetInfo stores
 * the callback and opens the window; both buttons and the back action lead to Close, which hides
 * it and then runs the callback. SetInfo needs the context, so it may be called only after
 * install.
 */
#include "game/ui/dialogs/InfoWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/text/Utf8.h"
#include "game/core/GlobalContext.h"
#include "game/services/LM.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/ButtonClick.h"

#include <nlohmann/json.hpp>

InfoWindow* InfoWindow::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    root->SetActive(false);
    return root->AddComponent<InfoWindow>();
}

void InfoWindow::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("Window/TitleRibbon/Title", &TitleText);
    bind.Bind("Window/Description", &DescriptionText);
    bind.Bind("Window/Picture", &Picture);
    bind.Bind("Window/Accept", &AcceptButton);
    bind.Bind("Window/Accept/Label", &AcceptText);
    bind.Bind("Window/Exit", &ExitButton);
    engine::ui::BackPresses(Owner(), ExitButton);
}

void InfoWindow::OnInstall() {
    for (engine::ui::Button* b : {ExitButton, AcceptButton}) BindClicked(b, *_globalContext, [this] { Close(); });
}

void InfoWindow::SetInfo(const std::string& title, const std::string& description, const std::string& picture,
                         std::function<void()> onClosed) {
    // Kept apart from the label, so DescribeState can report the title even if no title text was
    // bound.
    _title = title;
    if (TitleText) TitleText->text = title;
    if (DescriptionText) DescriptionText->text = description;
    if (AcceptText) AcceptText->text = _globalContext->LM->Word(OkId);
    if (Picture) Picture->sprite = picture;
    // An omitted callback overwrites the stored one with an empty function, so one message's
    // callback cannot run for a later message.
    _onClosed = std::move(onClosed);
    SetActive(true);
}

bool InfoWindow::IsOpen() const { return Owner().ActiveSelf(); }

void InfoWindow::Close() {
    SetActive(false);
    // Hidden first, called second: a callback that opens the next message with SetInfo is not
    // hidden again afterwards. Moving it to a local lets SetInfo store a new callback while this
    // one is still running. An empty function is skipped.
    if (auto closed = std::move(_onClosed)) closed();
}

void InfoWindow::DescribeState(nlohmann::ordered_json& facts) const {
    facts["Title"] = engine::text::utf8::Clean(_title, true);
}
