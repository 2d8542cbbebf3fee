/*
 * Reads the first player's spell state out of the context and returns it as JSON, changing
 * nothing. Slot facts come from the player's model, while the time scale comes from the platform
 * clock, which belongs to the whole game.
 */
#include "driver/SpellsDump.h"

#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "engine/time/FrameClock.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"

namespace driver {

nlohmann::ordered_json SpellsDump(GlobalContext& ctx) {
    const Player* player = ctx.PlayerManager->PlayerOne.get();
    // A returned nullptr becomes JSON null, which BuildStateDump takes as the sign to leave the
    // section out.
    if (!player || !player->Model || player->Model->Spells().empty()) return nullptr;
    const PlayerModel& p = *player->Model;
    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    for (const auto& [slot, info] : p.SpellInfos) {
        // A slot can have timers without a spell in it; its Spell is then null and the timers are
        // still written.
        const SpellModel* worn = p.SpellInSlot(slot);
        slots.push_back({{"Slot", slot},
                         {"Spell", worn ? nlohmann::ordered_json(EnumName(worn->Name)) : nullptr},
                         {"IsReady", info.IsReady},
                         {"IsActive", info.IsActive},
                         {"IsCooldown", info.IsCooldown},
                         {"ActiveTime", info.ActiveTime},
                         {"Cooldown", info.Cooldown}});
    }
    // Starts as an object so that no casts give {} and not null.
    nlohmann::ordered_json used = nlohmann::ordered_json::object();
    for (const auto& [name, casts] : p.SpellsUsedCount) used[std::string(EnumName(name))] = casts;
    return {{"Slots", slots},
            {"TimeScale", ctx.Platform->Clock->timeScale},
            {"IsMagicShieldActive", p.IsMagicShieldActive},
            {"TotemSpellMultiplier", p.TotemSpellMultiplier},
            {"StrongManSpellMultiplier", p.StrongManSpellMultiplier},
            {"BerserkSpellMultiplier", p.BerserkSpellMultiplier},
            {"BerserkSpellDebuff", p.BerserkSpellDebuff},
            {"SpellsUsedCount", used}};
}

}  // namespace driver
