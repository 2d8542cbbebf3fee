#include "game/enemies/PVPEnemyController.h"

#include "game/combat/characters/CharacterBase.h"
#include "game/core/GlobalContext.h"
#include "game/core/RandomSource.h"
#include "game/enemies/EnemyAim.h"
#include "game/enemies/EnemyBattleQueries.h"
#include "game/enemies/EnemyHelmet.h"
#include "game/enemies/EnemyModel.h"

#include <vector>

namespace {

// A random computer player's name of the league; "" when the table has none. Only
// rows that qualify are drawn from, so a table of the player alone cannot hang the
// battle.
std::string DrawNickname(const std::vector<PVPPlayersData>& players) {
    std::vector<const PVPPlayersData*> rivals;
    for (const PVPPlayersData& p : players)
        if (!p.IsPlayer && !p.Name.empty()) rivals.push_back(&p);
    const PVPPlayersData* const* pick = GameRandom(RandomConcern::Enemies).Pick(rivals);
    return pick ? (*pick)->Name : std::string();
}

}  // namespace

PVPEnemyController::PVPEnemyController(PVPEnemyModel& model, GlobalContext& globalContext)
    : ThrowingEnemyController(model, model.ThrowObject, globalContext), _pvpModel(model) {
    _pvpModel.EnemyNickname = DrawNickname(EnemyQueriesOf(globalContext).LeaguePlayers());
}

int PVPEnemyController::ChooseAimPoint() {
    return enemy_aim::DrawAimPoint(_pvpModel.HeadAccuracyChance, _pvpModel.BodyAccuracyChance);
}

void PVPEnemyController::RestoreHelmet() {
    if (!_pvpModel.HelmetWeared) return;
    _pvpModel.Helmet = MakeEnemyHelmet(_globalContext.ArmorConfig, *_pvpModel.HelmetWeared);
    if (!_pvpModel.Helmet) return;
    _pvpModel.Helmet->SetID(_pvpModel.ID());
    if (CharacterBase* view = View()) view->SetHelmet(_pvpModel.Helmet->Data.SetName);
}

void PVPEnemyController::ReloadWeapon() {
    _pvpModel.WeaponsQueue.clear();
    if (!_targetingCts.IsEmpty()) {
        _targetingCts.Cancel();
        if (CharacterBase* view = View()) view->Play_Idle();
    }
    // The weapon stays in the hand point until that point goes away.
    ForgetHeld();
}

void PVPEnemyController::StopAiming() {
    _targetingCts.Cancel();
    SetThrowAnimatorIdle();
}
