/*
 * Fills a PlayerConfig from a JSON record, one Req call per field. Each key is spelled exactly
 * like its field, so renaming a key here has to be matched in the data that is loaded.
 */
#include "game/combat/PlayerConfig.h"

#include "game/config/JsonRecord.h"

void PlayerConfig::Read(JsonRecord& root) {
    root.Req("DefaultPlayerHealth", DefaultPlayerHealth);
    root.Req("DefaultPlayerHealthRegen", DefaultPlayerHealthRegen);
    root.Req("DefaultPlayerArmor", DefaultPlayerArmor);
    root.Req("ForceMax", ForceMax);
    root.Req("ForceMin", ForceMin);
    root.Req("AngleMax", AngleMax);
    root.Req("AngleMin", AngleMin);
    root.Req("FORCE_ACCELERATION_MULTIPLIER", FORCE_ACCELERATION_MULTIPLIER);
    root.Req("DefaultPlayerNickname", DefaultPlayerNickname);
    root.Req("PlayerTemplate", PlayerTemplate);
    root.Req("EXP_LEVEL_MODIFIER", EXP_LEVEL_MODIFIER);
    root.Req("EXP_START_VALUE", EXP_START_VALUE);
}
