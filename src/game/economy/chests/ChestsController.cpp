/*
 * Turns a tap on a chest into a paid opening. OnClickChest checks that the chest can be drawn
 * from, takes the terms from NextOpening, then pays and calls OpenChest inside one group of saves.
 * OpenChest switches the screen, draws, fills the bag and announces the result. The run counter in
 * the model ties these together: OpenChest raises it, OnStateChanged clears it and CurrentCost
 * reads it, so the terms have to be settled before OpenChest runs.
 */
#include "game/economy/chests/ChestsController.h"

#include "engine/log/Log.h"
#include "game/core/GlobalContext.h"
#include "game/core/RandomSource.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/ChestsConfig.h"
#include "game/economy/chests/ChestDraw.h"
#include "game/economy/chests/ChestsModel.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progress/GameClock.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/progress/SaveTogether.h"
#include "game/services/AnalyticsEvent.h"
#include "game/ui/StateMachine.h"

#include <algorithm>
#include <climits>

ChestsController::ChestsController(GlobalContext& context, ChestsModel& model) : _globalContext(context), _model(model) {}

void ChestsController::OnLoad() {
    if (isInitialized) return;
    isInitialized = true;
    _globalContext.StateMachine->OnStateChanged.Add([this] { OnStateChanged(); });
}

void ChestsController::OnStateChanged() {
    if (_globalContext.StateMachine->CurrentState != State::ChestOpener) _model.ChestsOpensInARow = 0;
}

int ChestsController::OpeningsInThisRun() const {
    // The run lasts while the opener is up; every other screen starts a new one (the
    // count itself is reset once the state change has gone round, so a screen drawn
    // within it already sees the new run).
    return _globalContext.StateMachine->CurrentState == State::ChestOpener ? _model.ChestsOpensInARow : 0;
}

// The field names speak of jewels, but NextOpening charges the same number in gold when the chest
// has CostForGold set. With two openings already made in the run, the next one costs JewelsCostX2,
// and so do those after it.
int ChestsController::CurrentCost(const ChestData& data) const {
    const int run = OpeningsInThisRun();
    if (run <= 0) return data.JewelsCost;
    if (run == 1) return data.JewelsCostX1;
    return data.JewelsCostX2;
}

int ChestsController::SecondsToFreeOpening(ChestItem chestItem) {
    const ChestData* data = _globalContext.ChestsConfig->FindChest(chestItem);
    // An unknown kind must not look free, and NextOpening takes 0 or less as free.
    if (!data) return INT_MAX;
    // A reference, because the correction below writes through it into the model's timers. A kind
    // without an entry gets a default one here.
    engine::DateTime& lastFree = _model.ChestsTimers()[chestItem];
    int64_t since = GameClock::SecondsSince(_globalContext, lastFree);
    if (since < 0) {
        // A free opening "in the future": the clock went back. Waiting out the gap as
        // well would be longer than any period, so the period starts again now.
        lastFree = GameClock::LocalNow(_globalContext);
        since = 0;
    }
    // With a period of 3600 and 4000 seconds gone this gives -400, which is free; a start 600
    // seconds ahead was reset above and gives 3600, not 4200. The difference is taken in 64 bits
    // and clamped before it is narrowed to int.
    return static_cast<int>(std::clamp<int64_t>(data->SecondsForFreeGive - since, INT_MIN, INT_MAX));
}

// Payment starts as Price and changes only for kinds with CanBeGivenForFree: a free opening goes
// before the stock, so no stocked chest is spent while one is free. For other kinds Stock is
// reported but does not alter the payment.
ChestOpening ChestsController::NextOpening(ChestItem chestItem) {
    ChestOpening opening;
    const ChestData* data = _globalContext.ChestsConfig->FindChest(chestItem);
    if (!data) {
        // Payment stays Price here, and CanAfford fails for any balance below INT_MAX.
        opening.Price = INT_MAX;
        return opening;
    }
    opening.Stock = _model.ChestsCount()[chestItem];
    opening.Price = CurrentCost(*data);
    opening.Currency = data->CostForGold ? CurrencyType::Gold : CurrencyType::Jewels;
    if (data->CanBeGivenForFree) {
        if (SecondsToFreeOpening(chestItem) <= 0) opening.Payment = ChestPayment::Free;
        else if (opening.Stock > 0) opening.Payment = ChestPayment::Stock;
    }
    return opening;
}

bool ChestsController::CanAfford(const ChestOpening& opening) const {
    const GlobalDataModel& progress = _globalContext.GlobalDataManager->Model;
    const int balance = opening.Currency == CurrencyType::Gold ? progress.Gold() : progress.Jewels();
    return balance >= opening.Price;
}

// Does not check the balance itself; OnClickChest calls it only after CanAfford has passed for the
// same terms.
void ChestsController::Pay(const ChestOpening& opening) {
    GlobalDataModel& progress = _globalContext.GlobalDataManager->Model;
    if (opening.Currency == CurrencyType::Gold) progress.SetGold(progress.Gold() - opening.Price);
    else progress.SetJewels(progress.Jewels() - opening.Price);
}

void ChestsController::OnClickChest(ChestItem chestItem) {
    const ChestData* data = _globalContext.ChestsConfig->FindChest(chestItem);
    if (!data) {
        engine::Log::Error("ChestsConfig: no chest " + std::string(EnumName(chestItem)) + "; nothing is opened");
        return;
    }
    // A chest that cannot give a piece is refused before anything is paid.
    if (!CanDrawFrom(*data, *_globalContext.ArmorConfig)) return;
    // Held by value and read once: OpenChest raises the run count, after which NextOpening would
    // quote the following price.
    const ChestOpening opening = NextOpening(chestItem);
    if (opening.Payment == ChestPayment::Price && !CanAfford(opening)) {
        _globalContext.StateMachine->SetState(opening.Currency == CurrencyType::Gold ? State::GoldShop
                                                                                    : State::DonateShop);
        return;
    }
    SaveLoadManager& store = *_globalContext.SaveLoadManager;
    // OpenChest saves the chest entries (timer and stock) and SaveGlobalData the gold and jewels,
    // so both calls belong inside this lambda.
    SaveTogether(store, [&] {
        switch (opening.Payment) {
            case ChestPayment::Free:
                _model.ChestsTimers()[chestItem] = GameClock::LocalNow(_globalContext);
                break;
            case ChestPayment::Stock:
                // NextOpening chooses Stock only for a count above 0, so the lowest result is 0.
                // OnChestCountChanged is not raised for this change.
                _model.ChestsCount()[chestItem] -= 1;
                break;
            case ChestPayment::Price:
                Pay(opening);
                break;
        }
        OpenChest(chestItem);
        store.SaveGlobalData();
    });
}

void ChestsController::OpenChest(ChestItem chestItem) {
    // The opener first: entering it keeps the run, and the count below is this opening's.
    _globalContext.StateMachine->SetState(State::ChestOpener);
    // Sent from the second opening of a run on, with the number of openings before this one: the
    // second sends 1.
    if (_model.ChestsOpensInARow > 0)
        LogAnalyticsEvent("chest_opened_again",
                          {{"chestName", std::string(EnumName(chestItem))}, {"count", _model.ChestsOpensInARow}});
    // Counted before OnChestOpened is raised, so a listener asking NextOpening for the following
    // offer already gets its price.
    _model.ChestsOpensInARow += 1;
    if (chestItem == ChestItem::DiamondChestX10) {
        OpenX10(chestItem);
    } else if (std::optional<ArmorModel> piece = RandomizeChestItem(chestItem, false)) {
        // The draw leaves the id at 0. The id the bag gives is copied back so that listeners can
        // find the stored piece by it.
        piece->ID = _globalContext.InventoryManager->Model.AddNewArmor(*piece);
        SendOpenedEvent(chestItem, *piece);
        OnChestOpened.Raise(chestItem, {*piece});
    }
    _model.SaveCurrentData();
}

void ChestsController::OpenX10(ChestItem chestItem) {
    std::vector<ArmorModel> pieces;
    for (int i = 0; i < 10; ++i) {
        // Despite its name, firstX10 is set for the last piece (i == 9), the one that is Mythic
        // without a rank draw.
        std::optional<ArmorModel> piece = RandomizeChestItem(chestItem, i == 9);
        // OnClickChest has already refused a chest that cannot be drawn from, so on that path all
        // ten draws give a piece.
        if (!piece) return;
        piece->ID = _globalContext.InventoryManager->Model.AddNewArmor(*piece);
        SendOpenedEvent(chestItem, *piece);
        pieces.push_back(*piece);
    }
    OnChestOpened.Raise(chestItem, pieces);
}

std::optional<ArmorModel> ChestsController::RandomizeChestItem(ChestItem chestItem, bool firstX10) {
    const ChestData* data = _globalContext.ChestsConfig->FindChest(chestItem);
    if (!data) return std::nullopt;
    return DrawChestPiece(*data, *_globalContext.ArmorConfig, firstX10, GameRandom(RandomConcern::Chests));
}

void ChestsController::SendOpenedEvent(ChestItem chestItem, const ArmorModel& piece) const {
    using outside::AnalyticsTree;
    outside::AnalyticsTreeMap reward;
    reward.emplace_back("armor_name", AnalyticsTree{std::string(EnumName(piece.Name))});
    reward.emplace_back("armor_rank", AnalyticsTree{std::string(EnumName(piece.Rank))});
    LogAnalyticsEvent("chest_opened",
                      {{"chestName", std::string(EnumName(chestItem))}, {"chestReward", AnalyticsTree{std::move(reward)}}});
}
