/*
 * Reads a parsed state dump into a BattleResult. ReadBattleResult picks the reader for the kind;
 * each reader returns false when its mode's section is absent, and otherwise fills in the outcome
 * and the first fighter's figures. Campaign takes those figures from its own section, while the
 * other modes share ReadFighter. The battle's length is added last, in the same way for all kinds.
 */
#include "driver/balance/BattleResult.h"

#include "engine/time/DateTime.h"

namespace driver {
namespace {

using nlohmann::json;

// Gives 0 when either time does not parse.
double SecondsOfBattle(const json& dump) {
    const auto start = engine::DateTime::ParseIso(dump["Scenes"].value("StartTime", std::string()));
    const auto now = engine::DateTime::ParseIso(dump["TimeService"].value("Now", std::string()));
    return start && now ? now->SecondsSince(*start) : 0.0;
}

// The first fighter's own numbers, from the battle section every mode shares.
void ReadFighter(const json& dump, BattleResult& r) {
    // A dump without this section is no failure: the fighter's figures just stay at zero.
    if (!dump.contains("Battle")) return;
    for (const json& f : dump["Battle"].value("Fighters", json::array())) {
        if (f.value("Source", std::string()) != "Player1") continue;
        r.throws = f.value("ThrowsCount", 0);
        r.hits = f.value("HitsCount", 0);
        const double full = f.value("FullHealth", 0.0);
        // Health below zero counts as none left, and a full health of 0 is never divided by: 30 of
        // 120 gives 0.25, -5 of 120 gives 0.
        r.healthLeft = full > 0 ? std::max(0.0, f.value("Health", 0.0)) / full : 0.0;
    }
}

bool ReadCampaign(const json& dump, BattleResult& r) {
    if (!dump.contains("CampaignBattle")) return false;
    const json& c = dump["CampaignBattle"];
    // The outcome comes from the dump's top-level state, not from the campaign section.
    const std::string state = dump.value("State", std::string());
    r.won = state == "CampaignBattleWin";
    // The last two states count as decided but not won, and any other state as undecided.
    r.decided = r.won || state == "CampaignBattleLose" || state == "BattleSafeScreen";
    r.stars = r.won ? c.value("RunStars", 0) : 0;
    r.kills = c.value("KilledEnemies", 0);
    // A Player that is null leaves the throws, hits and health at zero.
    const json& p = c["Player"];
    if (p.is_object()) {
        r.throws = p.value("ThrowsCount", 0);
        r.hits = p.value("HitsCount", 0);
        const double full = p.value("FullHealth", 0.0);
        r.healthLeft = full > 0 ? std::max(0.0, p.value("Health", 0.0)) / full : 0.0;
    }
    return true;
}

bool ReadInfinity(const json& dump, BattleResult& r) {
    if (!dump.contains("InfinityBattle")) return false;
    const json& i = dump["InfinityBattle"];
    // `won` stays false here, as an infinity run only ends.
    r.decided = i.value("IsGameEnded", false);
    r.kills = i.value("KilledEnemies", 0);
    r.band = i["Band"].is_object() ? i["Band"].value("Index", -1) : -1;
    ReadFighter(dump, r);
    return true;
}

bool ReadPvP(const json& dump, BattleResult& r) {
    if (!dump.contains("PvPBattle")) return false;
    const json& result = dump["PvPBattle"]["Result"];
    // An object as Result marks a decided duel. The check must come before IsWin is read, because
    // value() throws on anything but an object.
    r.decided = result.is_object();
    r.won = r.decided && result.value("IsWin", false);
    ReadFighter(dump, r);
    return true;
}

bool ReadTwoPlayers(const json& dump, BattleResult& r) {
    if (!dump.contains("TwoPlayersBattle")) return false;
    const json& winner = dump["TwoPlayersBattle"]["Winner"];
    r.decided = winner.is_string();
    // Any name other than Player1 counts as the second seat. Undecided battles keep -1 and so are
    // not won.
    if (r.decided) r.winnerSeat = winner.get<std::string>() == "Player1" ? 0 : 1;
    r.won = r.winnerSeat == 0;
    ReadFighter(dump, r);
    return true;
}

}  // namespace

std::optional<BattleResult> ReadBattleResult(BattleKind kind, const json& dump, std::string* why) {
    BattleResult r;
    bool read = false;
    try {
        switch (kind) {
            case BattleKind::Campaign: read = ReadCampaign(dump, r); break;
            case BattleKind::Infinity: read = ReadInfinity(dump, r); break;
            case BattleKind::PvP: read = ReadPvP(dump, r); break;
            case BattleKind::TwoPlayers: read = ReadTwoPlayers(dump, r); break;
        }
    } catch (const json::exception& e) {
        if (why) *why = e.what();
        return std::nullopt;
    }
    if (!read) {
        if (why) *why = std::string("the dump has no ") + KindName(kind) + " battle";
        return std::nullopt;
    }
    r.seconds = SecondsOfBattle(dump);
    return r;
}

}  // namespace driver
