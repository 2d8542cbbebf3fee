/*
 * Draws the fighter's six armour cells, three spell cells and the stat list. Install subscribes to
 * the progress, inventory and fighter events, and their callbacks redraw only while _shown is set;
 * SetShown therefore draws everything anew on opening to catch up on what was skipped. Cells are
 * addressed by index throughout: 0 to 5 are armour, 6 to 8 spells. Install has to come before
 * SetShown(true), because the drawing code reads _context without a check.
 */
#include "game/ui/inventory/InventoryPlayerWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/SpellsConfig.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/LM.h"
#include "game/services/audio/AudioManager.h"
#include "game/ui/dialogs/InfoWindow.h"
#include "game/ui/inventory/InventoryItem.h"
#include "game/ui/inventory/ItemStatLines.h"
#include "game/ui/inventory/ItemTexts.h"

namespace {

// The first six names must keep the order of kArmorSlots, since one index picks both the node and
// the armour type; the three spell cells follow from index 6.
constexpr const char* kCellNames[InventoryPlayerWindow::SLOTS_COUNT] = {
    "Head", "Body", "Legs", "Boots", "Neck", "Ring", "Spell0", "Spell1", "Spell2"};
// Same order as the values array in UpdateStats: entry i is the icon beside value i, so the two
// have to change together.
constexpr Icons kStatIcons[8] = {Icons::Hp,     Icons::Armor,       Icons::Magictime,   Icons::Hpregen,
                                 Icons::Damage, Icons::Magicdamage, Icons::Damagelight, Icons::Damageheavy};
constexpr int kStatIconSize = 120;

struct ArmorSlot {
    ArmorType type;
    InventoryPlayerWindowItem look;
};
constexpr ArmorSlot kArmorSlots[6] = {
    {ArmorType::Helmet, InventoryPlayerWindowItem::Head}, {ArmorType::Body, InventoryPlayerWindowItem::Body},
    {ArmorType::Legs, InventoryPlayerWindowItem::Legs},   {ArmorType::Boots, InventoryPlayerWindowItem::Boots},
    {ArmorType::Neck, InventoryPlayerWindowItem::Neck},   {ArmorType::Ring, InventoryPlayerWindowItem::Ring},
};

}  // namespace

void InventoryPlayerWindow::OnAttach() {
    for (size_t i = 0; i < Cells.size(); ++i)
        if (engine::GameObject* slot = Owner().Find(std::string("Slots/") + kCellNames[i])) Cells[i] = InventoryItem::Create(*slot);
    engine::ui::ScreenBinder bind(Owner(), "ui/InventoryWindow");
    for (size_t i = 0; i < Stats.size(); ++i) bind.Bind(std::string("Stats/") + StatNames[i], &Stats[i]);
}

void InventoryPlayerWindow::Install(GlobalContext& context) {
    _context = &context;
    GlobalDataModel& progress = context.GlobalDataManager->Model;
    // One callback serves all seven equipment events and redraws all nine cells, whichever slot
    // changed.
    auto redraw = [this] {
        if (_shown) InitializeItems();
    };
    for (GuardedEvent<>* slot : {&progress.OnHelmetArmorChanged, &progress.OnBodyArmorChanged, &progress.OnLegsArmorChanged,
                                 &progress.OnBootsArmorChanged, &progress.OnNeckChanged, &progress.OnRingChanged,
                                 &progress.OnSpellsChanged})
        _subscriptions.push_back(slot->Subscribe(redraw));
    _subscriptions.push_back(context.InventoryManager->Model.OnArmorsItemsChanged.Subscribe([this] {
        if (_shown) UpdateStats();
    }));
    // Every mode switch makes a new fighter; its stats event is followed from its start
    // (the old fighter's subscription ends there).
    _subscriptions.push_back(context.PlayerManager->OnActivate.Subscribe([this] { FollowFighter(); }));
    FollowFighter();
}

// Does nothing while there is no fighter or it has no controller yet; the OnActivate subscription
// calls it again when one appears.
void InventoryPlayerWindow::FollowFighter() {
    Player* fighter = _context->PlayerManager->PlayerOne.get();
    if (!fighter || !fighter->Controller) return;
    _subscriptions.push_back(fighter->Controller->OnPlayerStatsRecalculated.Subscribe([this] {
        if (_shown) UpdateStats();
    }));
}

void InventoryPlayerWindow::SetShown(bool shown) {
    _shown = shown;
    if (!shown) return;
    InitializeItems();
    UpdateStats();
}

void InventoryPlayerWindow::InitializeItems() {
    // Armour cell i takes type and look from kArmorSlots[i]. Spell slot s lands in cell 6 + s, so
    // slot 2 is drawn in cell 8.
    for (size_t i = 0; i < 6; ++i) DrawArmorCell(i, kArmorSlots[i].look);
    for (int s = 0; s < 3; ++s) DrawSpellCell(6 + static_cast<size_t>(s), s);
}

void InventoryPlayerWindow::DrawArmorCell(size_t cell, InventoryPlayerWindowItem look) {
    InventoryItem* item = Cells[cell];
    if (!item) return;
    GlobalContext& ctx = *_context;
    const ArmorModel* worn = ctx.GlobalDataManager->Model.GetArmorByType(kArmorSlots[cell].type);
    const ArmorData* data = worn ? ctx.ArmorConfig->FindArmor(worn->Name) : nullptr;
    if (!worn) {
        // An empty slot still gets a tap, which explains what belongs there, and look picks its
        // placeholder picture.
        item->SetItem(-1, {}, [this, cell] { ShowEmptyInfo(cell); }, InventoryState::Armors, std::nullopt, {},
                      InventoryItemState::ZeroItem, {}, look);
        return;
    }
    // The id is copied for the callback because the worn record may be gone by the time of the
    // tap. The captured ctx refers to the context object itself, not to this function's local
    // name.
    const int id = worn->ID;
    item->SetItem(id, data ? data->Icon : std::string(), [&ctx, id] {
            ctx.AudioManager->PlayButtonClick();
            ctx.InventoryManager->Controller.PlayerInventoryArmorItemClicked(id, ItemType::Armor);
        },
        InventoryState::Armors, worn->Rank, ItemTexts::LevelLabel(ctx, worn->Level), InventoryItemState::Normal);
}

void InventoryPlayerWindow::DrawSpellCell(size_t cell, int spellSlot) {
    InventoryItem* item = Cells[cell];
    if (!item) return;
    GlobalContext& ctx = *_context;
    const auto& slots = ctx.GlobalDataManager->Model.WearedSpells;
    auto it = slots.find(spellSlot);
    // A slot missing from the map and a slot holding a null pointer both count as empty.
    const SpellModel* spell = it == slots.end() ? nullptr : it->second.get();
    const SpellData* data = spell ? ctx.SpellsConfig->FindSpell(spell->Name) : nullptr;
    if (!spell) {
        // All three spell cells share text 6, whereas an armour cell passes its own index from 0
        // to 5.
        item->SetItem(-1, {}, [this] { ShowEmptyInfo(6); }, InventoryState::Spells,
                      std::nullopt, {}, InventoryItemState::ZeroItem, {}, InventoryPlayerWindowItem::Spell);
        return;
    }
    const int id = spell->ID;
    // The Spell state makes SetItem use the picture as the cell's background instead of as an
    // icon.
    item->SetItem(id, data ? data->Icon : std::string(), [&ctx, id] {
            ctx.AudioManager->PlayButtonClick();
            ctx.InventoryManager->Controller.PlayerInventoryArmorItemClicked(id, ItemType::Spell);
        },
        InventoryState::Spells, std::nullopt, ItemTexts::LevelLabel(ctx, spell->Level), InventoryItemState::Spell);
}

void InventoryPlayerWindow::ShowEmptyInfo(size_t textIndex) {
    if (!Information) return;
    const LM& lm = *_context->LM;
    Information->SetInfo(lm.Word(InfoTitleId), lm.Word(EmptySlotTextIds[textIndex]));
}

// Without a fighter or its model the previous numbers stay on screen. ShownStats gets the plain
// text even for a stat whose label is missing, because it is written before the label is checked.
void InventoryPlayerWindow::UpdateStats() {
    Player* fighter = _context->PlayerManager->PlayerOne.get();
    if (!fighter || !fighter->Model) return;
    const PlayerModel& m = *fighter->Model;
    const float values[8] = {m.FullHealth(), m.Armor(),       m.MagicCooldown, m.HealthRegen,
                             m.TotalDamage,  m.MagicDamage, m.LightDamage,   m.HeavyDamage};
    const LM& lm = *_context->LM;
    for (size_t i = 0; i < Stats.size(); ++i) {
        // The first four values are shown as they are, the last four are fractions shown as
        // percentages: a LightDamage of 0.25 is multiplied to 25 and gets a percent sign. Moving a
        // value across index 4 changes its format.
        const bool percent = i >= 4;
        ShownStats[i] = percent ? StatNumber(values[i] * 100.0f) + "%" : StatNumber(values[i]);
        if (Stats[i]) Stats[i]->text = StringExtentions::GetCurrencyTextSprite(kStatIcons[i], kStatIconSize) + lm.Decorate(ShownStats[i]);
    }
}
