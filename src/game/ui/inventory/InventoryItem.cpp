#include "game/ui/inventory/InventoryItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

const std::array<const char*, 4> InventoryItem::BackgroundsByTab{
    "ui/inventory/cell_weapons", "ui/inventory/cell_armor", "ui/inventory/cell_spells", "ui/inventory/cell_item"};
const std::array<const char*, 6> InventoryItem::BackgroundsByRank{
    "ui/inventory/cell_common", "ui/inventory/cell_uncommon",  "ui/inventory/cell_rare",
    "ui/inventory/cell_mythic", "ui/inventory/cell_legendary", "ui/inventory/cell_immortal"};

namespace {

const char* TabBackground(InventoryState tab) {
    switch (tab) {
        case InventoryState::Weapons: return InventoryItem::BackgroundsByTab[0];
        case InventoryState::Spells: return InventoryItem::BackgroundsByTab[2];
        case InventoryState::Item: return InventoryItem::BackgroundsByTab[3];
        default: return InventoryItem::BackgroundsByTab[1];
    }
}

}  // namespace

InventoryItem* InventoryItem::Create(engine::GameObject& slot) {
    engine::GameObject* root = engine::ui::InstantiateScreen(slot, TemplateName);
    return root ? root->AddComponent<InventoryItem>() : nullptr;
}

void InventoryItem::OnAttach() {
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("", &Background);
    bind.Bind("", &Button);
    bind.Bind("Icon", &Icon);
    bind.Bind("Level", &LevelLabel);
    if (Button) Button->OnClick.Add([this] {
            if (_tap) _tap();
        });
}

void InventoryItem::SetItem(int id, const std::string& picture, std::function<void()> tap, InventoryState tab,
                            std::optional<Rank> rank, const std::string& levelLabel, InventoryItemState state) {
    Id = id;
    _tap = std::move(tap);
    if (Button) Button->interactable = static_cast<bool>(_tap);
    if (LevelLabel) LevelLabel->text = levelLabel;
    if (Background)
        Background->sprite = rank ? BackgroundsByRank[static_cast<size_t>(*rank) % BackgroundsByRank.size()]
                                  : TabBackground(tab);
    // A spell's picture is a whole card.
    const bool spellLook = state == InventoryItemState::Spell;
    if (spellLook && Background && !picture.empty()) Background->sprite = picture;
    if (Icon) {
        Icon->sprite = picture;
        Icon->Owner().SetActive(!picture.empty() && !spellLook);
    }
}
