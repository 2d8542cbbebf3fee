#pragma once
// One item cell: a background by rank (or by the inventory tab when the item has no
// rank), the item's picture and its level label. A spell's picture is drawn to fill
// the cell, as the spell cards are. Built from templates/ui/InventoryItem.json into a
// slot, which it fills. The new-item notice and the gift window show their items in
// it; the inventory grid will too.
#include "engine/scene/Component.h"
#include "game/economy/InventoryItemState.h"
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

    // Backgrounds by tab (Weapons 0, Armors and others 1, Spells 2, Item 3) and by rank.
    static const std::array<const char*, 4> BackgroundsByTab;
    static const std::array<const char*, 6> BackgroundsByRank;

    int Id = -1;
    engine::ui::Image* Icon = nullptr;
    engine::ui::Image* Background = nullptr;
    engine::ui::Text* LevelLabel = nullptr;
    engine::ui::Button* Button = nullptr;

    void OnAttach() override;

    // Shows an item: `picture` is its icon, `tab` picks the background when no rank is
    // given, `state` Spell draws the picture over the whole cell. A null tap leaves the
    // cell untappable.
    void SetItem(int id, const std::string& picture, std::function<void()> tap, InventoryState tab,
                 std::optional<Rank> rank, const std::string& levelLabel, InventoryItemState state);

private:
    std::function<void()> _tap;
};
