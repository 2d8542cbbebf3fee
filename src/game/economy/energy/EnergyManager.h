#pragma once
// Energy, the fourth currency: every battle costs 5, it refills by 2 for every full
// 120 seconds up to 35 (also while the game is closed: the time away is credited by
// the tick that runs right at load), 35 can be bought for 25 jewels and 10 for a
// rewarded video. Also counts the player's visits per day for analytics.
//
// Every write of Energy raises OnEnergyChanged and saves the energy group at once;
// the setter does not clamp (bought energy may exceed the cap).
#include "engine/time/DateTime.h"
#include "game/core/GuardedEvent.h"
#include "game/modes/Mode.h"
#include "game/progress/ILoaderZelvans.h"


class GlobalContext;

class EnergyManager : public ILoaderZelvans {
public:
    explicit EnergyManager(GlobalContext& context);
    EnergyManager(const EnergyManager&) = delete;
    EnergyManager& operator=(const EnergyManager&) = delete;

    GuardedEvent<> OnEnergyChanged{"OnEnergyChanged"};
    GuardedEvent<> OnTimeChanged{"OnTimeChanged"};  // every refill tick
    // A battle of this mode was refused for energy: the energy shop window opens for it.
    GuardedEvent<Mode> OnEnergyShopRequested{"OnEnergyShopRequested"};
    int EntriesCountToday = 0;
    int EntriesCountAll = 0;
    engine::DateTime LastEntryToTheGame;  // UTC
    bool IsMaxEnergyCount = false;        // at the cap at the last tick
    int EnergyTimeInSecondsToGive = 0;    // to the next refill, for the displays
    engine::DateTime LastEnergyGive;      // start of the running refill period

    int Energy() const { return _energy; }
    void SetEnergy(int value);
    float EnergyNormalized() const;

    // Takes `count` when there is that much; otherwise opens the energy shop for the
    // mode and returns false. A negative count is refused (it would add energy).
    bool TryRemoveEnergy(int count, Mode mode);
    // 25 jewels for 35 energy (no cap). Jewels and energy are saved in one transaction.
    void TryToBuyEnergyForJewels();
    // A rewarded video whose reward adds 10 energy.
    void TryToBuyEnergyForAds();
    // The daily visit count: the stored count + 1 on the same month and day (UTC) as
    // the last stored visit, else 1; reported as "entries_count_today", then saved.
    void RecalculateEntriesToday();
    // The refill tick (every second of game time once loaded).
    void EnergyTick();

    void SubscribeLoader() override;
    void OnLoad() override;
    void SaveCurrentData() override;

private:
    GlobalContext& _globalContext;
    int _energy = 0;
    bool _isInitialized = false;
    // The time service belongs to the scene, which may be torn down before or after the
    // context.
    engine::Subscription _second;
};
