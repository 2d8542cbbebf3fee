#pragma once
// The fighter panel of the inventory: the six worn pieces and the three battle spells
// beside the fighter, and the fighter's summed stats. A worn item's cell opens it in
// the item window; an empty slot says what belongs there.
//
// While shown it follows the worn slots, the spell slots, the bag and the fighter's
// stats recalculation.
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "game/economy/InventoryPlayerWindowItem.h"

#include <array>
#include <string>
#include <vector>

class GlobalContext;
class InfoWindow;
class InventoryItem;
namespace engine::ui {
class Text;
}

class InventoryPlayerWindow : public engine::Component {
public:
    // Texts of the empty slots' information, by slot: head, body, legs, boots, neck,
    // ring, spell.
    static constexpr int InfoTitleId = 61;
    static constexpr std::array<int, 7> EmptySlotTextIds{1000, 1001, 1002, 1005, 1003, 1004, 1006};
    static constexpr int SLOTS_COUNT = 9;

    // Head, body, legs, boots, neck, ring, spell 1 to 3.
    std::array<InventoryItem*, SLOTS_COUNT> Cells{};
    // Health, armour, spell cooldown, regeneration, damage, magic, light, heavy damage.
    std::array<engine::ui::Text*, 8> Stats{};
    // The eight stats as last drawn, without their icons (for the state dump).
    std::array<std::string, 8> ShownStats;
    static constexpr std::array<const char*, 8> StatNames{"Health", "Armor", "MagicCooldown", "Regeneration",
                                                          "TotalDamage", "MagicDamage", "LightDamage", "HeavyDamage"};
    // Where an empty slot's information shows (the inventory screen's window).
    InfoWindow* Information = nullptr;

    void OnAttach() override;
    void Install(GlobalContext& context);
    void SetShown(bool shown);
    // Draws the nine cells from the worn slots.
    void InitializeItems();
    // Draws the eight stats from the first fighter's model.
    void UpdateStats();

private:
    void FollowFighter();
    void DrawArmorCell(size_t cell, InventoryPlayerWindowItem slot);
    void DrawSpellCell(size_t cell, int spellSlot);
    void ShowEmptyInfo(size_t textIndex);

    GlobalContext* _context = nullptr;
    bool _shown = false;
    std::vector<engine::Subscription> _subscriptions;  // the managers outlive the screen, or go first
    engine::Subscription _fighterStats;                // the current fighter's; a new fighter replaces it
};
