/*
 * Draws one item cell and forwards its taps. OnAttach binds the template's parts and hooks the
 * button once; after that SetItem redraws the whole cell from its arguments, and SetEmpty is the
 * same call with nothing to show. The callback kept in _tap is the link between the two: SetItem
 * replaces it and the button's handler runs whatever it holds at the moment of the press.
 * SetIconAlpha changes the icon until the next SetItem restores it.
 */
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
const std::array<const char*, 2> InventoryItem::Overlays{"ui/inventory/cell_locked", "ui/inventory/cell_selected"};
const std::array<const char*, 7> InventoryItem::EmptySlots{
    "ui/inventory/slot_head", "ui/inventory/slot_body", "ui/inventory/slot_legs", "ui/inventory/slot_boots",
    "ui/inventory/slot_ring", "ui/inventory/slot_neck", "ui/inventory/slot_spell"};

namespace {

const char* TabBackground(InventoryState tab) {
    switch (tab) {
        case InventoryState::Weapons: return InventoryItem::BackgroundsByTab[0];
        case InventoryState::Spells: return InventoryItem::BackgroundsByTab[2];
        case InventoryState::Item: return InventoryItem::BackgroundsByTab[3];
        default: return InventoryItem::BackgroundsByTab[1];
    }
}

// In these states the picture replaces the background and the separate icon is hidden. Selected is
// not among them, so a selected spell is drawn with the icon over the tab's background.
bool IsSpellLook(InventoryItemState state) {
    return state == InventoryItemState::Spell || state == InventoryItemState::NotBoughtSpell ||
           state == InventoryItemState::LockedSpell;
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
    bind.Bind("Overlay", &Overlay);
    bind.Bind("Level", &LevelLabel);
    bind.BindObject("CostHolder", &CostHolder);
    bind.Bind("CostHolder/Cost", &CostLabel);
    // The handler looks up _tap on each press, so SetItem can swap the action without adding a
    // second listener to the button.
    if (Button) Button->OnClick.Add([this] {
            if (_tap) _tap();
        });
}

void InventoryItem::SetItem(int id, const std::string& picture, std::function<void()> tap, InventoryState tab,
                            std::optional<Rank> rank, const std::string& levelLabel, InventoryItemState state,
                            const std::string& costText, InventoryPlayerWindowItem fighterSlot) {
    Id = id;
    _tap = std::move(tap);
    if (Button) Button->interactable = static_cast<bool>(_tap);
    if (LevelLabel) LevelLabel->text = levelLabel;
    // Full white at full opacity undoes an earlier SetIconAlpha, so a faded cell shows its next
    // item solid.
    if (Icon) Icon->color = engine::Color::White();
    // The modulo keeps the index inside the six sprites: 5 stays 5, while 6 would wrap to 0.
    if (Background)
        Background->sprite = rank ? BackgroundsByRank[static_cast<size_t>(*rank) % BackgroundsByRank.size()]
                                  : TabBackground(tab);
    const bool spellLook = IsSpellLook(state);
    // This must come after the rank or tab background, which stays as the fallback when a spell
    // has no picture.
    if (spellLook && Background && !picture.empty()) Background->sprite = picture;
    if (Icon) {
        Icon->sprite = picture;
        Icon->Owner().SetActive(!picture.empty() && !spellLook);
    }
    std::string overlay;
    switch (state) {
        case InventoryItemState::Selected: overlay = Overlays[1]; break;
        case InventoryItemState::Locked:
        case InventoryItemState::LockedSpell: overlay = Overlays[0]; break;
        case InventoryItemState::ZeroItem:
            overlay = EmptySlots[static_cast<size_t>(fighterSlot) % EmptySlots.size()];
            if (LevelLabel) LevelLabel->text.clear();
            break;
        case InventoryItemState::DonateShopReward:
            if (LevelLabel) LevelLabel->text.clear();
            break;
        default: break;
    }
    if (Overlay) {
        Overlay->sprite = overlay;
        Overlay->Owner().SetActive(!overlay.empty());
    }
    const bool showCost = state == InventoryItemState::CostInfo || state == InventoryItemState::NotBoughtSpell;
    if (CostLabel) CostLabel->text = showCost ? costText : std::string();
    if (CostHolder) CostHolder->SetActive(showCost);
}

void InventoryItem::SetEmpty(InventoryState tab) {
    SetItem(-1, {}, nullptr, tab, std::nullopt, {}, InventoryItemState::Normal);
}

// Values outside the byte range are clamped before the cast, which would otherwise wrap: 300 gives
// 255 rather than 44, and -5 gives 0.
void InventoryItem::SetIconAlpha(int alpha) {
    if (Icon) Icon->color.a = static_cast<uint8_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
}
