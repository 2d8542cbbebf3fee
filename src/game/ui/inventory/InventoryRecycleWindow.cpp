/*
 * Shows what destroying a piece of armour gives, then plays the melt. SetData copies the piece and
 * resets the picture, the accept button starts the Recycling coroutine, and that drives ShowStep
 * before handing the copy to the inventory controller. Both buttons test isRecycling, so it has to
 * stay true for the whole melt. SetData reads the global context, so the window must be installed
 * first.
 */
#include "game/ui/inventory/InventoryRecycleWindow.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/services/AudioConfig.h"
#include "game/services/LM.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/ui/inventory/InventoryItem.h"
#include "game/ui/inventory/ItemTexts.h"

#include <nlohmann/json.hpp>

void InventoryRecycleWindow::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), "ui/InventoryWindow");
    bind.Bind("Window/TitleRibbon/Title", &TitleText);
    bind.Bind("Window/Warning", &WarningText);
    bind.Bind("Window/Income", &IncomeText);
    bind.Bind("Window/Accept", &AcceptButton);
    bind.Bind("Window/Accept/Label", &AcceptText);
    bind.Bind("Window/Exit", &ExitButton);
    bind.Bind("Window/Progress/Fill", &Progress);
    if (engine::GameObject* slot = Owner().Find("Window/CellSlot")) Cell = InventoryItem::Create(*slot);
    engine::ui::BackPresses(Owner(), ExitButton);
}

void InventoryRecycleWindow::OnInstall() {
    if (AcceptButton) AcceptButton->OnClick.Add([this] {
            if (isRecycling) return;
            _routine = _globalContext->Platform->Routines->Start(Recycling());
        });
    BindClicked(ExitButton, *_globalContext, [this] {
        if (!isRecycling) SetActive(false);
    });
}

// The piece is kept by value, since the controller gets it about two seconds after the press, at
// the coroutine's end.
void InventoryRecycleWindow::SetData(const ArmorModel& piece, ArmorType slotType, bool isWeared) {
    GlobalContext& ctx = *_globalContext;
    const LM& lm = *ctx.LM;
    isRecycling = false;
    _piece = piece;
    _slotType = slotType;
    _isWeared = isWeared;
    // A name without config data gives the cell an empty icon name.
    const ArmorData* data = ctx.ArmorConfig->FindArmor(piece.Name);
    if (Cell) Cell->SetItem(piece.ID, data ? data->Icon : std::string(), nullptr, InventoryState::Armors, piece.Rank,
                            ItemTexts::LevelLabel(ctx, piece.Level), InventoryItemState::Normal);
    if (IncomeText)
        IncomeText->text = StringExtentions::GetCurrencyTextSprite(Icons::Gold, IncomeIconSize) +
                           lm.Decorate(std::to_string(ctx.ArmorConfig->GetRecycleIncome(piece)));
    if (TitleText) TitleText->text = lm.Word(TitleId);
    if (WarningText) WarningText->text = lm.Word(WarningId);
    if (AcceptText) AcceptText->text = lm.Word(AcceptId);
    // Recycling switches the button off and doesn't switch it back on, so each opening has to.
    if (AcceptButton) AcceptButton->interactable = true;
    ShowStep(0.0f);
    SetActive(true);
}

// x runs from 0, a full icon and an empty bar, to 1, the reverse. The alpha is cut to a whole
// number: x = 0.25 gives 191 of 255.
void InventoryRecycleWindow::ShowStep(float x) {
    if (Cell) Cell->SetIconAlpha(static_cast<int>(255.0f * (1.0f - x)));
    if (Progress) Progress->fillAmount = x;
}

engine::Routine InventoryRecycleWindow::Recycling() {
    isRecycling = true;
    if (AcceptButton) AcceptButton->interactable = false;
    _globalContext->AudioManager->PlayClip(_globalContext->AudioConfig->Recycling);
    // Steps 0 to 19 draw 0 to 0.95, each followed by its wait; the full bar comes from the call
    // after the loop.
    for (int step = 0; step < STEPS; ++step) {
        ShowStep(static_cast<float>(step) / STEPS);
        co_await engine::WaitForSecondsRealtime(STEP_SECONDS);
    }
    ShowStep(1.0f);
    // The flag is cleared and the window hidden before the controller is told, so whatever it does
    // in response finds this window finished.
    isRecycling = false;
    SetActive(false);
    _globalContext->InventoryManager->Controller.OnRecycleComplete(_piece, _slotType, _isWeared);
}

void InventoryRecycleWindow::DescribeState(nlohmann::ordered_json& facts) const {
    facts["IsRecycling"] = isRecycling;
    facts["ID"] = _piece.ID;
}
