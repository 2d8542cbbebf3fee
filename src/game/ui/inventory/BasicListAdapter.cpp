/*
 * Turns the inventory model's list for the current tab into grid cells. Count gives the number of
 * cells, filler included, and Fill writes one entry or an empty look into a reused cell. Both read
 * the tab and its list from the model at every call, so nothing is cached here.
 */
#include "game/ui/inventory/BasicListAdapter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/ui/inventory/InventoryItem.h"
#include "game/ui/inventory/ItemTexts.h"

// Only armour and forge tabs grow. Integer division plus one leaves at least one free cell: with
// three per line, 9 to 11 entries give 4 lines and 12 give 5.
int BasicListAdapter::RowCount(InventoryState tab, int entries) {
    const bool growing = tab == InventoryState::Armors || tab == InventoryState::Forge;
    if (!growing || entries < 9) return GlobalConstants::INVENTORY_COLUMNS_DEFAULT_COUNT;
    return entries / GlobalConstants::INVENTORY_ROW_ITEMS_COUNT + 1;
}

InventoryState BasicListAdapter::Tab() const { return _context.InventoryManager->Model.CurrentInventoryState(); }

const std::vector<InventoryItemModel>& BasicListAdapter::Entries() const {
    const InventoryModel& model = _context.InventoryManager->Model;
    switch (Tab()) {
        case InventoryState::Armors:
        case InventoryState::Forge: return model.InventoryItemsArmors;
        case InventoryState::Spells: return model.InventoryItemsSpells;
        default: return model.InventoryItemsWeapons;
    }
}

int BasicListAdapter::Count() {
    return RowCount(Tab(), static_cast<int>(Entries().size())) * GlobalConstants::INVENTORY_ROW_ITEMS_COUNT;
}

engine::GameObject* BasicListAdapter::MakeCell(engine::GameObject& content) {
    engine::GameObject* slot = content.CreateChild("Cell");
    slot->AddComponent<engine::ui::RectTransform>();
    // Fill later finds this item cell by searching the slot's children.
    InventoryItem::Create(*slot);
    return slot;
}

void BasicListAdapter::Fill(engine::GameObject& row, int index) {
    // Named by the cell it shows, so a tap can name the cell whatever row object it is.
    row.SetName("Cell" + std::to_string(index));
    InventoryItem* cell = row.GetComponentInChildren<InventoryItem>();
    if (!cell) return;
    const std::vector<InventoryItemModel>& entries = Entries();
    const InventoryState tab = Tab();
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        // A reused cell may still show an earlier entry, so it has to be emptied explicitly.
        cell->SetEmpty(tab);
        return;
    }
    const InventoryItemModel& entry = entries[static_cast<size_t>(index)];
    InventoryController& controller = _context.InventoryManager->Controller;
    // The tap handler captures a copy of the id, not the entry, so it stays valid if the list is
    // rebuilt while the cell is shown.
    const int id = entry.ID;
    cell->SetItem(id, entry.Icon, [&controller, id] { controller.InventoryItemClicked(id); }, tab, entry.Rank,
                  ItemTexts::LevelLabel(_context, entry.Level), entry.State, entry.CurrencyAndCost);
}
