/*
 * Runs the forge: pieces chosen in the inventory fill the input slots, and a timed routine turns a
 * full set into one result. InsertItem and OnInputTapped keep _inputs, the slot cells and
 * _activeItems in step, and the forge button is enabled only when every input is taken. Forging
 * plays the animation, asks the controller for the forged piece, shows it and frees the inputs.
 * The model's IsForging flag spans that routine and blocks closing, removing pieces and starting
 * again.
 */
#include "game/ui/inventory/ForgeWindow.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/services/AudioConfig.h"
#include "game/services/LM.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/ui/dialogs/InfoWindow.h"
#include "game/ui/inventory/InventoryItem.h"
#include "game/ui/inventory/ItemStatLines.h"
#include "game/ui/inventory/ItemTexts.h"

#include <nlohmann/json.hpp>

namespace {

// Nineteen fade steps of 0.05 s, a strike of 0.35 s and ten fill steps of 0.05 s add up to about
// 1.8 s of waiting.
constexpr int kFadeSteps = 19;
constexpr float kStepSeconds = 0.05f;
constexpr float kStrikeSeconds = 0.35f;
constexpr int kFillSteps = 10;

}  // namespace

void ForgeWindow::OnAttach() {
    UIView::OnAttach();
    // The paths are looked up under this object, with the inventory window's template named as
    // their source.
    engine::ui::ScreenBinder bind(Owner(), "ui/InventoryWindow");
    for (size_t i = 0; i < slots.size(); ++i) {
        // Indices below INPUTS are the input slots and the one after them is the result, the
        // layout that slots[INPUTS] relies on everywhere else.
        const std::string name = i < INPUTS ? "Slot" + std::to_string(i) : std::string("Result");
        if (engine::GameObject* slot = Owner().Find("Sockets/" + name)) slots[i] = InventoryItem::Create(*slot);
    }
    for (size_t i = 0; i < Bars.size(); ++i) bind.Bind("Bars/Bar" + std::to_string(i) + "/Fill", &Bars[i]);
    for (size_t i = 0; i < StatLines.size(); ++i) bind.Bind("Stats/Line" + std::to_string(i), &StatLines[i]);
    bind.Bind("Title", &TitleText);
    bind.Bind("ForgeButton", &ForgeButton);
    bind.Bind("ForgeButton/Label", &ForgeButtonText);
    bind.Bind("Info", &InfoButton);
    bind.Bind("Exit", &ExitButton);
    bind.BindObject("Sockets/Pointer", &Pointer);
    bind.BindObject("Sockets/Pointer/Rays", &PointerRays);
    bind.Bind("Sockets/Sparks", &Particles);
    bind.BindObject("Sockets/ResultRays", &Rays);
    bind.BindObject("Stats", &Stats);
    // Back acts as the exit button, so it obeys the same refusal to close during forging.
    engine::ui::BackPresses(Owner(), ExitButton);
}

void ForgeWindow::OnInstall() {
    InventoryController& controller = _globalContext->InventoryManager->Controller;
    _subscriptions.push_back(controller.OnForgeItemSelected.Subscribe([this](const ArmorModel& piece) { InsertItem(piece); }));
    GlobalContext& ctx = *_globalContext;
    BindClicked(ForgeButton, ctx, [this] { StartForging(); });
    BindClicked(ExitButton, ctx, [this] {
        if (!_globalContext->InventoryManager->Model.IsForging) SetActive(false);
    });
    BindClicked(InfoButton, ctx, [this] {
        const LM& lm = *_globalContext->LM;
        if (Information) Information->SetInfo(lm.Word(InfoTitleId), lm.Word(InfoTextId));
    });
}

bool ForgeWindow::IsOpen() const { return Owner().ActiveSelf(); }

// Both opening and closing start from a clean forge: selection, inputs, button and result are all
// reset. A request to close during forging is ignored, while a request to open cancels the running
// routine and resets.
void ForgeWindow::SetActive(bool isActive) {
    InventoryModel& model = _globalContext->InventoryManager->Model;
    if (!isActive && model.IsForging) return;
    // Cancelled before the state is cleared, otherwise a suspended routine could resume and forge
    // from an emptied selection.
    _routine.Cancel();
    model.CurrentForgeRank.reset();
    model.CurrentForgeName.reset();
    model.SelectedObjects.clear();
    model.IsForging = false;
    for (size_t i = 0; i < INPUTS; ++i) EmptyInput(i);
    SetActiveItems(0);
    ResetWindow();
    if (isActive) {
        const LM& lm = *_globalContext->LM;
        if (TitleText) TitleText->text = lm.Word(TitleId);
        if (ForgeButtonText) ForgeButtonText->text = lm.Word(ForgeButtonId);
    }
    UIView::SetActive(isActive);
    // The forge has its own inventory state, and closing always leads back to the armour tab.
    model.SetInventoryState(isActive ? InventoryState::Forge : InventoryState::Armors);
}

// Clears the result and its effects but leaves the inputs alone, which is why InsertItem can call
// it after placing a piece.
void ForgeWindow::ResetWindow() {
    if (slots[INPUTS]) slots[INPUTS]->SetEmpty(InventoryState::Forge);
    if (Particles) Particles->Owner().SetActive(false);
    if (Rays) Rays->SetActive(false);
    if (PointerRays) PointerRays->SetActive(false);
    for (engine::ui::Text* line : StatLines)
        if (line) line->text.clear();
    if (Stats) Stats->SetActive(false);
    SetBars(0.0f, 0.0f, 0.0f);
}

void ForgeWindow::SetBars(float first, float second, float third) {
    const float fills[3] = {first, second, third};
    for (size_t i = 0; i < Bars.size(); ++i)
        if (Bars[i]) Bars[i]->fillAmount = fills[i];
}

// The one place that changes the count, so the button's state and its look always match it: look 0
// when the inputs are full, look 1 otherwise.
void ForgeWindow::SetActiveItems(int count) {
    _activeItems = count;
    const bool ready = count == INPUTS;
    if (ForgeButton) {
        ForgeButton->interactable = ready;
        if (auto* plate = ForgeButton->Owner().GetComponent<engine::ui::Image>()) plate->sprite = ButtonLooks[ready ? 0 : 1];
    }
}

void ForgeWindow::EmptyInput(size_t index) {
    _inputs[index] = ArmorModel{};
    // An ID of -1 marks a free input; InsertItem and OnInputTapped both test for it, so it is set
    // explicitly rather than left to the default model.
    _inputs[index].ID = -1;
    if (slots[index]) slots[index]->SetEmpty(InventoryState::Forge);
}

// Takes the first free input: if input 0 was emptied while input 1 is still filled, the next piece
// goes into 0. With no free input the piece is ignored.
void ForgeWindow::InsertItem(const ArmorModel& piece) {
    for (size_t i = 0; i < INPUTS; ++i) {
        if (_inputs[i].ID != -1) continue;
        GlobalContext& ctx = *_globalContext;
        const ArmorData* data = ctx.ArmorConfig->FindArmor(piece.Name);
        _inputs[i] = piece;
        if (slots[i])
            slots[i]->SetItem(piece.ID, data ? data->Icon : std::string(), [this, i] { OnInputTapped(i); },
                              InventoryState::Forge, piece.Rank, ItemTexts::LevelLabel(ctx, piece.Level),
                              InventoryItemState::Normal);
        SetActiveItems(_activeItems + 1);
        // Wipes the result of the previous forging, which stays on view until the next piece goes
        // in.
        ResetWindow();
        return;
    }
}

void ForgeWindow::OnInputTapped(size_t index) {
    if (_globalContext->InventoryManager->Model.IsForging || _inputs[index].ID == -1) return;
    // Copied first because EmptyInput overwrites the stored piece, which the controller still
    // needs for the deselection.
    const ArmorModel piece = _inputs[index];
    SetActiveItems(_activeItems - 1);
    EmptyInput(index);
    _globalContext->InventoryManager->Controller.DeselectForgeItem(piece);
}

void ForgeWindow::StartForging() {
    InventoryModel& model = _globalContext->InventoryManager->Model;
    if (model.IsForging || _activeItems != INPUTS) return;
    // Keeping the handle lets SetActive cancel the animation.
    _routine = _globalContext->Platform->Routines->Start(Forging());
}

engine::Routine ForgeWindow::Forging() {
    GlobalContext& ctx = *_globalContext;
    InventoryModel& model = ctx.InventoryManager->Model;
    // Raised before the first wait, so taps handled between steps already see the forge as busy.
    model.IsForging = true;
    if (ForgeButton) ForgeButton->interactable = false;
    ctx.AudioManager->PlayClip(ctx.AudioConfig->Forging1);
    for (int i = 1; i <= kFadeSteps; ++i) {
        const float t = static_cast<float>(i) / 20.0f;
        // The first two bars climb to 0.95 and the third to 0.475, while the icons fade by the
        // same fraction: alpha is about 242 at step 1 and 127 at step 10.
        SetBars(t, t, t * 0.5f);
        for (size_t s = 0; s < INPUTS; ++s)
            if (slots[s]) slots[s]->SetIconAlpha(static_cast<int>(255.0f * (1.0f - t)));
        // The last step empties the cells instead of leaving icons at a faint alpha. The models in
        // _inputs stay until the result is shown.
        if (i == kFadeSteps)
            for (size_t s = 0; s < INPUTS; ++s)
                if (slots[s]) slots[s]->SetEmpty(InventoryState::Forge);
        co_await engine::WaitForSecondsRealtime(kStepSeconds);
    }
    if (PointerRays) PointerRays->SetActive(true);
    if (Pointer) Pointer->GetTransform().localScale = {1.2f, 1.2f};
    ctx.AudioManager->PlayClip(ctx.AudioConfig->Forging2);
    co_await engine::WaitForSecondsRealtime(kStrikeSeconds);
    if (Pointer) Pointer->GetTransform().localScale = {1.0f, 1.0f};
    for (int j = 0; j < kFillSteps; ++j) {
        // The third bar resumes at 0.6, gains 0.1 a step and is capped at 1, so it is full from
        // about j = 4 and holds for the remaining steps.
        SetBars(1.0f, 1.0f, std::min(1.0f, static_cast<float>(j) / kFillSteps + 0.6f));
        co_await engine::WaitForSecondsRealtime(kStepSeconds);
    }
    ctx.AudioManager->PlayClip(ctx.AudioConfig->Forging3);
    // The piece is requested only after the animation, so a routine cancelled earlier never asks
    // for one.
    const ArmorModel forged = ctx.InventoryManager->Controller.GetForgedItemModel();
    ShowResult(forged);
    SetStats(forged);
    if (PointerRays) PointerRays->SetActive(false);
    // Frees the input slots only; the result slot lies past this range and keeps showing the
    // forged piece.
    for (size_t i = 0; i < INPUTS; ++i) EmptyInput(i);
    SetActiveItems(0);
    // Lowered before OnForgeComplete, so whatever that call triggers finds the window ready to
    // close or to take pieces again.
    model.IsForging = false;
    ctx.InventoryManager->Controller.OnForgeComplete();
}

// The result cell gets no tap action. Its sparks take the colour of the forged rank, or white when
// the rank is not configured.
void ForgeWindow::ShowResult(const ArmorModel& forged) {
    GlobalContext& ctx = *_globalContext;
    const ArmorData* data = ctx.ArmorConfig->FindArmor(forged.Name);
    if (slots[INPUTS])
        slots[INPUTS]->SetItem(forged.ID, data ? data->Icon : std::string(), nullptr, InventoryState::Forge, forged.Rank,
                               ItemTexts::LevelLabel(ctx, forged.Level), InventoryItemState::Normal);
    if (Particles) {
        const RankData* rank = ctx.ArmorConfig->FindRank(forged.Rank);
        Particles->color = rank ? rank->Color.ToColor() : engine::Color::White();
        Particles->Owner().SetActive(true);
    }
    if (Rays) Rays->SetActive(true);
}

// Reads the selected pieces from the model, so it has to run while they are still there; with
// none, or with an unknown armour name, the stats stay hidden.
void ForgeWindow::SetStats(const ArmorModel& forged) {
    GlobalContext& ctx = *_globalContext;
    const ArmorData* data = ctx.ArmorConfig->FindArmor(forged.Name);
    const auto& selected = ctx.InventoryManager->Model.SelectedObjects;
    if (!data || selected.empty()) return;
    const ArmorModel* best = nullptr;
    // The forged piece is compared with the highest-level input; on equal levels the one met first
    // is kept.
    for (const auto& [id, piece] : selected)
        if (!best || piece.Level > best->Level) best = &piece;
    const std::vector<std::string> lines = ForgeStatLines(*data, *best, forged, *ctx.ArmorConfig);
    // The lines sit at the bottom of the column, in reading order.
    const size_t first = lines.size() < StatLines.size() ? StatLines.size() - lines.size() : 0;
    // With five text fields and three lines, writing starts at field 2. If there are more lines
    // than fields, it starts at 0 and the surplus is dropped.
    for (size_t i = 0; i < lines.size() && first + i < StatLines.size(); ++i)
        if (StatLines[first + i]) StatLines[first + i]->text = lines[i];
    if (Stats) Stats->SetActive(!lines.empty());
}

void ForgeWindow::DescribeState(nlohmann::ordered_json& facts) const {
    facts["ActiveItems"] = _activeItems;
    // The context is checked so that a window without one reports false instead of failing.
    facts["IsForging"] = _globalContext && _globalContext->InventoryManager->Model.IsForging;
}
