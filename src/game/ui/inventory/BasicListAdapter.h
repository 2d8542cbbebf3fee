#pragma once
// The inventory grid's adapter: cell k of line r shows entry 3r + k of the open tab's
// display list; cells past its end are empty. Four lines at least; the armour and
// forge tabs grow a line per three pieces.
#include "engine/ui/RecyclingList.h"
#include "game/economy/InventoryState.h"

#include <vector>

class GlobalContext;
struct InventoryItemModel;

class BasicListAdapter : public engine::ui::ListAdapter {
public:
    explicit BasicListAdapter(GlobalContext& context) : _context(context) {}

    // Lines of the grid for a tab with that many entries.
    static int RowCount(InventoryState tab, int entries);

    int Count() override;
    void Fill(engine::GameObject& row, int index) override;
    // The open tab's display list.
    const std::vector<InventoryItemModel>& Entries() const;
    // A cell object for the list: a slot with an item cell in it.
    static engine::GameObject* MakeCell(engine::GameObject& content);

private:
    InventoryState Tab() const;

    GlobalContext& _context;
};
