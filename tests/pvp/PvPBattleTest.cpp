// A PvP duel on the real start-up: rounds with the countdown, three lives a side,
// the result moving the rating and paying the league's rewards, the two reports,
// the save, giving up and quitting as defeats.
#include "../modes/ModesWorld.h"
#include "../support/AnalyticsParamsReading.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/core/GlobalConstants.h"
#include "game/core/startup/Main.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyModel.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/pvp/PvPModeGameController.h"
#include "game/modes/pvp/PvPModeGameModel.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveKeys.h"
#include "game/services/LM.h"
#include "game/ui/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using namespace modes_test;
using test_support::As;
using test_support::Keys;
using test_support::ValueAt;
using outside::AnalyticsNestedMap;
using outside::AnalyticsParams;
using outside::AnalyticsValue;

namespace {

// Saved() reads through this variant, so the checks look at the protected entries.
constexpr auto kProtected = engine::PrefVariant::Protected;
// The countdown (4.7 s) and a frame to spare.
constexpr double kCountdown = 4.75;

int Int(const AnalyticsParams& p, const std::string& key) { return As<int>(p, key); }
std::string Text(const AnalyticsParams& p, const std::string& key) { return As<std::string>(p, key); }

// Drives whole duels through the game's own managers. The accessors look their object up on each
// call, so they follow changes such as the opponent being released when the mode is left.
class PvPBattle : public ::testing::Test {
protected:
    void SetUp() override {
        world.Start();
        // The guard has to pass before a mode can be entered. The series test below repeats this
        // step between two duels.
        world.PastGuard();
    }

    // The ASSERT lines end only this helper when they fail, as GoogleTest does for helper
    // functions, and the test body then continues.
    void EnterDuel() {
        world.Scenes().ActivateGameMode(Mode::PvP);
        ASSERT_EQ(world.Ctx().StateMachine->CurrentState, State::PvPBattle);
        ASSERT_NE(Duel().PVPEnemy, nullptr);
    }
    PvPModeGameModel& Duel() { return *world.Ctx().GameplayManager->PvPModel; }
    PvPModeGameController& Rules() { return *world.Ctx().GameplayManager->PvPController; }
    PvPModel& Standing() { return world.Ctx().PvPManager->Model; }
    // Valid only while a duel is entered: PVPEnemy is null once the mode has been left.
    EnemyModel& Opponent() { return *Duel().PVPEnemy->Model; }
    Player& One() { return *world.Ctx().PlayerManager->PlayerOne; }
    State UiState() { return world.Ctx().StateMachine->CurrentState; }
    bool EnemiesActive() { return world.Ctx().EnemyManager->Model->IsActive; }
    // Built from the game's own word list, so the expected title does not depend on the language
    // in use.
    std::string RoundTitle(int round) { return world.Ctx().LM->Word(508) + " " + std::to_string(round); }
    // The fallback of -1 keeps a key that was never written apart from a stored 0. The check for 0
    // saved defeats below depends on that.
    int Saved(const std::string& key) { return world.game.Prefs().GetInt(key, -1, kProtected); }
    // The player falls as a throw would fell it: through the battle dispatch.
    void PlayerFalls() { world.Ctx().GameplayManager->DestroyPlayer(One(), nullptr, false); }
    // Gives the parameters of the newest event with this name. With none recorded it throws, so
    // the test fails with the event's name instead of reading the back of an empty list.
    const AnalyticsParams& Last(const std::string& name) {
        const auto events = world.analytics.Named(name);
        if (events.empty()) throw std::runtime_error("no " + name);
        return events.back()->params;
    }

    ModesWorld world;
};

TEST_F(PvPBattle, ARoundStartsWithTheCountdownAndTheFightAfterIt) {
    EnterDuel();
    EXPECT_EQ(Duel().PlayerLivesCount(), 3);
    EXPECT_EQ(Duel().EnemyLivesCount(), 3);
    EXPECT_FALSE(Duel().BattleStarted());
    EXPECT_FALSE(EnemiesActive()) << "the opponent waits for the countdown";
    EXPECT_EQ(Duel().StartTimerText(), RoundTitle(1));
    EXPECT_FLOAT_EQ(Duel().StartTimerScale(), 2.0f);
    // The title holds for 1.2 s, so 1.5 s is 0.3 s into the first number.
    world.Wait(1.5);
    EXPECT_EQ(Duel().StartTimerText(), "3");
    // Waits only for the remainder, 3.25 s, which makes 4.75 s since entry and just passes the end
    // at 4.7 s.
    world.Wait(kCountdown - 1.5);
    EXPECT_TRUE(Duel().BattleStarted());
    EXPECT_TRUE(EnemiesActive());
    EXPECT_EQ(Duel().StartTimerText(), "");
}

TEST_F(PvPBattle, ThreeWonRoundsWinTheDuelAndMoveTheRatingByTheRule) {
    EnterDuel();
    // Rewards are checked as a difference from this amount, so the starting gold does not matter.
    const int gold = world.Ctx().GlobalDataManager->Model.Gold();
    ASSERT_EQ(Standing().Rating, 500);
    // Starts with the count at entry and gains one entry a round, hence four values for three
    // rounds.
    std::vector<int> lives{Duel().EnemyLivesCount()};
    for (int round = 1; round <= 3; ++round) {
        // Each round has a countdown of its own, so the wait belongs inside the loop.
        world.Wait(kCountdown);
        ASSERT_TRUE(Duel().BattleStarted()) << "round " << round;
        // The wound is reported by hand in place of a real hit. Emptying the health first gives
        // the later check for full health something to prove, since an untouched opponent would
        // pass it anyway.
        Opponent().SetHealth(0.0f);
        Rules().EnemyIsMortallyWounded();
        lives.push_back(Duel().EnemyLivesCount());
        // The third win ends the duel, so there is no next title, countdown or refilled opponent
        // to look for.
        if (round < 3) {
            EXPECT_EQ(Duel().RoundsEnded, round);
            EXPECT_EQ(Duel().StartTimerText(), RoundTitle(round + 1));
            EXPECT_FALSE(Duel().BattleStarted());
            EXPECT_FLOAT_EQ(Opponent().Health(), Opponent().FullHealth()) << "the opponent stands again";
        }
    }
    EXPECT_EQ(lives, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_TRUE(Duel().BattleEnded);
    EXPECT_EQ(UiState(), State::PvPBattleEnd);
    // 20000 / 500 up; league 0 pays 80 gold and 5 honour.
    EXPECT_EQ(Standing().Rating, 540);
    EXPECT_EQ(Standing().PvPWins, 1);
    EXPECT_EQ(world.Ctx().GlobalDataManager->Model.Gold(), gold + 80);
    ASSERT_TRUE(Rules().Result().has_value());
    EXPECT_TRUE(Rules().Result()->IsWin);
    // The result keeps both ratings, because the standing itself holds only the new one by now.
    EXPECT_EQ(Rules().Result()->RatingBefore, 500);
    EXPECT_EQ(Rules().Result()->RatingAfter, 540);
    EXPECT_EQ(Saved(SaveKeys::PlayerPvPRating), 540) << "kept at once";
    EXPECT_EQ(Saved(SaveKeys::PlayerPvPWins), 1);
    EXPECT_EQ(Saved(GlobalConstants::GOLD_SAVE_KEY), gold + 80) << "the rewards are kept with the rating";

    const AnalyticsParams& end = Last("pvp_battle_end");
    // The keys are compared as a list, so their order in the report is fixed along with their
    // names.
    EXPECT_EQ(Keys(end), (std::vector<std::string>{"new_rating", "old_rating", "status", "armors", "weapons", "league",
                                                    "pvp_matches_played"}));
    EXPECT_EQ(Int(end, "new_rating"), 540);
    EXPECT_EQ(Int(end, "old_rating"), 500);
    EXPECT_EQ(Text(end, "status"), "win");
    // Either form is accepted for the armour, a text or a nested map, while the weapons must be a
    // nested map.
    EXPECT_TRUE(std::holds_alternative<std::string>(ValueAt(end, "armors")) ||
                std::holds_alternative<AnalyticsNestedMap>(ValueAt(end, "armors")));
    EXPECT_TRUE(std::holds_alternative<AnalyticsNestedMap>(ValueAt(end, "weapons")));
    // Both 500 and 540 lie in this band, so the name is the same whether it is read before or
    // after the rating moves.
    EXPECT_EQ(Text(end, "league"), "0-600");
    EXPECT_EQ(Int(end, "pvp_matches_played"), 1);

    const AnalyticsParams& finish = Last("levelfinish");
    EXPECT_EQ(Keys(finish), (std::vector<std::string>{"level_number", "level_name", "level_count", "game_mode",
                                                       "level_diff", "level_random", "level_type", "result", "time",
                                                       "progress"}));
    EXPECT_EQ(Text(finish, "level_number"), "1") << "a text, unlike the campaign's number";
    EXPECT_EQ(Text(finish, "level_name"), "Level 1");
    EXPECT_EQ(Int(finish, "level_count"), 1);
    EXPECT_EQ(Text(finish, "game_mode"), "PvP");
    EXPECT_EQ(Text(finish, "level_diff"), "default");
    EXPECT_EQ(Text(finish, "level_random"), "0");
    EXPECT_EQ(Text(finish, "level_type"), "normal");
    EXPECT_EQ(Text(finish, "result"), "win");
    // Each round is won as soon as its countdown is over, so the duel lasts about 3 x 4.75 = 14.25
    // s.
    EXPECT_NEAR(As<double>(finish, "time"), 3 * kCountdown, 0.5);
    EXPECT_EQ(Text(finish, "progress"), "100%");
}

TEST_F(PvPBattle, ThreeLostRoundsLoseTheDuelWithTheLastLifeStillShown) {
    EnterDuel();
    const int gold = world.Ctx().GlobalDataManager->Model.Gold();
    std::vector<int> lives{Duel().PlayerLivesCount()};
    for (int round = 1; round <= 3; ++round) {
        world.Wait(kCountdown);
        // Goes through the battle dispatch and not straight to the duel's controller, so the route
        // from a fallen player to a lost round is covered too.
        PlayerFalls();
        lives.push_back(Duel().PlayerLivesCount());
        if (round < 3) EXPECT_FALSE(One().View->IsFallen()) << "round " << round << ": the fighter stands again";
    }
    // The last fall ends the duel without lowering the count, which therefore stays at 1. The
    // opponent's count does go down to 0 in a won duel.
    EXPECT_EQ(lives, (std::vector<int>{3, 2, 1, 1}));
    EXPECT_TRUE(Duel().BattleEnded);
    EXPECT_EQ(UiState(), State::PvPBattleEnd);
    // 500 - truncate(0.5 x 40); a lost duel in league 0 pays 20 gold.
    EXPECT_EQ(Standing().Rating, 480);
    EXPECT_EQ(Standing().PvPDefeats, 1);
    EXPECT_EQ(world.Ctx().GlobalDataManager->Model.Gold(), gold + 20);
    EXPECT_EQ(Saved(SaveKeys::PlayerPvPDefeats), 1);
    EXPECT_EQ(Text(Last("pvp_battle_end"), "status"), "defeat");
    EXPECT_EQ(Int(Last("pvp_battle_end"), "pvp_matches_played"), 1);
    EXPECT_EQ(Text(Last("levelfinish"), "result"), "lose");
}

TEST_F(PvPBattle, PauseStopsNeitherTheGameTimeNorTheCountdown) {
    EnterDuel();
    world.Ctx().StateMachine->SetState(State::BattlePause);
    EXPECT_DOUBLE_EQ(world.clock.timeScale, 1.0) << "the opponent does not wait for a paused player";
    // Even a stopped game clock leaves the wall-clock countdown running.
    world.clock.timeScale = 0.0;
    // Wait still moves wall-clock time here, although a time scale of 0 keeps game time still.
    world.Wait(kCountdown);
    EXPECT_TRUE(Duel().BattleStarted());
}

TEST_F(PvPBattle, GivingUpIsADefeatByLeavingAndStopsTheCountdown) {
    EnterDuel();
    world.Wait(1.0);
    // Giving up shows as "leave" in the duel's report, but the level report still says "lose" and
    // the standing still counts a defeat.
    world.Ctx().GameplayManager->TryEndBattle(true, false);
    EXPECT_TRUE(Duel().BattleEnded);
    EXPECT_EQ(Standing().PvPDefeats, 1);
    EXPECT_EQ(Text(Last("pvp_battle_end"), "status"), "leave");
    EXPECT_EQ(Text(Last("levelfinish"), "result"), "lose");
    // With the 1 s already waited this makes 5.75 s, well past 4.7 s, so a countdown left running
    // would have started the fight by now.
    world.Wait(kCountdown);
    EXPECT_FALSE(Duel().BattleStarted()) << "the countdown of a duel given up never starts its fight";
    EXPECT_FALSE(EnemiesActive());
}

TEST_F(PvPBattle, AWoundAfterTheEndChangesNothing) {
    EnterDuel();
    // No waiting in between: a wound counts during the countdown as well, so three calls in a row
    // win the duel at once.
    for (int i = 0; i < 3; ++i) Rules().EnemyIsMortallyWounded();
    ASSERT_TRUE(Duel().BattleEnded);
    // The number of reports is kept, because a second report could carry the same values and go
    // unnoticed if only the last one were read.
    const size_t reports = world.analytics.Named("pvp_battle_end").size();
    // All three ways to finish a round or duel are tried after the end: another wound, the
    // player's fall and a direct defeat. Lives, standing and reports must stay as the win left
    // them.
    Rules().EnemyIsMortallyWounded();
    PlayerFalls();
    Rules().Defeat(false);
    EXPECT_EQ(Duel().EnemyLivesCount(), 0);
    EXPECT_EQ(Duel().PlayerLivesCount(), 3);
    EXPECT_EQ(Standing().PvPWins, 1);
    EXPECT_EQ(Standing().PvPDefeats, 0);
    EXPECT_EQ(world.analytics.Named("pvp_battle_end").size(), reports);
}

TEST_F(PvPBattle, QuittingMidDuelRecordsADefeatAndSavesIt) {
    EnterDuel();
    // Passes the countdown, so the quit comes while the fight is running.
    world.Wait(kCountdown);
    world.game.main->OnApplicationQuit();
    EXPECT_EQ(Saved(SaveKeys::PlayerPvPDefeats), 1);
    // The same 20 points as an ordinary loss from 500, and already in the store when the quit
    // handler returns.
    EXPECT_EQ(Saved(SaveKeys::PlayerPvPRating), 480);
    EXPECT_EQ(Text(Last("pvp_battle_end"), "status"), "defeat") << "a quit is no give-up";
}

TEST_F(PvPBattle, QuittingOnTheEndPanelDoesNotLoseTheDuelAgain) {
    EnterDuel();
    for (int i = 0; i < 3; ++i) Rules().EnemyIsMortallyWounded();
    ASSERT_EQ(UiState(), State::PvPBattleEnd);
    // The mode alone therefore cannot tell a running duel from a finished one. The quit handler
    // has to respect the ended battle, or this win would be followed by a defeat.
    ASSERT_EQ(world.Scenes().CurrentMode, Mode::PvP) << "the mode stays PvP on the end panel";
    world.game.main->OnApplicationQuit();
    EXPECT_EQ(Saved(SaveKeys::PlayerPvPWins), 1);
    // A stored 0 and not the fallback of -1, so the defeats were written with the win.
    EXPECT_EQ(Saved(SaveKeys::PlayerPvPDefeats), 0);
    EXPECT_EQ(Saved(SaveKeys::PlayerPvPRating), 540);
}

TEST_F(PvPBattle, LeavingTheModeMidCountdownLetsGoOfTheOpponent) {
    EnterDuel();
    world.Wait(1.0);
    world.Scenes().ActivateGameMode(Mode::MainMenu);
    EXPECT_EQ(UiState(), State::PvPMenu) << "back from a duel lands in the PvP menu";
    EXPECT_EQ(Duel().PVPEnemy, nullptr);
    // The duel's model outlives the mode, so it can still be asked whether an abandoned countdown
    // went on to start a fight.
    world.Wait(kCountdown);
    EXPECT_FALSE(Duel().BattleStarted());
}

TEST_F(PvPBattle, ASeriesOfWinsCrossesABandAndMakesANewLeague) {
    // 500 -> 540 -> 577 -> 611: the third win leaves league 0 (0 to 600).
    const std::vector<int> ratings{540, 577, 611};
    for (size_t duel = 0; duel < ratings.size(); ++duel) {
        SCOPED_TRACE("duel " + std::to_string(duel + 1));
        EnterDuel();
        for (int i = 0; i < 3; ++i) Rules().EnemyIsMortallyWounded();
        EXPECT_EQ(Standing().Rating, ratings[duel]);
        ASSERT_TRUE(Standing().CurrentLeague.has_value());
        // The band after each duel: 540 and 577 are still in band 0, and 611 is in band 1.
        const int band = duel < 2 ? 0 : 1;
        EXPECT_EQ(Standing().CurrentLeague->RangeId, band);
        for (const PVPPlayersData& p : Standing().CurrentLeague->LeaguePlayers) {
            if (p.IsPlayer) {
                // The player's row must follow within an unchanged league as well as in a new one.
                EXPECT_EQ(p.Rating, ratings[duel]);
                continue;
            }
            // Computer ratings lie strictly inside the band, 1 to 599 in band 0 and 601 to 799 in
            // band 1.
            EXPECT_GE(p.Rating, band == 0 ? 1 : 601) << p.Name;
            EXPECT_LT(p.Rating, band == 0 ? 600 : 800) << p.Name;
        }
        // Entering the next duel needs the mode to be left first and the guard to pass again.
        world.Scenes().ActivateGameMode(Mode::MainMenu);
        world.PastGuard();
    }
    EXPECT_EQ(Saved(SaveKeys::PvPLeagueRangeId), 1) << "the new league is the one saved";
}

}  // namespace
