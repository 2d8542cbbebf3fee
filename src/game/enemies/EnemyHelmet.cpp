/*
 * Looks a piece up in the armour catalogue and fills a new helmet from its base stats; a null
 * catalogue ends like a missing piece.
 */
#include "game/enemies/EnemyHelmet.h"

#include "engine/log/Log.h"
#include "game/config/EnumNames.h"
#include "game/economy/ArmorConfig.h"

#include <string>

std::optional<Helmet> MakeEnemyHelmet(const ArmorConfig* armorConfig, ArmorName name) {
    const ArmorData* piece = armorConfig ? armorConfig->FindArmor(name) : nullptr;
    if (!piece) {
        engine::Log::Error("No helmet \"" + std::string(EnumName(name)) + "\" in the armour catalogue");
        return std::nullopt;
    }
    Helmet helmet;
    helmet.Data = *piece;
    // Current and full durability start equal, so the helmet begins undamaged.
    helmet.SetHealth(piece->Health.BaseStat);
    helmet.SetFullHealth(piece->Health.BaseStat);
    helmet.SetArmor(piece->Armor.BaseStat);
    return helmet;
}
