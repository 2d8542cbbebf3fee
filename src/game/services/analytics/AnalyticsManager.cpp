/*
 * Collects player state for analytics reports and gates the adverts. The getters read the current
 * models through the global context on each call and flatten them to strings and nested maps. The
 * advert methods forward to the optional callbacks in Ads, after checking the settings where a
 * rule applies.
 */
#include "game/services/analytics/AnalyticsManager.h"

#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/ThrowObjectModel.h"
#include "game/config/EnumNames.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/PvPConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/FloatText.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

template <class Item>
outside::AnalyticsInnerMap RankAndLevel(const Item& item) {
    return {{"rank", std::string(EnumName(item.Rank))}, {"level", std::to_string(item.Level)}};
}

// A worn slot holds a piece or is empty.
const ArmorModel* Piece(const std::optional<ArmorModel>& piece) { return piece ? &*piece : nullptr; }

}  // namespace

// One entry per bought weapon, keyed by its name, with rank and level as text; empty slots and
// weapons not yet bought are left out.
outside::AnalyticsNestedMap AnalyticsManager::GetOpenedWeapons() const {
    outside::AnalyticsNestedMap weapons;
    for (const auto& [id, weapon] : _globalContext.InventoryManager->Model.Weapons)
        if (weapon && weapon->IsBought) weapons.emplace_back(std::string(EnumName(weapon->Name)), RankAndLevel(*weapon));
    return weapons;
}

outside::AnalyticsValue AnalyticsManager::GetWearedArmors() const {
    outside::AnalyticsNestedMap armors;
    const Player* player = _globalContext.PlayerManager->PlayerOne.get();
    if (player && player->Model && player->Model->WearedArmor) {
        for (const auto& [type, slot] : *player->Model->WearedArmor)
            if (const ArmorModel* piece = Piece(slot))
                armors.emplace_back(std::string(EnumName(piece->Name)), RankAndLevel(*piece));
    }
    // The value is either a map of worn pieces or the text "none", which also covers a missing
    // player, model or armor set.
    if (armors.empty()) return std::string("none");
    return armors;
}

// Gives the rating band as "low-high", for example "100-200" for a band from 100 to 200. The text
// is empty without a current league or when its range id is not found.
std::string AnalyticsManager::GetPVPLeagueRange() const {
    const PvPModel& pvp = _globalContext.PvPManager->Model;
    if (!pvp.CurrentLeague) return {};
    const LeagueRange* band = _globalContext.PvPConfig->GetLeagueRangeById(pvp.CurrentLeague->RangeId);
    return band ? FloatText(band->Rating.x) + "-" + FloatText(band->Rating.y) : std::string();
}

void AnalyticsManager::ShowBanner() {
    if (_globalContext.GlobalDataManager->SettingsModel.IsNoAdsAvailable) return;
    if (Ads.ShowBanner) Ads.ShowBanner();
}

// Unlike showing, hiding ignores the no-ads setting, so a banner already on screen can still be
// removed after that setting turns on.
void AnalyticsManager::HideBanner() {
    if (Ads.HideBanner) Ads.HideBanner();
}

void AnalyticsManager::ShowInterstellar() {
    TimeService* time = _globalContext.TimeService;
    if (!Ads.ShowInterstitial) return;
    SettingsDataModel& settings = _globalContext.GlobalDataManager->SettingsModel;
    // A games count of 2 is the first that lets an advert through.
    if (settings.IsNoAdsAvailable || settings.GamesCountPlayed() <= 1) return;
    // Absolute: a clock put back must not hold the adverts off until it catches up.
    if (std::abs(static_cast<long long>(time->TimeDifferenceFromNow(settings.LastInterstellar))) <
        GlobalConstants::INTERSTELLAR_ADS_TIME)
        return;
    // The time is stored by the callback, not at the request, so the interval restarts only once
    // the callback runs. It holds the settings by reference and the time service by pointer; both
    // must outlive the advert.
    Ads.ShowInterstitial([&settings, time] { settings.LastInterstellar = time->GetDateTimeNow(); });
}
