/*
 * Offers a paid run and starts it on confirmation. SetActiveByMode stores the mode, fills the
 * texts and shows the window; Play checks that stored mode, closes the window and asks the scenes
 * manager for the switch. Close forgets the mode, so the window has to be opened through
 * SetActiveByMode for Play to work.
 */
#include "game/ui/energy/EnergyCostWindow.h"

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
#include "game/modes/switching/ScenesManager.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"

#include <nlohmann/json.hpp>

std::string EnergyCostWindow::PlayText(const LM& lm) {
    return lm.Word(PlayId) + " " + StringExtentions::GetCurrencyTextSprite(Icons::Energy, PlayIconPercent) +
           std::to_string(GlobalConstants::ENERGY_INFINITY_MODE_COST);
}

EnergyCostWindow* EnergyCostWindow::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    return root ? root->AddComponent<EnergyCostWindow>() : nullptr;
}

void EnergyCostWindow::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("Window", &_animator);
    bind.Bind("Window/TitleRibbon/Title", &TitleText);
    bind.Bind("Window/Description", &DescriptionText);
    bind.Bind("Window/Play", &PlayButton);
    bind.Bind("Window/Play/Label", &PlayButtonText);
    bind.Bind("Window/Exit", &ExitButton);
}

void EnergyCostWindow::OnInstall() {
    // Play makes the click sound itself, after its mode check, so a press that is ignored stays
    // silent.
    if (PlayButton) PlayButton->OnClick.Add([this] { Play(); });
    BindClicked(ExitButton, *_globalContext, [this] { Close(); });
    engine::ui::BackPresses(Owner(), ExitButton);
}

// Words are looked up at each opening, so the texts follow the language in use at that moment.
void EnergyCostWindow::SetActiveByMode(Mode mode) {
    _mode = mode;
    const LM& lm = *_globalContext->LM;
    if (TitleText) TitleText->text = lm.Word(TitleId);
    if (DescriptionText) DescriptionText->text = lm.Word(DescriptionId);
    if (PlayButtonText) PlayButtonText->text = PlayText(lm);
    UIView::SetActive(true);
    if (_animator) _animator->Play("open");
}

void EnergyCostWindow::Play() {
    // Close resets the mode to None, so a second press arriving after the first ends here and
    // cannot start another run.
    if (_mode != Mode::Infinity) return;
    // Closed first: a refused start opens the energy shop, which must not sit behind it.
    Close();
    _globalContext->AudioManager->PlayButtonClick();
    // The mode is named outright because Close has already cleared _mode.
    _globalContext->ScenesManager->ActivateGameMode(Mode::Infinity, false);
}

void EnergyCostWindow::Close() {
    _mode = Mode::None;
    UIView::SetActive(false);
}

void EnergyCostWindow::DescribeState(nlohmann::ordered_json& facts) const {
    facts["Mode"] = std::string(ModeName(_mode));
}
