// The save store's cloud record: built from the live models by the same group writers
// as the local save, and read back on a fresh installation.
#include "game/progress/SaveLoadManager.h"

#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/progress/SaveReader.h"
#include "game/progress/SaveWriter.h"
#include "game/progress/cloud/CloudSaves.h"
#include "game/services/Media.h"

namespace {

// The slot is read this long after start-up, when the first screen is up.
constexpr double kCloudRestoreDelaySeconds = 2.0;

::CloudSaves* Cloud() { return Media::Instance ? Media::Instance->CloudSaves : nullptr; }

}  // namespace

SaveLoadManager::~SaveLoadManager() {
    _cloudRestore.Cancel();
    if (::CloudSaves* cloud = Cloud(); cloud && _cloudLoaded != engine::kNoEventHandle) cloud->OnDataLoaded.Remove(_cloudLoaded);
}

// --- building the record ----------------------------------------------------------

template <class F>
void SaveLoadManager::AddToRecord(F&& writes) {
    CloudSaveWriter w(cloudDictionary);
    writes(w);
    _recordIsWhole = w.Ok() && _recordIsWhole;
}

void SaveLoadManager::SaveWeaponsJSON() {
    AddToRecord([&](SaveWriter& w) { WriteWeapons(w); });
}

void SaveLoadManager::SaveGlobalDataJSON() {
    AddToRecord([&](SaveWriter& w) { WriteGlobalData(w); });
}

void SaveLoadManager::SaveSpellsJSON() {
    AddToRecord([&](SaveWriter& w) { WriteSpells(w); });
}

void SaveLoadManager::SavePvPDataJSON() {
    AddToRecord([&](SaveWriter& w) { WritePvPData(w); });
}

void SaveLoadManager::SaveChestsJSON() {
    AddToRecord([&](SaveWriter& w) { WriteChestsData(w); });
}

void SaveLoadManager::SaveArmorJSON() {
    AddToRecord([&](SaveWriter& w) { WriteArmor(w); });
}

void SaveLoadManager::SaveEnergyJSON() {
    AddToRecord([&](SaveWriter& w) { WriteEnergy(w); });
}

void SaveLoadManager::SaveSettingsJSON() {
    AddToRecord([&](SaveWriter& w) { WriteSettings(w); });
}

void SaveLoadManager::SaveToCloud(bool onRequest) {
    cloudDictionary.Clear();
    _recordIsWhole = true;
    SaveWeaponsJSON();
    SaveGlobalDataJSON();
    SaveSpellsJSON();
    SavePvPDataJSON();
    SaveChestsJSON();
    SaveArmorJSON();
    SaveEnergyJSON();
    SaveSettingsJSON();
    if (!_recordIsWhole) return;  // logged by the writer; a damaged record would overwrite a good slot
    ::CloudSaves* cloud = Cloud();
    if (!cloud) return;
    SaveDataJSON record;
    record.Items = cloudDictionary.Items();
    if (onRequest)
        cloud->SendDataToCloudOnRequest(record.ToText());
    else
        cloud->SendDataToCloud(record.ToText());
}

// --- the restore of a fresh installation ------------------------------------------

void SaveLoadManager::StartCloudRestoreForFreshInstall() {
    _cloudRestore = _globalContext.Platform->Routines->Start(CloudRestore());
}

engine::Routine SaveLoadManager::CloudRestore() {
    co_await engine::WaitForSecondsRealtime(kCloudRestoreDelaySeconds);
    ::CloudSaves* cloud = Cloud();
    if (!cloud) {
        engine::Log::Info("save: no cloud saves on this device; nothing is restored");
        co_return;
    }
    _cloudLoaded = cloud->OnDataLoaded.Add([this] { LoadFromCloud(); });
    cloud->Initialize();
}

// --- reading a restored record ----------------------------------------------------

void SaveLoadManager::LoadFromCloud() {
    ::CloudSaves* cloud = Cloud();
    std::string why = "there are no cloud saves";
    std::optional<std::string> text = cloud ? cloud->GetDataFromCloud(&why) : std::nullopt;
    std::optional<SaveDataJSON> record;
    if (text) record = SaveDataJSON::FromText(*text, why);
    if (record) {
        cloudDictionary.Clear();
        for (const SaveDataItem& item : record->Items) {
            if (cloudDictionary.Add(item.Key, item.Value)) continue;
            why = "the key \"" + item.Key + "\" repeats";
            record.reset();
            break;
        }
    }
    if (!record) {
        RefuseRecord(why);
        return;
    }
    const SaveReader r(cloudDictionary);
    SaveGroups restored;
    LoadWeaponsJSON(r, restored);
    LoadGlobalDataJSON(r, restored);
    LoadSpellsJSON(r, restored);
    LoadPvPDataJSON(r, restored);
    LoadChestsJSON(r, restored);
    LoadArmorJSON(r, restored);
    LoadEnergyJSON(r, restored);
    LoadSettingsJSON(r, restored);
    if (r.Failed()) {
        RefuseRecord(r.Failure());
        return;
    }
    TakeRestored(std::move(restored));
}

void SaveLoadManager::RefuseRecord(const std::string& why) {
    engine::Log::Error("cloud: the restored record is refused (" + why + "); the progress stays as it is");
    // It may only be a bad download: the slot is not overwritten by this run's saves.
    if (::CloudSaves* cloud = Cloud()) cloud->ProtectSlot();
}

void SaveLoadManager::TakeRestored(SaveGroups restored) {
    Weapons = std::move(restored.Weapons);
    GlobalDataContainer = std::move(restored.GlobalData);
    Spells = std::move(restored.Spells);
    PVPDataContainer = std::move(restored.PvP);
    ChestsDataContainer = std::move(restored.Chests);
    ArmorDataContainer = std::move(restored.Armor);
    EnergyDataContainer = restored.Energy;
    SettingsDataContainer = restored.Settings;
    engine::Log::Info("cloud: the progress was restored from the cloud slot (" + std::to_string(cloudDictionary.Size()) +
                      " entries)");
    // The models took their values at start-up; they take the restored ones now, and
    // the store keeps them.
    OnLoad.Raise();
    SaveGroupsToStore(false);
}
