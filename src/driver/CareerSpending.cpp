/*
 * Spends what the player owns in a fixed sequence: chests, armour, spells, weapon ranks, weapon
 * levels, then levels of the worn armour. Each step calls the game's own click handlers, which
 * report nothing back here, so most steps compare the state before and after a click to learn
 * whether it worked. The repeated steps go round until a pass changes nothing, with kMaxRounds as
 * the upper bound.
 */
#include "driver/CareerSpending.h"

#include "game/core/GlobalContext.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progress/GlobalDataManager.h"

#include <vector>

namespace driver {
namespace {

// Enough rounds for any purse; each round either buys something or ends the loop.
constexpr int kMaxRounds = 2000;

int OpenChests(GlobalContext& ctx) {
    int opened = 0;
    ChestsController& chests = ctx.ChestsManager->Controller;
    for (ChestItem kind : {ChestItem::GoldChest, ChestItem::DiamondChest}) {
        for (int i = 0; i < kMaxRounds; ++i) {
            const ChestOpening before = chests.NextOpening(kind);
            // Only a price is left for this kind, so it stops before any purchase.
            if (before.Payment == ChestPayment::Price) break;
            // The whole opening, as a tap on the chest: the free timer or the stock pays.
            chests.OnClickChest(kind);
            const ChestOpening after = chests.NextOpening(kind);
            // Stock going from 3 to 2 counts as an opening, and so does a move from the free timer
            // to stock; the same payment and stock ends the loop.
            if (after.Payment == before.Payment && after.Stock == before.Stock) break;  // it did not open
            ++opened;
        }
    }
    return opened;
}

// Rank first, then level: a higher rank's base outweighs a few levels.
bool Better(const ArmorModel& a, const ArmorModel& b) {
    if (a.Rank != b.Rank) return a.Rank > b.Rank;
    return a.Level > b.Level;
}

int WearBestPieces(GlobalContext& ctx) {
    InventoryModel& bag = ctx.InventoryManager->Model;
    auto& worn = ctx.GlobalDataManager->Model.WearedArmor;
    int changed = 0;
    // Copied out first, so the loop that clicks does not walk the bag's map while the handler
    // runs.
    std::vector<ArmorModel> pieces;
    for (const auto& [id, piece] : bag.Armors) pieces.push_back(piece);
    for (const ArmorModel& piece : pieces) {
        // Looked up again for each piece, so it is compared with what is worn at that moment, not
        // at the start.
        const auto slot = worn.find(piece.Type);
        const bool empty = slot == worn.end() || !slot->second;
        // An equal piece is not better, which avoids pointless swaps.
        if (!empty && !Better(piece, *slot->second)) continue;
        ctx.InventoryManager->Controller.OnSetItemClicked({piece.ID, ItemType::Armor, false});
        ++changed;
    }
    return changed;
}

int BuyAndWearSpells(GlobalContext& ctx) {
    InventoryController& actions = ctx.InventoryManager->Controller;
    int bought = 0;
    for (const auto& [id, spell] : ctx.InventoryManager->Model.Spells) {
        if (!spell) continue;
        if (!spell->IsBought && actions.CanRaiseSpell(*spell)) {
            actions.OnUpgradeItemClicked({id, ItemType::Spell, false});
            // Read again after the click, so a purchase that did not go through is not counted,
            // and one that did is worn just below.
            if (spell->IsBought) ++bought;
        }
        if (spell->IsBought && !spell->IsWeared) actions.OnSetItemClicked({id, ItemType::Spell, false});
    }
    return bought;
}

// One pass of `act` over the held weapons; how many it changed.
template <typename Act>
int EachWeapon(GlobalContext& ctx, Act act) {
    InventoryController& actions = ctx.InventoryManager->Controller;
    int changed = 0;
    for (const auto& [id, weapon] : ctx.InventoryManager->Model.Weapons) {
        if (!weapon || !actions.IsWeaponOpen(*weapon)) continue;
        // Taken by value before the click, as the weapon itself may change under the pointer.
        const int level = weapon->Level;
        const Rank rank = weapon->Rank;
        act(actions, weapon->Name);
        if (weapon->Level != level || weapon->Rank != rank) ++changed;
    }
    return changed;
}

}  // namespace

SpendingDone SpendAsNonPayingPlayer(GlobalContext& ctx) {
    SpendingDone done;
    ctx.InventoryManager->Controller.CheckOpenWeapons();
    done.chestsOpened = OpenChests(ctx);
    done.piecesWorn = WearBestPieces(ctx);
    done.spellsBought = BuyAndWearSpells(ctx);
    // One click per open weapon and round spreads the purse: if four rank-ups are affordable
    // across three weapons, the rounds change 3, 1 and 0, and the 0 ends the loop.
    for (int round = 0; round < kMaxRounds; ++round) {
        const int n = EachWeapon(ctx, [](InventoryController& a, ThrowObjectName name) { a.OnUpRankItemClicked(name); });
        done.rankUps += n;
        if (n == 0) break;
    }
    for (int round = 0; round < kMaxRounds; ++round) {
        const int n =
            EachWeapon(ctx, [](InventoryController& a, ThrowObjectName name) { a.OnUpgradeWeaponItemClicked(name); });
        done.weaponUpgrades += n;
        if (n == 0) break;
    }
    // What gold is left goes into the worn pieces, a level each round.
    for (int round = 0; round < kMaxRounds; ++round) {
        int n = 0;
        for (auto& [type, piece] : ctx.GlobalDataManager->Model.WearedArmor) {
            if (!piece) continue;
            const int level = piece->Level;
            ctx.InventoryManager->Controller.OnUpgradeItemClicked({piece->ID, ItemType::Armor, true});
            // The reference is to the slot's own pointer, so it is tested again after the click.
            if (piece && piece->Level != level) ++n;
        }
        done.armourUpgrades += n;
        if (n == 0) break;
    }
    return done;
}

}  // namespace driver
