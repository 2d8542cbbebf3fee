#pragma once
// The save store: the layout of the player's progress in the preference store.
//
// At start-up LoadData() reads every entry at once into eight groups (weapons,
// progress, spells, PvP, chests, armour inventory, energy, settings), applying the
// defaults of missing entries and two fix-ups (a stored player level of 0 or less
// reads as 1; a weapon without a stored rank takes its catalogue rank). ExecuteLoad()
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
#include "game/core/GuardedEvent.h"
#include "game/progress/SaveContainers.h"

#include <memory>
#include <string>
#include <vector>

class GlobalContext;
struct ThrowObjectModel;
struct SpellModel;
namespace engine { class PreferenceStore; }

class SaveLoadManager {
public:
    explicit SaveLoadManager(GlobalContext& context);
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
    // The start-up load: every group from the store. On a fresh installation (no
    // "gold_" entry) every group takes its defaults.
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
    // Weapons, progress, spells, PvP, chests, armour, energy, settings: one
    // transaction.
    bool SaveAll();

    // The platform's store.
    engine::PreferenceStore& Prefs() const;

private:
    void LoadWeapons();
    void LoadGlobalData();
    void LoadSpells();
    void LoadPvP();
    void LoadChests();
    void LoadArmor();
    void LoadEnergy();
    void LoadSettings();

    GlobalContext& _globalContext;
    bool _wasFreshInstall = false;
    bool _loadExecuted = false;
};
