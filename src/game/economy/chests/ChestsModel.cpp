/*
 * Keeps the chest counts and a badge total derived from them. AddChest changes a count, recounts
 * the total and raises both events, while a screen change recounts silently. OnLoad may run again:
 * it points both maps at the store once more but subscribes only the first time.
 */
#include "game/economy/chests/ChestsModel.h"

#include "engine/core/Saturating.h"
#include "game/core/GlobalContext.h"
#include "game/progress/SaveLoadManager.h"
#include "game/ui/StateMachine.h"

ChestsModel::ChestsModel(GlobalContext& context) : _globalContext(context) {}

void ChestsModel::SetUncheckedChestsCount(int value) {
    _uncheckedChestsCount = value;
    OnUncheckedChestCountChanged.Raise();
}

int ChestsModel::StockSum() const {
    int sum = 0;
    for (const auto& [item, count] : *_chestsCount) sum += count;
    return sum;
}

void ChestsModel::OnLoad() {
    ChestsDataContainer& c = _globalContext.SaveLoadManager->ChestsDataContainer;
    // Anything added before the load (nothing in the shipped start-up) joins the stock.
    for (const auto& [item, count] : _ownCounts) c.ChestCounts[item] += count;
    // Emptied so that a repeated load does not add them twice: 2 own chests and 3 stored make 5,
    // and stay 5.
    _ownCounts.clear();
    _chestsCount = &c.ChestCounts;
    _chestsTimers = &c.ChestFreeOpenTimers;
    if (!isInitialized) {
        isInitialized = true;
        // The badge is recounted on every screen change; the field is set directly.
        _globalContext.StateMachine->OnStateChanged.Add([this] { _uncheckedChestsCount = StockSum(); });
    }
    SetUncheckedChestsCount(StockSum());
}

void ChestsModel::AddChest(ChestItem chest) {
    int& count = (*_chestsCount)[chest];
    // A count already at the int maximum stays there instead of overflowing.
    count = engine::SaturatingAdd(count, 1);
    OnChestCountChanged.Raise();
    SetUncheckedChestsCount(StockSum());
}

void ChestsModel::SaveCurrentData() { _globalContext.SaveLoadManager->SaveChests(); }
