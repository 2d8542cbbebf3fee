#pragma once
// The state dump's view of the campaign battle: the running (or last) battle's counts,
// the first fighter's throws and hits, the last payout, and the saved level records of
// the current world.
#include <nlohmann/json.hpp>

class GlobalContext;

namespace driver {

// null when no campaign battle has been played in this run.
nlohmann::ordered_json CampaignBattleDump(GlobalContext& context);

}  // namespace driver
