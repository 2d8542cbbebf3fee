#pragma once
// The save store: the layout of the player's progress in the preference store.
//
// At start-up LoadData() reads every entry at once into eight groups (weapons,
// progress, spells, PvP, chests, armour inventory, energy, settings), applying the
// defaults of missing entries and two fix-ups (a stored player level of 0 or less
// reads as 1; a weapon without a stored rank takes its catalogue rank). Every number
// is checked against what it can be (SaveReader): currencies and counters 0 or more,
// levels up to their rank's cap, stars up to three, enumerations their members; a
// value outside is logged with its key and clamped (or replaced by the default). ExecuteLoad()
// then raises OnLoad: each model copies its container. Later every model asks for
// its own group to be written.
//
// Every entry lives in the store's protected variant. Date-times are date entries
// whose value is the round-trip "o" text, so UTC and local times keep their kind.
//
// Each partial save is one preference-store transaction: a crash leaves a group
// wholly old or wholly new. SaveAll() writes all eight groups in one transaction.
// A save called while the caller holds a group of its own joins that group.
//
// The save store never deletes an entry; the models that empty a worn slot or drop
// an armour piece delete theirs (GlobalDataModel::SetArmor, InventoryModel::RemoveArmor).
#include "engine/routines/Routine.h"
#include "game/core/GuardedEvent.h"
#include "game/progress/SaveContainers.h"
#include "game/progress/cloud/SaveDataJSON.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class GlobalContext;
class SaveReader;
class SaveWriter;
struct ThrowObjectModel;
struct SpellModel;
namespace engine { class PreferenceStore; }

class SaveLoadManager {
public:
    explicit SaveLoadManager(GlobalContext& context);
    ~SaveLoadManager();
    SaveLoadManager(const SaveLoadManager&) = delete;
    SaveLoadManager& operator=(const SaveLoadManager&) = delete;

    // Subscribers run in the order they subscribed; one that subscribes after
    // ExecuteLoad() has run gets nothing.
    GuardedEvent<> OnLoad{"SaveLoadManager.OnLoad"};
    GuardedEvent<> OnAfterLoad{"SaveLoadManager.OnAfterLoad"};

    // One record per catalogue weapon / spell, in catalogue order. The records are
    // shared with the inventory (and a worn spell with the battle slots), so a change
    // made through any of them is the one that gets saved.
    std::vector<std::shared_ptr<ThrowObjectModel>> Weapons;
    std::vector<std::shared_ptr<SpellModel>> Spells;
    ::GlobalDataContainer GlobalDataContainer;
    ::PVPDataContainer PVPDataContainer;
    ::ChestsDataContainer ChestsDataContainer;
    ::ArmorDataContainer ArmorDataContainer;
    ::EnergyDataContainer EnergyDataContainer;
    ::SettingsDataContainer SettingsDataContainer;
    // Key -> value of the last cloud record built or read.
    CloudDictionary cloudDictionary;

    // The start-up load: every group from the store. On a fresh installation (no
    // "gold_" entry) every group takes its defaults, and this is where the restore
    // from the cloud slot starts once cloud saves exist.
    void LoadData();
    // Reads the eight groups in order: weapons, progress, spells, PvP, chests, armour
    // inventory, energy, settings. Each replaces its container (or list).
    void LoadDataInternal();
    // True when the last LoadData() found no progress saved before.
    bool WasFreshInstall() const { return _wasFreshInstall; }

    void ExecuteLoad();
    void ExecuteAfterLoad();
    bool HasExecutedLoad() const { return _loadExecuted; }

    // Partial saves, each writing one group from the live models. They return
    // whether the group reached the store (false, logged, when it did not).
    bool SaveWeapons();
    bool SaveGlobalData();
    bool SaveSpells();
    bool SavePvPData();
    bool SaveChests();
    bool SaveArmor();
    bool SaveEnergy();
    bool SaveSettings();
    // Weapons, progress, spells, PvP, chests, armour, energy, the cloud record,
    // settings: one transaction.
    bool SaveAll();
    // Builds the cloud record from the live models and hands it to the cloud saves.
    // At quit it reaches the slot only when the player is signed in; `onRequest` (the
    // settings menu's button) signs in first when needed.
    void SaveToCloud(bool onRequest = false);

    // The cloud record's builders, one per group, each adding the group's entries to
    // cloudDictionary in the order of the group's save.
    void SaveWeaponsJSON();
    void SaveGlobalDataJSON();
    void SaveSpellsJSON();
    void SavePvPDataJSON();
    void SaveChestsJSON();
    void SaveArmorJSON();
    void SaveEnergyJSON();
    void SaveSettingsJSON();
    // Reads the record the cloud saves restored (a fresh installation's restore). A
    // record that does not read, or holds a value out of range, is refused with a log
    // line and the progress stays as it is; a good one replaces the progress and is
    // saved to the store.
    void LoadFromCloud();

    // The platform's store.
    engine::PreferenceStore& Prefs() const;

private:
    // What one read of every group gives, before it replaces the store's groups.
    struct SaveGroups {
        std::vector<std::shared_ptr<ThrowObjectModel>> Weapons;
        std::vector<std::shared_ptr<SpellModel>> Spells;
        ::GlobalDataContainer GlobalData;
        ::PVPDataContainer PvP;
        ::ChestsDataContainer Chests;
        ::ArmorDataContainer Armor;
        ::EnergyDataContainer Energy;
        ::SettingsDataContainer Settings;
    };

    // Each group is read by one function, from the store and from a cloud record alike.
    std::vector<std::shared_ptr<ThrowObjectModel>> ReadWeapons(const SaveReader& r) const;
    ::GlobalDataContainer ReadGlobalData(const SaveReader& r) const;
    std::vector<std::shared_ptr<SpellModel>> ReadSpells(const SaveReader& r) const;
    ::PVPDataContainer ReadPvP(const SaveReader& r) const;
    ::ChestsDataContainer ReadChests(const SaveReader& r) const;
    ::ArmorDataContainer ReadArmor(const SaveReader& r) const;
    ::EnergyDataContainer ReadEnergy(const SaveReader& r) const;
    ::SettingsDataContainer ReadSettings(const SaveReader& r) const;

    // The cloud record's readers, one per group, from cloudDictionary.
    void LoadWeaponsJSON(const SaveReader& r, SaveGroups& into) const { into.Weapons = ReadWeapons(r); }
    void LoadGlobalDataJSON(const SaveReader& r, SaveGroups& into) const { into.GlobalData = ReadGlobalData(r); }
    void LoadSpellsJSON(const SaveReader& r, SaveGroups& into) const { into.Spells = ReadSpells(r); }
    void LoadPvPDataJSON(const SaveReader& r, SaveGroups& into) const { into.PvP = ReadPvP(r); }
    void LoadChestsJSON(const SaveReader& r, SaveGroups& into) const { into.Chests = ReadChests(r); }
    void LoadArmorJSON(const SaveReader& r, SaveGroups& into) const { into.Armor = ReadArmor(r); }
    void LoadEnergyJSON(const SaveReader& r, SaveGroups& into) const { into.Energy = ReadEnergy(r); }
    void LoadSettingsJSON(const SaveReader& r, SaveGroups& into) const { into.Settings = ReadSettings(r); }
    // The restored groups become the store's, reach the models (OnLoad again) and are
    // saved to the store.
    void TakeRestored(SaveGroups restored);
    void RefuseRecord(const std::string& why);
    // Every group in one transaction, with the cloud record between energy and
    // settings when asked.
    bool SaveGroupsToStore(bool withCloudRecord);
    // The restore of a fresh installation from the cloud slot: two seconds after
    // start-up, on the frame loop, the cloud saves sign in and read the slot; what
    // they restore goes to LoadFromCloud.
    void StartCloudRestoreForFreshInstall();
    engine::Routine CloudRestore();

    void WriteWeapons(SaveWriter& w) const;
    void WriteGlobalData(SaveWriter& w) const;
    void WriteSpells(SaveWriter& w) const;
    void WritePvPData(SaveWriter& w) const;
    void WriteChestsData(SaveWriter& w) const;
    void WriteArmor(SaveWriter& w) const;
    void WriteEnergy(SaveWriter& w) const;
    void WriteSettings(SaveWriter& w) const;
    // Runs one builder's writes into cloudDictionary; a key written twice marks the
    // record as not whole.
    template <class F>
    void AddToRecord(F&& writes);

    GlobalContext& _globalContext;
    engine::RoutineHandle _cloudRestore;
    engine::EventHandle _cloudLoaded = engine::kNoEventHandle;
    bool _recordIsWhole = true;
    bool _wasFreshInstall = false;
    bool _loadExecuted = false;
};
