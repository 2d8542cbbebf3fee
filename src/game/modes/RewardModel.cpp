/*
 * Fills one reward line, its amount and kind, from JSON.
 */
#include "game/modes/RewardModel.h"

#include "game/config/JsonRecord.h"

void ReadRecord(JsonRecord& r, RewardModel& out) {
    r.Req("Count", out.Count);
    r.Req("Type", out.Type);
}
