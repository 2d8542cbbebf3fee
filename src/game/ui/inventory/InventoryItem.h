#pragma once
// One item cell: the inventory grid's, the fighter panel's slots, the forge's and the
// recycle window's sockets, the chest opener's reward. A background by rank (or by
// tab), the item's picture, an overlay for its state (locked, selected), the level
// label and, for prices, a cost label. Built from templates/ui/InventoryItem.json into
// a slot, which it fills.
#include "engine/scene/Component.h"
#include "game/economy/InventoryItemState.h"
#include "game/economy/InventoryPlayerWindowItem.h"
#include "game/economy/InventoryState.h"
#include "game/economy/Rank.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class InventoryItem : public engine::Component {
public:
    static constexpr const char* TemplateName = "ui/InventoryItem";

    // The cell inside `slot` (nullptr, logged, without its template).
    static InventoryItem* Create(engine::GameObject& slot);

    // Backgrounds by tab (Weapons 0, Armors and others 1, Spells 2, Item 3), by rank,
    // the overlays (0 locked, 1 selected) and the empty fighter slots' pictures.
    static const std::array<const char*, 4> BackgroundsByTab;
    static const std::array<const char*, 6> BackgroundsByRank;
    static const std::array<const char*, 2> Overlays;
    static const std::array<const char*, 7> EmptySlots;

    int Id = -1;
    engine::ui::Image* Icon = nullptr;
    engine::ui::Image* Background = nullptr;
    engine::ui::Image* Overlay = nullptr;
    engine::ui::Text* LevelLabel = nullptr;
    engine::ui::Text* CostLabel = nullptr;
    engine::GameObject* CostHolder = nullptr;
    engine::ui::Button* Button = nullptr;

    void OnAttach() override;

    // Shows an item: `picture` is its icon (a spell's picture fills the cell as its
    // background), `tab` picks the background when no rank is given, `state` the
    // overlay and whether the cost shows. A null tap leaves the cell untappable.
    void SetItem(int id, const std::string& picture, std::function<void()> tap, InventoryState tab,
                 std::optional<Rank> rank, const std::string& levelLabel, InventoryItemState state,
                 const std::string& costText = {}, InventoryPlayerWindowItem fighterSlot = InventoryPlayerWindowItem::None);
    // A cell past the end of the list: id -1, nothing on it, the tab's background.
    void SetEmpty(InventoryState tab);
    // The icon's opacity (0..255): the forge and the recycler fade the pieces they use up.
    void SetIconAlpha(int alpha);

private:
    std::function<void()> _tap;
};
