/*
 * Presents newly opened items one at a time. The progress controller's event leads to SetNewItem,
 * which shows the item or, if the panel is open, puts it in the queue; Confirm closes the panel
 * and shows the next one waiting. The panel's own active flag is the only record of being open,
 * and the input manager asks for it through a query.
 */
#include "game/ui/dialogs/NewItemPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/combat/input/InputManager.h"
#include "game/core/GlobalContext.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"
#include "game/ui/inventory/InventoryItem.h"

#include <nlohmann/json.hpp>

NewItemPanel* NewItemPanel::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    NewItemPanel* panel = root->AddComponent<NewItemPanel>();
    // Without this slot Cell stays null, and the item is shown by its texts alone.
    if (engine::GameObject* slot = root->Find("Window/Cell")) panel->Cell = InventoryItem::Create(*slot);
    return panel;
}

void NewItemPanel::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("Window", &_animator);
    bind.Bind("Window/TitleRibbon/Title", &TitleText);
    bind.Bind("Window/ItemName", &ItemNameText);
    bind.Bind("Window/Info", &InfoText);
    bind.Bind("Window/Ok", &OkButton);
    bind.Bind("Window/Ok/Label", &OkButtonText);
}

void NewItemPanel::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    _subscriptions.push_back(ctx.GlobalDataManager->Controller.OnNewItemOpened.Subscribe([this](const NewItemData& data) { SetNewItem(data); }));
    BindClicked(OkButton, ctx, [this] { Confirm(); });
    engine::ui::BackPresses(Owner(), OkButton);
    // The input manager may still hold this query when the panel is gone, so it captures a handle,
    // not a plain pointer; an unreachable panel counts as not shown.
    ctx.InputManager->Queries.IsNewItemPanelShown = [self = engine::Handle<const NewItemPanel>(this)] {
        const NewItemPanel* panel = self.Reachable();
        return panel && panel->IsOpen();
    };
}

void NewItemPanel::SetNewItem(const NewItemData& data) {
    // If A, B and C arrive together, A is shown while B and C wait; OK on A brings up B and leaves
    // one queued.
    if (IsOpen()) {
        itemsQueue.push(data);
        return;
    }
    // Weapons get their own cell state and info text; every other kind shares the Spell state and
    // OtherInfoId.
    const bool weapon = data.InventoryState == InventoryState::Weapons;
    if (Cell)
        Cell->SetItem(-1, data.Sprite, nullptr, data.InventoryState, data.Rank, {},
                      weapon ? InventoryItemState::Normal : InventoryItemState::Spell);
    const LM& lm = *_globalContext->LM;
    if (InfoText) InfoText->text = lm.Word(weapon ? WeaponInfoId : OtherInfoId);
    if (TitleText) TitleText->text = lm.Word(TitleId);
    // The name arrives as finished text, unlike the other labels, which are looked up by id.
    if (ItemNameText) ItemNameText->text = data.ItemName;
    if (OkButtonText) OkButtonText->text = lm.Word(OkId);
    SetActive(true);
    if (_animator) _animator->Play("open");
}

void NewItemPanel::Confirm() {
    // Must come before SetNewItem: with the panel still open, the next item would go to the back
    // of the queue and not be shown.
    SetActive(false);
    if (itemsQueue.empty()) return;
    // Copied, because pop destroys the front element.
    const NewItemData next = itemsQueue.front();
    itemsQueue.pop();
    SetNewItem(next);
}

bool NewItemPanel::IsOpen() const { return Owner().ActiveSelf(); }

void NewItemPanel::DescribeState(nlohmann::ordered_json& facts) const {
    if (ItemNameText) facts["ItemName"] = ItemNameText->text;
    // Counts the waiting items only, not the one on screen.
    facts["Queued"] = itemsQueue.size();
}
