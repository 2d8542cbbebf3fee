/*
 * Picks the aim point for each throw of a ranged enemy; the throwing itself is the base class's
 * work.
 */
#include "game/enemies/RangeEnemyController.h"

#include "game/enemies/EnemyAim.h"
#include "game/enemies/EnemyModel.h"

RangeEnemyController::RangeEnemyController(RangeEnemyModel& model, GlobalContext& globalContext)
    : ThrowingEnemyController(model, model.ThrowObject, globalContext), _rangeEnemyModel(model) {}

int RangeEnemyController::ChooseAimPoint() {
    // The flag lives in the model and is set when the point is chosen, before the weapon flies.
    if (!_rangeEnemyModel.IsFirstShotMissed) {
        _rangeEnemyModel.IsFirstShotMissed = true;
        return enemy_aim::FIRST_SHOT_POINT;
    }
    return enemy_aim::DrawAimPoint(_rangeEnemyModel.HeadAccuracyChance, _rangeEnemyModel.BodyAccuracyChance);
}
