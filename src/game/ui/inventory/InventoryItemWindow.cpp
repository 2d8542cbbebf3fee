/*
 * Shows one weapon, armour piece or spell and passes the player's choices on. The controller's
 * opened event reaches Show, which remembers the params in _item, finds the current record and
 * hands it to the setter for its kind. Each setter looks up the config entry, calls Open to reset
 * the shared widgets and then fills in its own texts, buttons and cell. The button handlers look
 * at _item again when pressed, so they do nothing once Close has cleared it.
 */
#include "game/ui/inventory/InventoryItemWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/weapons/WeaponsManager.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/SpellsConfig.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/LM.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/ui/inventory/InventoryItem.h"
#include "game/ui/inventory/InventoryRecycleWindow.h"
#include "game/ui/inventory/ItemStatLines.h"
#include "game/ui/inventory/ItemTexts.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kTemplate = "ui/InventoryWindow";

std::string LevelLine(const LM& lm, int level, int maxLevel) {
    return lm.Word(InventoryItemWindow::LevelId) + " " + lm.Decorate(std::to_string(level) + "/" + std::to_string(maxLevel));
}

// Two lines: the currency sprite with the cost, then the action's word, so textId decides whether
// the same price reads as an upgrade, a purchase or a rank up.
std::string PriceLabel(const LM& lm, Icons currency, int cost, int textId) {
    return StringExtentions::GetCurrencyTextSprite(currency, InventoryItemWindow::ButtonIconSize) +
           lm.Decorate(std::to_string(cost)) + "\n" + lm.Word(textId);
}

}  // namespace

void InventoryItemWindow::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), kTemplate);
    const std::string w = "Window/";
    // The window's own path is the prefix without its trailing slash: "Window/" is 7 characters
    // long, and the first 6 give "Window".
    bind.Bind(w.substr(0, w.size() - 1), &WindowBackground);
    bind.Bind(w + "Title", &TitleText);
    bind.Bind(w + "Rank", &RankText);
    bind.Bind(w + "Level", &LevelText);
    bind.Bind(w + "Description", &DescriptionText);
    bind.Bind(w + "Stats/Heading", &HeadingText);
    for (int i = 0; i < STAT_LINES; ++i) bind.Bind(w + "Stats/Line" + std::to_string(i) + "/Text", &StatLines[static_cast<size_t>(i)]);
    bind.Bind(w + "Stats/SpellText", &SpellText);
    bind.BindObject(w + "Stats/LockCover", &LockCover);
    bind.Bind(w + "Stats/LockCover/Condition", &UnlockText);
    // Pointers to the member pointers let a single loop fill both fields of a row. The name must
    // match the node under Buttons, whose Label child holds the text.
    struct Labelled {
        const char* name;
        engine::ui::Button** button;
        engine::ui::Text** label;
    };
    for (const Labelled& b : {Labelled{"Upgrade", &UpgradeButton, &UpgradeLabel}, Labelled{"RankUp", &RankUpButton, &RankUpLabel},
                              Labelled{"Wear", &WearButton, &WearLabel}, Labelled{"Recycle", &RecycleButton, &RecycleLabel}}) {
        bind.Bind(w + "Buttons/" + b.name, b.button);
        bind.Bind(w + "Buttons/" + b.name + "/Label", b.label);
    }
    bind.Bind(w + "Exit", &ExitButton);
    if (engine::GameObject* slot = Owner().Find("Window/CellSlot")) Cell = InventoryItem::Create(*slot);
    engine::ui::BackPresses(Owner(), ExitButton);
}

void InventoryItemWindow::OnInstall() {
    InventoryController& controller = _globalContext->InventoryManager->Controller;
    // The subscriptions are kept in a member because their callbacks capture this and have to stay
    // connected for as long as the window exists.
    _subscriptions.push_back(controller.OnItemWindowOpened.Subscribe([this](const InventoryItemParams& item) { Show(item); }));
    _subscriptions.push_back(controller.OnItemWindowClosed.Subscribe([this] { Close(); }));
    Bind(UpgradeButton, &InventoryItemWindow::OnUpgrade);
    Bind(RankUpButton, &InventoryItemWindow::OnRankUp);
    Bind(WearButton, &InventoryItemWindow::OnWear);
    Bind(RecycleButton, &InventoryItemWindow::OnRecycle);
    BindClicked(ExitButton, *_globalContext, [this] { Close(); });
}

// Ties a button to a member function without arguments; a button the template lacks is skipped.
void InventoryItemWindow::Bind(engine::ui::Button* button, void (InventoryItemWindow::*action)()) {
    if (button) button->OnClick.Add([this, action] { (this->*action)(); });
}

// _item is stored before the lookup so that the handlers and DescribeState refer to the item being
// drawn. Each branch returns once its record is found. A missing record or an unhandled type falls
// through to Close, which clears _item again.
void InventoryItemWindow::Show(const InventoryItemParams& item) {
    GlobalContext& ctx = *_globalContext;
    InventoryModel& model = ctx.InventoryManager->Model;
    _item = item;
    if (item.itemType == ItemType::Weapon) {
        if (const ThrowObjectModel* weapon = model.GetWeapon(item.ID)) return SetWeaponData(*weapon, item.itemType);
    }
    if (item.itemType == ItemType::Armor) {
        const ArmorModel* piece = nullptr;
        // Worn armour is looked up in the progress model and unworn armour in the inventory's map,
        // so isWeared has to match where the piece is now or the lookup misses and the window
        // closes.
        if (item.isWeared) piece = ctx.GlobalDataManager->Model.GetArmorModelByID(item.ID);
        else if (auto it = model.Armors.find(item.ID); it != model.Armors.end()) piece = &it->second;
        if (piece) return SetArmorData(*piece, item.itemType, item.isWeared);
    }
    if (item.itemType == ItemType::Spell) {
        if (const SpellModel* spell = model.GetSpell(item.ID)) return SetSpellData(*spell, item.itemType, item.isWeared);
    }
    Close();
}

// Fills rows from the top and switches on the parent of each text, which is the whole row. Rows
// beyond the list stay hidden from ClearLines, and lines beyond the four rows are dropped: two
// lines show rows 0 and 1, six lines show the first four.
void InventoryItemWindow::ShowLines(const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size() && i < StatLines.size(); ++i) {
        if (!StatLines[i]) continue;
        StatLines[i]->text = lines[i];
        StatLines[i]->Owner().Parent()->SetActive(true);
    }
}

// Puts the shared widgets back to a blank state, so nothing of the previous item remains when a
// redraw has fewer lines or no lock. It has to run before ShowLines, SpellText and SetLock, since
// it would wipe what they set. The background is an index into Backgrounds: 0 weapon, 1 armour, 2
// spell.
void InventoryItemWindow::Open(int background) {
    if (WindowBackground) WindowBackground->sprite = Backgrounds[static_cast<size_t>(background)];
    if (HeadingText) HeadingText->text = _globalContext->LM->Word(StatsHeadingId);
    ClearLines();
    SetLock({});
    SetActive(true);
}

void InventoryItemWindow::ClearLines() {
    for (engine::ui::Text* line : StatLines)
        if (line) line->Owner().Parent()->SetActive(false);
    if (SpellText) SpellText->text.clear();
}

// An empty condition means unlocked and hides the cover, so the text and the cover's visibility
// cannot disagree.
void InventoryItemWindow::SetLock(const std::string& condition) {
    if (LockCover) LockCover->SetActive(!condition.empty());
    if (UnlockText) UnlockText->text = condition;
}

// The look counts only when the button is payable; otherwise index 0, the grey plate, is used. An
// upgrade button with look 1 is green when the gold suffices and grey and unresponsive when it
// does not. For a hidden button the remaining arguments have no visible effect.
void InventoryItemWindow::SetButton(engine::ui::Button* button, engine::ui::Text* label, bool shown, bool payable,
                                    int look, const std::string& text) {
    if (!button) return;
    button->Owner().SetActive(shown);
    button->interactable = payable;
    if (auto* plate = button->Owner().GetComponent<engine::ui::Image>()) plate->sprite = ButtonLooks[payable ? look : 0];
    if (label) label->text = text;
}

void InventoryItemWindow::SetWeaponData(const ThrowObjectModel& weapon, ItemType) {
    GlobalContext& ctx = *_globalContext;
    const LM& lm = *ctx.LM;
    auto entry = ctx.ThrowObjectsConfig->ThrowObjectsByName.find(weapon.Name);
    // The config is checked before Open, so an item without an entry closes the window instead of
    // showing it half filled.
    if (entry == ctx.ThrowObjectsConfig->ThrowObjectsByName.end()) return Close();
    const ThrowObjectData& data = entry->second;
    Open(0);
    const int maxLevel = ctx.ArmorConfig->GetMaximulLevelByRank(weapon);
    if (LevelText) LevelText->text = LevelLine(lm, weapon.Level, maxLevel);
    if (TitleText) TitleText->text = lm.Word(data.LocalizationNameID);
    if (RankText) RankText->text = ItemTexts::InRankColor(ctx, weapon.Rank, ItemTexts::RankName(ctx, weapon.Rank));
    if (DescriptionText) DescriptionText->text = lm.Word(data.LocalizationDescriptionID);
    ShowLines(WeaponStatLines(data, weapon, *ctx.ThrowObjectsConfig, maxLevel, [&lm](int id) { return lm.Word(id); }));
    const bool unlocked = ctx.InventoryManager->Controller.IsWeaponOpen(weapon);
    const GlobalDataModel& progress = ctx.GlobalDataManager->Model;
    const int cost = ctx.ThrowObjectsConfig->GetUpgradeCost(weapon);
    // Shown and payable are separate questions. At level 10 of 10 the button disappears whatever
    // the gold; at 9 of 10 it stays, and gold equal to the cost is enough: 500 gold pays a cost of
    // 500, while 499 turns it grey.
    SetButton(UpgradeButton, UpgradeLabel, unlocked && weapon.Level < maxLevel, progress.Gold() >= cost, 1,
              PriceLabel(lm, Icons::Gold, cost, UpgradeId));
    const bool immortal = weapon.Rank == Rank::Immortal;
    const int honor = ctx.WeaponsManager->GetHonorCost(weapon.Name, weapon.Rank);
    SetButton(RankUpButton, RankUpLabel, !immortal && unlocked, progress.Honor() >= honor, 3,
              PriceLabel(lm, Icons::Honor, honor, RankUpId));
    // Every setter has to set all four buttons, even those its kind does not use, because Open
    // leaves them as the previous item had them.
    SetButton(WearButton, WearLabel, false, false, 2, {});
    SetButton(RecycleButton, RecycleLabel, false, false, 0, {});
    // Comes after Open, which cleared the lock. Immortal weapons and unlocked ones keep the cover
    // hidden.
    if (!immortal && !unlocked) SetLock(ctx.WeaponsManager->GetWeaponOpenCondition(weapon.Name));
    if (Cell) Cell->SetItem(-1, data.Icon, nullptr, InventoryState::Weapons, weapon.Rank, ItemTexts::LevelLabel(ctx, weapon.Level),
                            unlocked ? InventoryItemState::Normal : InventoryItemState::Locked);
}

void InventoryItemWindow::SetArmorData(const ArmorModel& piece, ItemType, bool isWeared) {
    GlobalContext& ctx = *_globalContext;
    const LM& lm = *ctx.LM;
    const ArmorData* data = ctx.ArmorConfig->FindArmor(piece.Name);
    if (!data) return Close();
    Open(1);
    const int maxLevel = ctx.ArmorConfig->GetMaximulLevelByRank(piece);
    if (LevelText) LevelText->text = LevelLine(lm, piece.Level, maxLevel);
    if (TitleText) TitleText->text = lm.Word(data->LocalizationNameID);
    if (RankText) RankText->text = ItemTexts::InRankColor(ctx, piece.Rank, ItemTexts::RankName(ctx, piece.Rank));
    if (DescriptionText) DescriptionText->text = lm.Word(data->LocalizationDescriptionID);
    ShowLines(ArmorStatLines(*data, piece, *ctx.ArmorConfig, [&lm](int id) { return lm.Word(id); }));
    const int cost = ctx.ArmorConfig->GetUpgradeCost(piece);
    SetButton(UpgradeButton, UpgradeLabel, piece.Level < maxLevel, ctx.GlobalDataManager->Model.Gold() >= cost, 1,
              PriceLabel(lm, Icons::Gold, cost, UpgradeId));
    SetButton(RankUpButton, RankUpLabel, false, false, 3, {});
    // Wearing and recycling cost nothing, so both are always payable here. The same button puts a
    // piece on or takes it off, and isWeared picks its word.
    SetButton(WearButton, WearLabel, true, true, 2, lm.Word(isWeared ? TakeOffId : WearId));
    SetButton(RecycleButton, RecycleLabel, true, true, 4, lm.Word(RecycleId));
    if (Cell) Cell->SetItem(-1, data->Icon, nullptr, InventoryState::Armors, piece.Rank, ItemTexts::LevelLabel(ctx, piece.Level),
                            InventoryItemState::Normal);
}

void InventoryItemWindow::SetSpellData(const SpellModel& spell, ItemType, bool isWeared) {
    GlobalContext& ctx = *_globalContext;
    const LM& lm = *ctx.LM;
    const SpellData* data = ctx.SpellsConfig->FindSpell(spell.Name);
    if (!data) return Close();
    Open(2);
    // A spell's top level is the number of its stat entries: with 5 entries, a spell at level 2
    // reads 2/5.
    const int lastLevel = static_cast<int>(data->Stats.size());
    if (LevelText) LevelText->text = LevelLine(lm, spell.Level, lastLevel);
    if (TitleText) TitleText->text = lm.Word(data->LocalizationNameID);
    // Spells have no rank or description here, and Open does not touch these two texts, so they
    // are cleared by hand or the previous item's words would remain.
    if (RankText) RankText->text.clear();
    if (DescriptionText) DescriptionText->text.clear();
    if (SpellText) SpellText->text = SpellStatsText(*data, spell, *ctx.SpellsConfig, [&lm](int id) { return lm.Word(id); });
    InventoryController& controller = ctx.InventoryManager->Controller;
    const InventoryItemState state = ctx.SpellsConfig->CheckSpellAvailableState(
        spell.IsBought, *data, ctx.GlobalDataManager->Controller.GetUnlockProgress());
    const int cost = ctx.SpellsConfig->GetUpgradeCost(spell);
    // Buying and upgrading share this button. The controller decides whether it shows, and
    // IsBought only changes the word under the price.
    SetButton(UpgradeButton, UpgradeLabel, controller.CanRaiseSpell(spell), ctx.GlobalDataManager->Model.Gold() >= cost, 1,
              PriceLabel(lm, Icons::Gold, cost, spell.IsBought ? UpgradeId : BuyId));
    SetButton(RankUpButton, RankUpLabel, false, false, 3, {});
    // Hidden until the spell is bought, so a spell cannot be worn from this window before then.
    SetButton(WearButton, WearLabel, spell.IsBought, true, 2, lm.Word(isWeared ? TakeOffId : WearId));
    SetButton(RecycleButton, RecycleLabel, false, false, 0, {});
    if (state == InventoryItemState::LockedSpell && spell.Level < lastLevel)
        SetLock(ctx.SpellsConfig->GetSpellOpenCondition(*data, [&lm](int id) { return lm.Word(id); }));
    if (Cell) Cell->SetItem(-1, data->Icon, nullptr, InventoryState::Spells, std::nullopt, ItemTexts::LevelLabel(ctx, spell.Level),
                            state);
}

void InventoryItemWindow::OnUpgrade() {
    if (!_item) return;
    InventoryController& controller = _globalContext->InventoryManager->Controller;
    // Weapons are upgraded by name, so the record is looked up first and a vanished one ends the
    // tap. This branch returns before the click sound and the params call used for armour and
    // spells.
    if (_item->itemType == ItemType::Weapon) {
        if (const ThrowObjectModel* weapon = _globalContext->InventoryManager->Model.GetWeapon(_item->ID))
            controller.OnUpgradeWeaponItemClicked(weapon->Name);
        return;
    }
    _globalContext->AudioManager->PlayButtonClick();
    controller.OnUpgradeItemClicked(*_item);
}

void InventoryItemWindow::OnRankUp() {
    if (!_item || _item->itemType != ItemType::Weapon) return;
    if (const ThrowObjectModel* weapon = _globalContext->InventoryManager->Model.GetWeapon(_item->ID))
        _globalContext->InventoryManager->Controller.OnUpRankItemClicked(weapon->Name);
}

void InventoryItemWindow::OnWear() {
    if (!_item) return;
    _globalContext->AudioManager->PlayButtonClick();
    _globalContext->InventoryManager->Controller.OnSetItemClicked(*_item);
}

// Reads the piece anew at the press, from the same two places as Show, so the recycle window gets
// its current level and rank. Nothing happens for other kinds, for a missing piece or while
// Recycle is null.
void InventoryItemWindow::OnRecycle() {
    if (!_item || _item->itemType != ItemType::Armor || !Recycle) return;
    _globalContext->AudioManager->PlayButtonClick();
    GlobalContext& ctx = *_globalContext;
    const ArmorModel* piece = nullptr;
    if (_item->isWeared) piece = ctx.GlobalDataManager->Model.GetArmorModelByID(_item->ID);
    else if (auto it = ctx.InventoryManager->Model.Armors.find(_item->ID); it != ctx.InventoryManager->Model.Armors.end())
        piece = &it->second;
    if (piece) Recycle->SetData(*piece, piece->Type, _item->isWeared);
}

// Clearing _item along with hiding the window makes the handlers inert and leaves DescribeState
// with nothing to report. The setters also end here when their config entry is missing.
void InventoryItemWindow::Close() {
    _item.reset();
    SetActive(false);
}

bool InventoryItemWindow::IsOpen() const { return Owner().ActiveSelf(); }

void InventoryItemWindow::DescribeState(nlohmann::ordered_json& facts) const {
    if (!_item) return;
    facts["ItemType"] = std::string(EnumName(_item->itemType));
    facts["ID"] = _item->ID;
    facts["IsWeared"] = _item->isWeared;
}
