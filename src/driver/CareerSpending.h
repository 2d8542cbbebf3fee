#pragma once
// How the career bot spends between two battles, as a player who never pays would:
// open every chest that is free or in stock, wear the best piece of each slot, buy
// the spells that are open and wear them, raise the weapons' ranks with honour and
// their levels with gold, a level at a time round the held weapons, and the worn
// pieces' levels with what gold is left. Everything goes through the inventory's and
// the chests' own actions, so their rules and prices hold.
class GlobalContext;

namespace driver {

struct SpendingDone {
    int chestsOpened = 0;
    int piecesWorn = 0;
    int spellsBought = 0;
    int weaponUpgrades = 0;
    int rankUps = 0;
    int armourUpgrades = 0;
};

SpendingDone SpendAsNonPayingPlayer(GlobalContext& context);

}  // namespace driver
