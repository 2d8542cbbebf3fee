#pragma once
// The player's stock of unopened chests and the time of each kind's last free opening.
// After the load the two maps are the save store's own containers (handed over, not
// copied), so a chest save always writes what the model holds.
//
// AddChest does not save; whoever adds chests decides when to save them.
#include "engine/time/DateTime.h"
#include "game/core/GuardedEvent.h"
#include "game/economy/ChestItem.h"

#include <map>

class GlobalContext;

class ChestsModel {
public:
    explicit ChestsModel(GlobalContext& context);
    ChestsModel(const ChestsModel&) = delete;
    ChestsModel& operator=(const ChestsModel&) = delete;

    GuardedEvent<> OnChestCountChanged{"ChestsModel.OnChestCountChanged"};
    GuardedEvent<> OnUncheckedChestCountChanged{"ChestsModel.OnUncheckedChestCountChanged"};

    std::map<ChestItem, int>& ChestsCount() { return *_chestsCount; }
    const std::map<ChestItem, int>& ChestsCount() const { return *_chestsCount; }
    std::map<ChestItem, engine::DateTime>& ChestsTimers() { return *_chestsTimers; }
    const std::map<ChestItem, engine::DateTime>& ChestsTimers() const { return *_chestsTimers; }
    int ChestsOpensInARow = 0;
    bool isInitialized = false;

    // The sum of all stock counts (the main menu's chest badge).
    int UncheckedChestsCount() const { return _uncheckedChestsCount; }
    void SetUncheckedChestsCount(int value);

    // Takes over the save store's maps; subscribes once to the UI state changes.
    void OnLoad();
    // One more chest of this kind in stock.
    void AddChest(ChestItem chest);
    // Asks the save store to write the chest entries.
    void SaveCurrentData();

private:
    int StockSum() const;

    GlobalContext& _globalContext;
    // Until the load: maps of the model's own, so nothing added before it is lost.
    std::map<ChestItem, int> _ownCounts;
    std::map<ChestItem, engine::DateTime> _ownTimers;
    std::map<ChestItem, int>* _chestsCount = &_ownCounts;
    std::map<ChestItem, engine::DateTime>* _chestsTimers = &_ownTimers;
    int _uncheckedChestsCount = 0;
};
