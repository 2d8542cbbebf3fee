#include "game/economy/energy/EnergyManager.h"

#include "engine/core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/progress/GameClock.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/services/Media.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

EnergyManager::EnergyManager(GlobalContext& context) : _globalContext(context) { SubscribeLoader(); }

void EnergyManager::SubscribeLoader() {
    _globalContext.SaveLoadManager->OnLoad.Add([this] { OnLoad(); });
}

void EnergyManager::OnLoad() {
    const EnergyDataContainer& c = _globalContext.SaveLoadManager->EnergyDataContainer;
    // The Energy write below saves the whole group, so the rest of the group is in
    // place first: written before it, the refill start would be saved as "never" and
    // both visit counts as 0.
    LastEnergyGive = c.LastOnlineTime;
    EntriesCountToday = c.EntriesCountToday;
    EntriesCountAll = engine::SaturatingAdd(c.EntriesCountAll, 1);
    SetEnergy(c.Energy);
    if (!_isInitialized) {
        _isInitialized = true;
        _second = _globalContext.TimeService->TimeChanged_1second.Subscribe([this] { EnergyTick(); });
    }
    // The time spent away is credited at once.
    EnergyTick();
}

void EnergyManager::SaveCurrentData() { _globalContext.SaveLoadManager->SaveEnergy(); }

void EnergyManager::SetEnergy(int value) {
    _energy = value;
    OnEnergyChanged.Raise();
    SaveCurrentData();
}

float EnergyManager::EnergyNormalized() const {
    return static_cast<float>(_energy) / static_cast<float>(GlobalConstants::ENERGY_MAX_COUNT);
}

void EnergyManager::EnergyTick() {
    const engine::DateTime now = GameClock::LocalNow(_globalContext);
    if (_energy >= GlobalConstants::ENERGY_MAX_COUNT) {
        // While full the refill period does not run.
        IsMaxEnergyCount = true;
        LastEnergyGive = now;
        OnTimeChanged.Raise();
        return;
    }
    IsMaxEnergyCount = false;
    // A start in the future (the device clock was set back) counts as elapsed too.
    const int64_t elapsed = std::llabs(GameClock::SecondsSince(_globalContext, LastEnergyGive));
    if (elapsed >= GlobalConstants::ENERGY_TICK_IN_SECONDS) {
        const int64_t gain = GlobalConstants::ENERGY_ADD_PER_TICK * (elapsed / GlobalConstants::ENERGY_TICK_IN_SECONDS);
        // The rest of the elapsed time past the last full period is dropped.
        LastEnergyGive = now;
        SetEnergy(static_cast<int>(std::min<int64_t>(static_cast<int64_t>(_energy) + gain, GlobalConstants::ENERGY_MAX_COUNT)));
    }
    EnergyTimeInSecondsToGive =
        static_cast<int>(std::max<int64_t>(GlobalConstants::ENERGY_TICK_IN_SECONDS - elapsed, INT_MIN));
    OnTimeChanged.Raise();
}

bool EnergyManager::TryRemoveEnergy(int count, Mode mode) {
    if (count < 0) {
        engine::Log::Error("EnergyManager: TryRemoveEnergy(" + std::to_string(count) + ") refused");
        return false;
    }
    if (_energy < count) {
        OnEnergyShopRequested.Raise(mode);
        return false;
    }
    SetEnergy(_energy - count);
    return true;
}

void EnergyManager::TryToBuyEnergyForJewels() {
    GlobalDataModel& progress = _globalContext.GlobalDataManager->Model;
    if (progress.Jewels() < GlobalConstants::ENERGY_SHOP_JEWELS_BUY_COST) return;
    // The jewels paid and the energy bought reach the store together or not at all.
    auto tx = _globalContext.SaveLoadManager->Prefs().BeginGroup();
    progress.SetJewels(engine::SaturatingSub(progress.Jewels(), GlobalConstants::ENERGY_SHOP_JEWELS_BUY_COST));
    progress.SaveCurrentData();
    SetEnergy(engine::SaturatingAdd(_energy, GlobalConstants::ENERGY_SHOP_ENERGY_COUNT_FOR_JEWELS));
    tx.Commit();
}

void EnergyManager::TryToBuyEnergyForAds() {
    _globalContext.GlobalDataManager->Controller.StartVideo(VideoRewards::rw_energy);
}

void EnergyManager::RecalculateEntriesToday() {
    const EnergyDataContainer& c = _globalContext.SaveLoadManager->EnergyDataContainer;
    const engine::DateTime now = GameClock::UtcNow(_globalContext);
    engine::DateTime last = c.LastEntryToTheGameUTC;
    if (last.Kind() != engine::DateTimeKind::Utc) last = last.ToUniversalTime();
    const auto a = last.ToCivil();
    const auto b = now.ToCivil();
    // Month and day only: the same calendar day a year later continues the count.
    EntriesCountToday = (a.month == b.month && a.day == b.day) ? engine::SaturatingAdd(c.EntriesCountToday, 1) : 1;
    if (Media::Instance) {
        if (AMAnalatics* analytics = Media::Instance->AMAnalytics()) {
            const GlobalDataModel& m = _globalContext.GlobalDataManager->Model;
            analytics->LogAppEvent("entries_count_today", {{"entriesCountToday", EntriesCountToday},
                                                           {"entriesCountAll", EntriesCountAll},
                                                           {"gold", m.Gold()},
                                                           {"jewels", m.Jewels()},
                                                           {"honor", m.Honor()}});
        }
    }
    LastEntryToTheGame = now;
    // Kept at once: a run that ends without a quit must still count this visit.
    SaveCurrentData();
}
