/*
 * Keeps the live progress values and raises events when its setters run. A load copies the save
 * store's container into the model by way of those setters; saves are requested from the store,
 * which writes whole groups. Armour and spell changes ask for their own save, while the plain
 * setters leave that to the caller. The save store must exist in the context before the model is
 * constructed, since the constructor subscribes to its load event.
 */
#include "game/progress/GlobalDataModel.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progress/SaveKeys.h"
#include "game/progress/SaveLoadManager.h"
#include "game/services/Media.h"

GlobalDataModel::GlobalDataModel(GlobalContext& context) : _globalContext(context) { SubscribeLoader(); }

// The handler captures this, so the model has to be alive whenever the load event is raised.
void GlobalDataModel::SubscribeLoader() {
    _globalContext.SaveLoadManager->OnLoad.Add([this] { OnLoad(); });
}

// Each setter raises its event at once, so a handler of OnGoldChanged still sees the level, armour
// and spells from before the load. Campaign progress and armour are replaced without an event.
void GlobalDataModel::OnLoad() {
    SaveLoadManager& store = *_globalContext.SaveLoadManager;
    const GlobalDataContainer& c = store.GlobalDataContainer;
    SetGold(c.Gold);
    SetJewels(c.Jewels);
    SetHonor(c.Honor);
    SetPvPScore(c.PvPScore);
    SetLevel(c.Level);
    SetNickname(c.Nickname);
    CampaignWorldLevels = c.CampaignWorlds;
    ActiveLevelByWorld = c.ActiveLevelByWorld;
    WearedArmor.clear();
    for (const auto& [type, piece] : c.WearedArmor) WearedArmor[type] = piece;
    InfinityModeMaxKills = c.InfinityModeMaxKills;
    // Slot numbers are not loaded: with the map emptied, worn spells fill slots 0, 1, 2 in the
    // order of the store's list.
    WearedSpells.clear();
    for (const auto& spell : store.Spells) {
        if (!spell || !spell->IsWeared) continue;
        if (!TrySetSpell(spell)) {
            // Only a damaged save marks more than three spells worn. Left worn, the
            // spell would be in no slot and hidden from the spell tab for good.
            engine::Log::Warning("GlobalDataModel: more than three spells are stored as worn; " +
                                 std::string(EnumName(spell->Name)) + " is taken off");
            spell->IsWeared = false;
        }
    }
}

void GlobalDataModel::SaveCurrentData() { _globalContext.SaveLoadManager->SaveGlobalData(); }

// As in the setters below, the value is stored first so that handlers read the new one, and it is
// taken without a range check.
void GlobalDataModel::SetGold(int value) {
    _gold = value;
    OnGoldChanged.Raise();
}

void GlobalDataModel::SetJewels(int value) {
    _jewels = value;
    OnJewelsChanged.Raise();
}

void GlobalDataModel::SetHonor(int value) {
    _honor = value;
    OnHonorChanged.Raise();
}

void GlobalDataModel::SetPvPScore(int value) {
    _pvpScore = value;
    OnPvPScoreChanged.Raise();
}

void GlobalDataModel::SetLevel(int value) {
    _level = value;
    OnLevelChanged.Raise();
}

void GlobalDataModel::SetExp(int value) {
    _exp = value;
    OnExpChanged.Raise();
}

void GlobalDataModel::SetNickname(const std::string& value) {
    _nickname = value;
    OnNicknameChanged.Raise();
}

int GlobalDataModel::CurrentActiveLevelId() const {
    if (CurrentWorldId < 0 || CurrentWorldId >= static_cast<int>(ActiveLevelByWorld.size())) return 0;
    return ActiveLevelByWorld[CurrentWorldId];
}

// The lookup inserts the empty list it returns; the reference should not be kept across a load,
// which replaces the whole map.
std::vector<CampaignLevel>& GlobalDataModel::CurrentLevels() {
    // A campaign without this world reads as one without levels.
    return CampaignWorldLevels[CurrentWorldId];
}

// The pointer leads into the slot itself, so edits change the worn piece, and it must not be kept
// once SetArmor or a load replaces that slot.
ArmorModel* GlobalDataModel::GetArmorByType(ArmorType armorType) {
    auto it = WearedArmor.find(armorType);
    if (it == WearedArmor.end() || !it->second) return nullptr;
    return &*it->second;
}

ArmorModel* GlobalDataModel::GetArmorModelByID(int id) {
    for (auto& [type, piece] : WearedArmor)
        if (piece && piece->ID == id) return &*piece;
    return nullptr;
}

GuardedEvent<>& GlobalDataModel::ArmorEvent(ArmorType armorType) {
    switch (armorType) {
        case ArmorType::Helmet: return OnHelmetArmorChanged;
        case ArmorType::Body: return OnBodyArmorChanged;
        case ArmorType::Legs: return OnLegsArmorChanged;
        case ArmorType::Boots: return OnBootsArmorChanged;
        case ArmorType::Neck: return OnNeckChanged;
        case ArmorType::Ring: return OnRingChanged;
    }
    return OnBodyArmorChanged;  // not a slot: only reachable with a damaged value
}

void GlobalDataModel::SetArmor(ArmorType armorType, std::optional<ArmorModel> model) {
    engine::PreferenceStore& prefs = _globalContext.SaveLoadManager->Prefs();
    // The deletions and the save are one transaction, so a crash between them cannot
    // leave a slot half deleted.
    auto tx = prefs.BeginGroup();
    // Has to come before the slot is overwritten, because the test asks for the piece still worn
    // there.
    if (!model && GetArmorByType(armorType)) {
        constexpr auto kProtected = engine::PrefVariant::Protected;
        // A failed deletion is not reported: the save below still runs.
        prefs.DeleteKey(SaveKeys::ArmorWearedItemId(armorType), kProtected);
        prefs.DeleteKey(SaveKeys::ArmorWearedItemLevel(armorType), kProtected);
        prefs.DeleteKey(SaveKeys::ArmorWearedItemName(armorType), kProtected);
        prefs.DeleteKey(SaveKeys::ArmorWearedItemType(armorType), kProtected);
        prefs.DeleteKey(SaveKeys::ArmorWearedItemRank(armorType), kProtected);
    }
    WearedArmor[armorType] = std::move(model);
    ArmorEvent(armorType).Raise();
    SaveCurrentData();
    tx.Commit();
}

// Slots emptied by RemoveSpell are reused first: with 0 and 2 taken and 1 empty, the spell goes to
// 1. Otherwise the map size is the next key, which gives 0, 1, 2 without gaps.
bool GlobalDataModel::TrySetSpell(std::shared_ptr<SpellModel> spellModel) {
    for (auto& [slot, spell] : WearedSpells) {
        if (spell) continue;
        spell = std::move(spellModel);
        OnSpellsChanged.Raise();
        _globalContext.SaveLoadManager->SaveSpells();
        return true;
    }
    if (static_cast<int>(WearedSpells.size()) < GlobalConstants::SPELLS_ITEMS_COUNT) {
        WearedSpells[static_cast<int>(WearedSpells.size())] = std::move(spellModel);
        OnSpellsChanged.Raise();
        _globalContext.SaveLoadManager->SaveSpells();
        return true;
    }
    return false;
}

void GlobalDataModel::RemoveSpell(int id) {
    std::shared_ptr<SpellModel> removed;
    for (auto& [slot, spell] : WearedSpells) {
        if (spell && spell->ID == id) {
            // The local pointer keeps the record alive for its name below. The slot is emptied,
            // not erased: without key 0, the size of 2 would make TrySetSpell write over key 2.
            removed = std::move(spell);
            spell = nullptr;
            OnSpellsChanged.Raise();
            break;
        }
    }
    SpellModel* record = _globalContext.InventoryManager->Model.GetSpell(id);
    if (record) record->IsWeared = false;
    if (!removed && !record) {
        engine::Log::Warning("GlobalDataModel: RemoveSpell(" + std::to_string(id) + "): no such spell");
        return;
    }
    const SpellName name = record ? record->Name : removed->Name;
    if (Media::Instance)
        if (AMAnalatics* analytics = Media::Instance->AMAnalytics())
            analytics->LogAppEvent("inventory_spell_remove", {{"name", std::string(EnumName(name))}});
    _globalContext.SaveLoadManager->SaveSpells();
}
