#pragma once
// Whether the battle on the field is decided: a campaign battle won or lost (or its
// fighter down on the safe screen, where only a revival would go on), an infinity run
// over, a duel or a two-players battle ended. The script's wait-end and the balance
// runs stop there.
class GlobalContext;

namespace driver {

bool BattleDecided(GlobalContext& context);

}  // namespace driver
