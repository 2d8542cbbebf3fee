/*
 * Ties each tuning value of the player's fighter to the data key of the same name and sets the
 * limits a value must meet: ForceMin may be 0 but not negative, while
 * FORCE_ACCELERATION_MULTIPLIER must be above 0 and the nickname not empty.
 */
#include "game/combat/PlayerConfig.h"

#include "engine/assets/FieldTable.h"
#include "game/config/ConfigValues.h"

void DeclareFields(engine::FieldTable<PlayerConfig>& t) {
    using C = PlayerConfig;
    t.Req("DefaultPlayerHealth", &C::DefaultPlayerHealth);
    t.Req("DefaultPlayerHealthRegen", &C::DefaultPlayerHealthRegen);
    t.Req("DefaultPlayerArmor", &C::DefaultPlayerArmor);
    t.Req("ForceMax", &C::ForceMax);
    t.Req("ForceMin", &C::ForceMin, engine::AtLeast(0));
    t.Req("AngleMax", &C::AngleMax);
    t.Req("AngleMin", &C::AngleMin);
    t.Req("FORCE_ACCELERATION_MULTIPLIER", &C::FORCE_ACCELERATION_MULTIPLIER, engine::Above(0));
    t.Req("DefaultPlayerNickname", &C::DefaultPlayerNickname, engine::NonEmpty());
    t.Req("PlayerTemplate", &C::PlayerTemplate, engine::TemplateName());
    t.Req("EXP_LEVEL_MODIFIER", &C::EXP_LEVEL_MODIFIER);
    t.Req("EXP_START_VALUE", &C::EXP_START_VALUE);
}
