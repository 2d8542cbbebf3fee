#pragma once
// Opening chests: for free once a kind's free timer has run out, from the stock while
// it runs, else for gold or jewels at the price of the opening's place in the run
// (first, second, third and later in a row). Every opening draws its piece, puts it
// into the bag and switches the UI to the opener, which shows it (OnChestOpened) and
// offers to open the same kind again at NextOpening's terms.
//
// A run is the openings made in a row from the opener: it ends with any UI change
// other than into the opener, so the chest menu always shows and charges the first
// opening's price, and the opener's offer is what the next tap charges.
//
// What was paid and what the chest gave reach the store in one transaction. The draws
// come from the chests' own random source (RandomConcern::Chests).
#include "game/core/GuardedEvent.h"
#include "game/economy/ArmorModel.h"
#include "game/economy/ChestItem.h"
#include "game/economy/CurrencyType.h"

#include <optional>
#include <vector>

class GlobalContext;
class ChestsModel;
struct ChestData;

// How the next opening of a kind is paid for.
enum class ChestPayment {
    Free,   // the free timer has run out
    Stock,  // one chest of the stock, while the timer runs
    Price,  // Price in Currency (Gold or Jewels)
};

struct ChestOpening {
    ChestPayment Payment = ChestPayment::Price;
    int Price = 0;
    CurrencyType Currency = CurrencyType::Gold;
    int Stock = 0;
};

class ChestsController {
public:
    ChestsController(GlobalContext& context, ChestsModel& model);
    ChestsController(const ChestsController&) = delete;
    ChestsController& operator=(const ChestsController&) = delete;

    // A chest was opened: its kind and what it held, in the order drawn (the ten-chest
    // bundle's guaranteed piece last). Raised once the UI is on the opener.
    GuardedEvent<ChestItem, const std::vector<ArmorModel>&> OnChestOpened{"ChestsController.OnChestOpened"};

    bool isInitialized = false;

    // Once: follows the UI state changes.
    void OnLoad();
    // The whole opening: payment (or the shop when short), the draw, the bag, the save.
    void OnClickChest(ChestItem chestItem);
    // JewelsCost, JewelsCostX1 or JewelsCostX2 by the openings made in this run.
    int CurrentCost(const ChestData& data) const;
    // Openings made in a row from the opener; 0 on any other screen.
    int OpeningsInThisRun() const;
    // What a tap on that kind would do now; nothing changes.
    ChestOpening NextOpening(ChestItem chestItem);
    // Seconds until the kind's next free opening (0 or less: free now). A last free
    // opening that lies in the future (the device clock was set back) restarts the
    // timer now, so a full period is the longest wait.
    int SecondsToFreeOpening(ChestItem chestItem);

    void OpenChest(ChestItem chestItem);
    void OpenX10(ChestItem chestItem);
    // One piece of that kind's draw; nullopt for a kind the data cannot draw from.
    std::optional<ArmorModel> RandomizeChestItem(ChestItem chestItem, bool firstX10);
    void OnStateChanged();

private:
    bool CanAfford(const ChestOpening& opening) const;
    void Pay(const ChestOpening& opening);
    void SendOpenedEvent(ChestItem chestItem, const ArmorModel& piece) const;

    GlobalContext& _globalContext;
    ChestsModel& _model;
};
