/*
 * Declares a reward entry's two required fields; a count of zero is out of bounds.
 */
#include "game/modes/RewardModel.h"

#include "engine/assets/FieldTable.h"
#include "game/config/ConfigValues.h"

void DeclareFields(engine::FieldTable<RewardModel>& t) {
    t.Req("Count", &RewardModel::Count, engine::Above(0));
    t.Req("Type", &RewardModel::Type);
}
