#pragma once
// What the campaign and infinity battles share around a fall: paying for the one
// continue and putting the fallen player back on a cleared field.

class GlobalContext;
class Player;

namespace BattleContinue {

// The continue bought with a video (its reward comes back later through
// GameplayManager::RestoreByAds) or with jewels: true when the jewels were taken and
// the restore should run now; without enough jewels the donate shop opens.
bool PayForContinue(GlobalContext& globalContext, bool byAds);
// Full health, the revival's spell and helmet step, the body back at its place, every
// weapon back in the pool, a fresh weapon queue, the field cleared of enemies.
void RestoreOnField(GlobalContext& globalContext, Player& player);

}  // namespace BattleContinue
