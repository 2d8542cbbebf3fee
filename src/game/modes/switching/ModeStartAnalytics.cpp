/*
 * Turns one set of battle facts into the parameter lists of the two start events. The facts may be
 * filled in for every mode, so the choice of what applies to the current mode is made here.
 */
#include "game/modes/switching/ModeStartAnalytics.h"

#include <string>

namespace {
// Every mode but the campaign reports itself as its one level.
constexpr int kSingleLevelNumber = 1;
}  // namespace

AnalyticsParams MatchStartedParameters(const ModeStartFacts& facts) {
    AnalyticsParams p;
    p.emplace_back("mode", std::string(ModeName(facts.GameMode)));
    if (facts.GameMode == Mode::Campaign) {
        p.emplace_back("worldId", facts.WorldId);
        p.emplace_back("levelId", facts.LevelId);
    } else if (facts.GameMode == Mode::PvP) {
        p.emplace_back("rating", facts.Rating);
    }
    // Two players share one device: their gear says nothing about the player.
    if (facts.GameMode != Mode::TwoPlayers) {
        p.emplace_back("openedWeapons", facts.OpenedWeapons);
        p.emplace_back("armors", facts.Armors);
    }
    return p;
}

// Campaign level 7 reports 7 and "Level 7"; an infinity run reports 1 and "Level 1" even if
// LevelId still holds 7.
AnalyticsParams LevelStartParameters(const ModeStartFacts& facts) {
    const bool campaign = facts.GameMode == Mode::Campaign;
    const int level = campaign ? facts.LevelId : kSingleLevelNumber;
    AnalyticsParams p;
    p.emplace_back("level_number", level);
    p.emplace_back("level_name", "Level " + std::to_string(level));
    p.emplace_back("level_count", facts.StartCount);
    p.emplace_back("game_mode", std::string(ModeName(facts.GameMode)));
    p.emplace_back("level_diff", std::string("default"));
    p.emplace_back("level_random", std::string("0"));
    // The campaign test is needed because IsBossLevel may describe the last chosen campaign level
    // while another mode starts.
    p.emplace_back("level_type", std::string(campaign && facts.IsBossLevel ? "boss" : "normal"));
    return p;
}
