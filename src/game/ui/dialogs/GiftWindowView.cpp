/*
 * Shows the pieces of a gift when the progress controller raises OnGiftGiven. Create builds the
 * cells after the component is attached, and SetNewItem later fills them, hides the spare ones and
 * opens the window. The window only displays: closing it hides it and changes no progress.
 */
#include "game/ui/dialogs/GiftWindowView.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"
#include "game/ui/inventory/InventoryItem.h"

#include <nlohmann/json.hpp>

GiftWindowView* GiftWindowView::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    GiftWindowView* window = root->AddComponent<GiftWindowView>();
    // Slots are numbered from 0 without gaps, as the first missing one ends the search: with
    // Cell0, Cell1 and Cell3, only two are used.
    for (int i = 0;; ++i) {
        engine::GameObject* slot = root->Find("Window/Cells/Cell" + std::to_string(i));
        if (!slot) break;
        if (InventoryItem* cell = InventoryItem::Create(*slot)) window->Cells.push_back(cell);
    }
    return window;
}

void GiftWindowView::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("Window", &_animator);
    bind.Bind("Window/TitleRibbon/Title", &TitleText);
    bind.Bind("Window/Info", &InfoText);
    bind.Bind("Window/Ok", &OkButton);
    bind.Bind("Window/Ok/Label", &OkButtonText);
}

void GiftWindowView::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    _subscriptions.push_back(ctx.GlobalDataManager->Controller.OnGiftGiven.Subscribe([this](const std::vector<NewItemData>& list) { SetNewItem(list); }));
    BindClicked(OkButton, ctx, [this] { SetActive(false); });
    engine::ui::BackPresses(Owner(), OkButton);
}

void GiftWindowView::SetNewItem(const std::vector<NewItemData>& list) {
    if (list.size() > Cells.size())
        engine::Log::Error("GiftWindowView: " + std::to_string(list.size()) + " gift pieces for " +
                           std::to_string(Cells.size()) + " cells; the rest are not shown");
    // Runs over the cells, not the list, so cells filled by an earlier gift are hidden again. Two
    // pieces in four cells show cells 0 and 1 and hide 2 and 3.
    for (size_t i = 0; i < Cells.size(); ++i) {
        const bool used = i < list.size();
        // The slot around the cell is switched, not the cell's own object, so the cell's own flag
        // does not tell whether it is in use.
        Cells[i]->Owner().Parent()->SetActive(used);
        if (used)
            Cells[i]->SetItem(-1, list[i].Sprite, nullptr, list[i].InventoryState, list[i].Rank, {},
                              InventoryItemState::Normal);
    }
    // Words are looked up at each opening, not once at install.
    const LM& lm = *_globalContext->LM;
    if (TitleText) TitleText->text = lm.Word(TitleId);
    if (InfoText) InfoText->text = lm.Word(InfoId);
    if (OkButtonText) OkButtonText->text = lm.Word(OkId);
    SetActive(true);
    if (_animator) _animator->Play("open");
}

void GiftWindowView::DescribeState(nlohmann::ordered_json& facts) const {
    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    // The hierarchy check covers both a hidden slot and a closed window, so a closed window
    // reports an empty list.
    for (const InventoryItem* cell : Cells)
        if (cell->Owner().ActiveInHierarchy() && cell->Icon) shown.push_back(cell->Icon->sprite);
    facts["Items"] = shown;
}
