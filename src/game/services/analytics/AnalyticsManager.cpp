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

// A worn slot holds a piece, or (where slots can be emptied) maybe one.
const ArmorModel* Piece(const ArmorModel& piece) { return &piece; }
const ArmorModel* Piece(const std::optional<ArmorModel>& piece) { return piece ? &*piece : nullptr; }

}  // namespace

outside::AnalyticsNestedMap AnalyticsManager::GetOpenedWeapons() const {
    outside::AnalyticsNestedMap weapons;
    if (!_globalContext.InventoryManager) return weapons;
    for (const auto& [id, weapon] : _globalContext.InventoryManager->Model.Weapons)
        if (weapon && weapon->IsBought) weapons.emplace_back(std::string(EnumName(weapon->Name)), RankAndLevel(*weapon));
    return weapons;
}

outside::AnalyticsValue AnalyticsManager::GetWearedArmors() const {
    outside::AnalyticsNestedMap armors;
    const PlayerManager* players = _globalContext.PlayerManager;
    const Player* player = players ? players->PlayerOne.get() : nullptr;
    if (player && player->Model && player->Model->WearedArmor) {
        for (const auto& [type, slot] : *player->Model->WearedArmor)
            if (const ArmorModel* piece = Piece(slot))
                armors.emplace_back(std::string(EnumName(piece->Name)), RankAndLevel(*piece));
    }
    if (armors.empty()) return std::string("none");
    return armors;
}

std::string AnalyticsManager::GetPVPLeagueRange() const {
    const PvPManager* pvp = _globalContext.PvPManager;
    const PvPConfig* config = _globalContext.PvPConfig;
    if (!pvp || !config || !pvp->Model.CurrentLeague) return {};
    const LeagueRange* band = config->GetLeagueRangeById(pvp->Model.CurrentLeague->RangeId);
    return band ? FloatText(band->Rating.x) + "-" + FloatText(band->Rating.y) : std::string();
}

void AnalyticsManager::ShowBanner() {
    const GlobalDataManager* progress = _globalContext.GlobalDataManager;
    if (progress && progress->SettingsModel.IsNoAdsAvailable) return;
    if (Ads.ShowBanner) Ads.ShowBanner();
}

void AnalyticsManager::HideBanner() {
    if (Ads.HideBanner) Ads.HideBanner();
}

void AnalyticsManager::ShowInterstellar() {
    GlobalDataManager* progress = _globalContext.GlobalDataManager;
    TimeService* time = _globalContext.TimeService;
    if (!progress || !time || !Ads.ShowInterstitial) return;
    SettingsDataModel& settings = progress->SettingsModel;
    if (settings.IsNoAdsAvailable || settings.GamesCountPlayed() <= 1) return;
    // Absolute: a clock put back must not hold the adverts off until it catches up.
    if (std::abs(static_cast<long long>(time->TimeDifferenceFromNow(settings.LastInterstellar))) <
        GlobalConstants::INTERSTELLAR_ADS_TIME)
        return;
    Ads.ShowInterstitial([&settings, time] { settings.LastInterstellar = time->GetDateTimeNow(); });
}
