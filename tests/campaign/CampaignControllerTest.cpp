// The campaign battle's rules on the started game (ProgressWorld: a real preference
// store, a known catalogue) around one CampaignModeGameController with its own first
// player and hit resolution.
#include "BattleModeWorld.h"

#include "game/combat/hits/ActiveThrowObjectsController.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/queue/ThrowObjectsManager.h"
#include "game/core/TimeService.h"
#include "game/economy/chests/ChestsModel.h"
#include "game/economy/inventory/InventoryModel.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/EnemyManager.h"
#include "game/modes/campaign/CampaignModeGameController.h"
#include "game/modes/campaign/CampaignModeGameModel.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/services/IAnalytics.h"
#include "game/ui/StateMachine.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using progress_test::CapturedEvent;
using progress_test::ProgressWorld;

// The cases place the jewel balance around this price: 34 leaves 4 after a continue, 29 is one
// short, and exactly 30 shows that a video continue takes nothing.
constexpr int kJewelCost = 30;

// World 0: level 0 of three enemies (thresholds 0 / 40 / 70, like the shipped first
// level), level 1 of ten enemies, level 2 a boss of three enemies with chests.
void TuneCampaign(CampaignConfig& config) {
    // On the ten-enemy level one kill is 10% of progress, so 5 kills sit exactly on this bound and
    // 6 are the first count past it.
    config.CAMPAIGN_SAFE_SCREEN_PERCENT = 50;
    auto& world = config.CampaignWorlds[0];
    for (size_t i = 0; i < world.CampaignGameLevels.size(); ++i) {
        GameLevelModel& l = world.CampaignGameLevels[i];
        l.EnemiesList.assign(i == 1 ? 10 : 3, EnemyName::Thrower);
        l.MaxEnemyCountAtScene = 2;
        // Each pair is gold first, then experience, so a win with two stars pays 20 + 30 gold and
        // 30 + 40 experience.
        l.StarRewards = {{20, 30}, {30, 40}, {50, 60}};
        l.Rewards = {{50, RewardType::Gold}, {5, RewardType::Jewels}};
        // With a threshold of 0 even a win without a hit earns one star. Of three throws, two hits
        // give 66.7%, which lies between 40 and 70 and earns two.
        l.CAMPAIGN_ONE_STAR_ACCURACY_PERCENT = 0;
        l.CAMPAIGN_TWO_STAR_ACCURACY_PERCENT = 40;
        l.CAMPAIGN_THREE_STAR_ACCURACY_PERCENT = 70;
    }
    world.Levels[2].Type = CampaignType::Boss;
    // Replaces the gold and jewels that the loop gave this level too. The boss level therefore
    // pays no jewels at all, and its gold comes only from the stars and the base gold.
    world.CampaignGameLevels[2].Rewards = {{7, RewardType::Honor}, {1, RewardType::GoldChest}};
    config.Load();
}

// Holds the started game and at most one battle in it. A test starts a battle by level index,
// raises the kill events by hand and sets the throw counters directly, so no weapon has to fly. It
// then calls the controller and reads the outcome from the battle model, the state machine, the
// saved progress and the captured analytics events.
class CampaignBattle : public ::testing::Test {
protected:
    // The levels and the continue price are set before Start, so the game comes up with them
    // already in place. Install comes last because it needs the started context.
    CampaignBattle() : world("campaign") {
        TuneCampaign(*world.catalogue.CampaignConfig);
        infinity.INFINITY_MODE_SAVE_SCREEN_JEWELS_COST = kJewelCost;
        world.Start();
        Install();
    }

    // The body of a destructor runs before the members are destroyed, so the battle is disposed
    // while the world it was built on still exists.
    ~CampaignBattle() override { EndBattle(); }

    // Runs again after each restart, so the tests go on with the scenes manager of the running
    // context and not with a pointer taken before the stop.
    void Install() {
        scenes = world.Ctx().ScenesManager;
    }

    // What the mode switch does before the controller: fighter, roster, the level's
    // played count, the start time; then the controller as GameplayManager makes it.
    void StartBattle(int levelId) {
        // Lets a test start battle after battle without cleaning up: the former controller stops
        // listening before a new player and model replace the ones it worked on.
        EndBattle();
        GlobalContext& ctx = world.Ctx();
        const GameLevelModel& level = *ctx.CampaignConfig->GetGameLevel(0, levelId);
        scenes->SetCampaignLevel(level, levelId);
        // The battle time in the finish report is measured from here, so it has to be set before
        // the frames that a test wants counted.
        scenes->StartTime = ctx.TimeService->GetDateTimeNow();
        world.Settings().SetCampaignStartCount(world.Settings().CampaignStartCount() + 1);
        // This count comes back as "level_count" in the finish report: two starts of level 0
        // report 2. The level index is used directly as the position in the list.
        world.Progress().CurrentLevels()[static_cast<size_t>(levelId)].LevelPlayedCount += 1;
        ctx.EnemyManager->LoadLevel(level);
        player = battle.MakePlayer();
        ctx.StateMachine->SetState(State::CampaignBattle);
        // The controller takes the player and the model by reference, so both are made before it,
        // and EndBattle drops them after it.
        model = std::make_unique<CampaignModeGameModel>(level, levelId);
        controller = std::make_unique<CampaignModeGameController>(ctx, *player, *model);
        controller->Activate();
        // Forgets what was reported while starting. The event lists and counts in the tests then
        // cover only what happened after the start of the latest battle.
        world.analytics.events.clear();
    }

    // Quits without a save (as far as the store can tell) and starts again.
    void Reopen() {
        // The battle was built on the running context, so it goes before the world stops. A test
        // has to start a new battle before it uses the player, the model or the controller again.
        EndBattle();
        world.Stop();
        world.Start();
        Install();
    }

    // Dispose comes first, then the controller goes before the model and the player it refers to.
    // With no battle running the check skips Dispose and the resets do nothing, so the
    // constructor's state and a second call are both fine.
    void EndBattle() {
        if (controller) controller->Dispose();
        controller.reset();
        model.reset();
        player.reset();
    }

    // The cast is unchecked: it relies on MakePlayer giving the player an
    // ActiveThrowObjectsController. It also needs a running battle, since the player is null
    // outside one.
    ActiveThrowObjectsController& Hits() {
        return *static_cast<ActiveThrowObjectsController*>(player->ThrowObjectsManager->ActiveController.get());
    }
    // Raises only the event, with no enemy involved. The count is therefore free to go past the
    // level's enemies, and it leaves the throw and hit counters alone.
    void Kill(int count) {
        for (int i = 0; i < count; ++i) Hits().OnEnemyKilled.Raise();
    }
    // These counters are the source of the accuracy, which is worked out when the last kill lands.
    // They have to be set before that kill.
    void SetThrows(int throws, int hits) {
        player->Model->ThrowsCount = throws;
        player->Model->HitsCount = hits;
    }
    // Wins the running battle with that accuracy.
    void Win(int throws, int hits) {
        SetThrows(throws, hits);
        // Raises as many kills as the level has enemies, so the last one ends the battle if none
        // were raised before. With earlier kills the win would come sooner and the rest would land
        // after the end.
        Kill(model->EnemiesCount());
    }
    State Now() { return world.Ctx().StateMachine->CurrentState; }
    // Looks the record up on each call, so after Reopen it reads what was loaded from the store
    // and not an element of the old list.
    const CampaignLevel& Record(int levelId) { return world.Progress().CurrentLevels()[static_cast<size_t>(levelId)]; }
    const AnalyticsParams& Params(const std::string& name) { return world.analytics.ParamsOf(name); }
    // T has to be the exact type stored under the key, because std::get throws on another one. A
    // missing key throws as well, so a wrong name fails the test instead of comparing a default.
    // The reference points into the captured event and lasts only as long as that event is kept.
    template <class T>
    const T& Value(const std::string& event, const std::string& key) {
        for (const auto& [k, v] : Params(event))
            if (k == key) return std::get<T>(v);
        throw std::runtime_error("no key " + key + " in " + event);
    }
    std::vector<std::string> EventNames() const { return world.analytics.Names(); }

    // The declaration order matters: battle is built from world, and infinity is a reference into
    // battle. Members are destroyed in reverse, so the world outlives all the others.
    ProgressWorld world;
    progress_test::BattleModeWorld battle{world};
    InfinityModeConfig& infinity = battle.infinity;
    ScenesManager* scenes = nullptr;
    std::unique_ptr<Player> player;
    std::unique_ptr<CampaignModeGameModel> model;
    std::unique_ptr<CampaignModeGameController> controller;
};

// One event stands for one enemy, spawned or killed. Level 0 has three enemies, so two kills must
// leave the battle running and the third must end it.
TEST_F(CampaignBattle, KillsAndSpawnsAreCountedFromTheirEventsAndTheLastKillWins) {
    StartBattle(0);
    int raised = 0;
    // Counts the model's own notification, which has to come once for each kill, the last one
    // included.
    model->OnKillsCountChanged.Add([&] { ++raised; });
    EnemiesController& spawner = *world.Ctx().EnemyManager->Controller;
    spawner.OnEnemySpawned.Raise();
    spawner.OnEnemySpawned.Raise();
    EXPECT_EQ(model->SpawnedEnemies, 2);
    // The spawner reads this battle's count through its hook, and a restore gives back.
    EXPECT_EQ(world.Ctx().EnemyManager->Queries.CampaignSpawned(), 2);
    world.Ctx().EnemyManager->Queries.LowerCampaignSpawned();
    EXPECT_EQ(model->SpawnedEnemies, 1);

    SetThrows(3, 3);
    Kill(2);
    EXPECT_EQ(model->KilledEnemies(), 2);
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(model->IsGameEnded);
    EXPECT_EQ(Now(), State::CampaignBattle);
    Kill(1);
    EXPECT_EQ(raised, 3);
    EXPECT_TRUE(model->IsGameEnded);
    EXPECT_EQ(Now(), State::CampaignBattleWin);
    // Read after the win has paid, so the comparison below shows only what the extra kill adds.
    const int gold = world.Progress().Gold();
    Kill(1);  // a kill after the end counts but wins nothing more
    EXPECT_EQ(model->KilledEnemies(), 4);
    EXPECT_EQ(world.Progress().Gold(), gold);
    EXPECT_EQ(world.analytics.Count("campaign_level_win"), 1);
}

// Dispose has to detach the controller from the kill and spawn events. The spawner's hooks stay in
// place longer than the controller, so once it is gone the query must answer 0 and the lowering
// must do nothing.
TEST_F(CampaignBattle, DisposeStopsCountingAndDroppingTheControllerLeavesTheHooksHarmless) {
    StartBattle(0);
    controller->Dispose();
    Kill(1);
    world.Ctx().EnemyManager->Controller->OnEnemySpawned.Raise();
    EXPECT_EQ(model->KilledEnemies(), 0);
    EXPECT_EQ(model->SpawnedEnemies, 0);
    // Drops the controller alone. The model stays alive so that the last check can still read its
    // spawn count.
    controller.reset();
    EXPECT_EQ(world.Ctx().EnemyManager->Queries.CampaignSpawned(), 0);
    world.Ctx().EnemyManager->Queries.LowerCampaignSpawned();
    EXPECT_EQ(model->SpawnedEnemies, 0);
}

// One win after another on the same level: what each pays and what stays saved.
struct ReplayStep {
    int throws;
    int hits;
    int savedStars;
    int gold;  // added by this win
    int exp;
    int jewels;
};

// The steps share one saved record, so their order matters: each win is paid against the stars and
// the reward flag left by those before it. Every amount is checked twice, as a change of the
// progress and in the controller's own summary of the win.
TEST_F(CampaignBattle, RewardsOverReplaysPayEachStarAndTheLevelRewardOnce) {
    const std::vector<ReplayStep> steps{
        // First win, 2 of 3 hits = 66.7%: stars 1 and 2 (gold 20 + 30, exp 30 + 40),
        // base gold 10 and the level reward 50 gold + 5 jewels.
        {3, 2, 2, 110, 70, 5},
        // 3 stars: only star 3 (50 gold, 60 exp) and the base gold.
        {4, 3, 3, 60, 60, 0},
        // 1 star: the base gold only; the saved stars stay 3.
        {10, 1, 3, 10, 0, 0},
        // 3 stars again: nothing new.
        {1, 1, 3, 10, 0, 0},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const ReplayStep& s = steps[i];
        StartBattle(0);
        const int gold = world.Progress().Gold(), jewels = world.Progress().Jewels();
        const int level = world.Progress().Level(), exp = world.Progress().Exp();
        Win(s.throws, s.hits);
        EXPECT_EQ(Record(0).StarsReceived, s.savedStars) << "win " << i;
        EXPECT_EQ(world.Progress().Gold() - gold, s.gold) << "win " << i;
        EXPECT_EQ(world.Progress().Jewels() - jewels, s.jewels) << "win " << i;
        EXPECT_EQ(controller->LastExpData().AddedExp, s.exp) << "win " << i;
        EXPECT_EQ(controller->LastCurrencyData().Gold, s.gold) << "win " << i;
        // Level 1 needs 132 experience: no step here passes it.
        EXPECT_EQ(world.Progress().Level(), level);
        // A plain difference works only while the player's level stays the same. The four steps
        // add 70 + 60 + 0 + 0 = 130 experience, just under what level 1 needs.
        EXPECT_EQ(world.Progress().Exp() - exp, s.exp) << "win " << i;
        EXPECT_TRUE(Record(0).IsCompleted);
        EXPECT_TRUE(Record(0).IsRewardRecieved);
    }
}

TEST_F(CampaignBattle, AWinIsSavedAndTheMapMovesOnOnlyAfterTheFirstWin) {
    StartBattle(0);
    Win(3, 2);
    EXPECT_TRUE(scenes->IsMapTransitionActivated);
    EXPECT_EQ(world.Progress().CurrentActiveLevelId(), 1);
    const int gold = world.Progress().Gold();
    // The player starts with no gold, so this is the whole payout: 50 for two stars, 10 base gold
    // and 50 from the level reward.
    EXPECT_EQ(gold, 110);

    // Without another save: the win itself reached the store.
    Reopen();
    EXPECT_EQ(world.Progress().Gold(), gold);
    EXPECT_EQ(world.Progress().Jewels(), 5);
    EXPECT_EQ(Record(0).StarsReceived, 2);
    EXPECT_TRUE(Record(0).IsCompleted);
    EXPECT_TRUE(Record(0).IsRewardRecieved);
    EXPECT_EQ(Record(0).LevelPlayedCount, 1);
    EXPECT_FALSE(Record(1).IsCompleted);

    // Cleared by hand, so the check after the replay would catch a second win setting it again.
    scenes->IsMapTransitionActivated = false;
    StartBattle(0);
    // One hit of one throw is 100%, which is three stars against the saved two. Even a better
    // result on a completed level must not move the map.
    Win(1, 1);
    EXPECT_FALSE(scenes->IsMapTransitionActivated);
}

TEST_F(CampaignBattle, AWinOnCurrenciesNearTheirLimitLeavesThemAtTheLimit) {
    // The boss win pays 100 gold for three stars and 10 base gold, far more than the 20 still
    // free. A plain addition would overflow the int.
    world.Progress().SetGold(INT_MAX - 20);
    world.Progress().SetJewels(INT_MAX - 1);
    world.Progress().SetHonor(INT_MAX);
    world.Progress().SaveCurrentData();
    StartBattle(2);  // the boss level pays honour as well
    Win(3, 3);
    EXPECT_EQ(world.Progress().Gold(), INT_MAX);
    EXPECT_EQ(world.Progress().Jewels(), INT_MAX - 1) << "the boss level pays no jewels";
    EXPECT_EQ(world.Progress().Honor(), INT_MAX);
    Reopen();
    EXPECT_EQ(world.Progress().Gold(), INT_MAX) << "saved at the limit";
    StartBattle(0);  // pays jewels
    // The level reward's 5 jewels meet a balance with room for one, so the sum has to stop at the
    // limit.
    Win(3, 3);
    EXPECT_EQ(world.Progress().Jewels(), INT_MAX);
}

TEST_F(CampaignBattle, ABossLevelRewardAddsHonourAndItsChestWhichSurvivesACrash) {
    StartBattle(2);
    Win(2, 2);
    EXPECT_EQ(world.Progress().Honor(), 7);
    EXPECT_EQ(controller->LastCurrencyData().GoldChest, 1);
    EXPECT_EQ(controller->LastCurrencyData().DiamondChest, 0);
    EXPECT_EQ(world.Chests().ChestsCount().at(ChestItem::GoldChest), 1);
    EXPECT_EQ(world.Chests().UncheckedChestsCount(), 1);
    EXPECT_EQ(Value<std::string>("levelfinish", "level_type"), "boss");

    // The level reward is marked received by the win, so its chest must be stored by it.
    Reopen();
    EXPECT_TRUE(Record(2).IsRewardRecieved);
    EXPECT_EQ(world.Chests().ChestsCount().at(ChestItem::GoldChest), 1);

    // A replay pays no level reward: no second chest.
    StartBattle(2);
    Win(2, 2);
    // The summary describes this win alone. That is why it shows no chest here while the stored
    // count below still holds the one from the first win.
    EXPECT_EQ(controller->LastCurrencyData().GoldChest, 0);
    EXPECT_EQ(world.Chests().ChestsCount().at(ChestItem::GoldChest), 1);
}

// The test catalogue's anvil unlocks with level index 2 of world 0 completed.
TEST_F(CampaignBattle, AWinThatMeetsAWeaponsUnlockMakesItOwnedAndSavesIt) {
    // Searches the records at each call instead of keeping a reference, because the checks go on
    // after Reopen, when the inventory has been loaded again.
    const auto anvil = [&]() -> const ThrowObjectModel& {
        for (const auto& [id, weapon] : world.Inventory().Weapons)
            if (weapon->Name == ThrowObjectName::Anvil) return *weapon;
        throw std::runtime_error("no anvil record");
    };
    StartBattle(0);
    Win(1, 1);
    EXPECT_FALSE(anvil().IsBought) << "level 0 does not unlock it";
    StartBattle(2);
    // A battle start also hands out unlocked weapons, but level 2 is not completed yet, so this
    // start must not give the anvil.
    EXPECT_FALSE(anvil().IsBought);
    Win(1, 1);
    EXPECT_TRUE(anvil().IsBought);
    // The report went out before the unlock, as the win orders it: still the two defaults.
    using outside::AnalyticsTree;
    using outside::AnalyticsTreeList;
    using outside::AnalyticsTreeMap;
    // The report is a tree of ordered name and value pairs, read here by position: entry 2 of the
    // levels holds the battle's statistics, and entry 2 of those is the weapon list.
    const auto& levels = std::get<AnalyticsTreeMap>(Value<AnalyticsTree>("campaign_level_win", "levels").value);
    const auto& stats = std::get<AnalyticsTreeMap>(levels[2].second.value);
    EXPECT_EQ(std::get<AnalyticsTreeList>(stats[2].second.value).size(), 2u);

    Reopen();
    EXPECT_TRUE(anvil().IsBought) << "the weapon records were saved";
}

TEST_F(CampaignBattle, ABattleStartOwnsAWeaponUnlockedElsewhere) {
    // A weapon without a record counts as not owned.
    const auto owned = [&](ThrowObjectName name) {
        for (const auto& [id, weapon] : world.Inventory().Weapons)
            if (weapon->Name == name) return weapon->IsBought;
        return false;
    };
    // Level index 2 completed outside a battle (a restored save, say).
    world.Progress().CurrentLevels()[2].IsCompleted = true;
    // Setting the flag on the record unlocks nothing by itself. Ownership changes only when the
    // next battle starts.
    EXPECT_FALSE(owned(ThrowObjectName::Anvil));
    StartBattle(0);
    EXPECT_TRUE(owned(ThrowObjectName::Anvil));
    EXPECT_FALSE(owned(ThrowObjectName::Piano)) << "its PvP wins are not there";
}

TEST_F(CampaignBattle, TheWinReportsWhatThisBattleDid) {
    StartBattle(0);
    StartBattle(0);  // played twice
    player->Model->SpellsUsedCount[SpellName::Berserk] = 2;
    Win(3, 2);
    // The order is checked as well as the names. The second start cleared the list, so the
    // abandoned first battle leaves no event here.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"campaign_level_win", "levelfinish"}));
    using outside::AnalyticsTree;
    using outside::AnalyticsTreeList;
    using outside::AnalyticsTreeMap;
    const auto& levels = std::get<AnalyticsTreeMap>(Value<AnalyticsTree>("campaign_level_win", "levels").value);
    const auto& stats = std::get<AnalyticsTreeMap>(levels[2].second.value);
    // An exact comparison of floats works because the expected value is written as the same
    // single-precision steps, 2 / 3 first and then times 100.
    EXPECT_EQ(std::get<float>(stats[0].second.value), 2.0f / 3.0f * 100.0f);
    EXPECT_EQ(std::get<int>(stats[1].second.value), 2);
    const auto& weapons = std::get<AnalyticsTreeList>(stats[2].second.value);
    // Stops the test on a wrong size, since the next lines index into the list.
    ASSERT_EQ(weapons.size(), 2u);  // the catalogue's default weapons
    EXPECT_EQ(std::get<std::string>(weapons[0].value), "Spear");
    EXPECT_EQ(std::get<std::string>(weapons[1].value), "Stone");
    const auto& spells = std::get<AnalyticsTreeMap>(levels[3].second.value);
    ASSERT_EQ(spells.size(), 1u);
    EXPECT_EQ(spells[0].first, "Berserk");
    EXPECT_EQ(std::get<int>(spells[0].second.value), 2);

    EXPECT_EQ(Value<int>("levelfinish", "level_number"), 0);
    EXPECT_EQ(Value<std::string>("levelfinish", "level_name"), "Level 0");
    EXPECT_EQ(Value<int>("levelfinish", "level_count"), 2);
    EXPECT_EQ(Value<std::string>("levelfinish", "level_type"), "normal");
    EXPECT_EQ(Value<std::string>("levelfinish", "result"), "win");
    EXPECT_EQ(Value<std::string>("levelfinish", "progress"), "100%");
    EXPECT_EQ(Value<std::string>("levelfinish", "continue"), "0");
}

TEST_F(CampaignBattle, TheBattleTimeCountsFromTheEnergyCharge) {
    StartBattle(0);
    // StartBattle has already stored the start time, and the game clock moves by 0.5 s with each
    // of these frames, so nothing else adds to the 45.
    world.Frames(90, 0.5);  // 45 s of play
    Win(1, 1);
    EXPECT_DOUBLE_EQ(Value<double>("levelfinish", "time"), 45.0);
}

// A fall after that many kills of the ten-enemy level (safe percentage 50).
struct FallCase {
    int kills;
    State state;
    bool ended;
};

class CampaignFall : public CampaignBattle, public ::testing::WithParamInterface<FallCase> {};

// Five kills of ten are 50%, which is not past the safe percentage, so the level is lost. Six are
// 60%, and the battle waits on the safe screen instead.
TEST_P(CampaignFall, PastHalfTheLevelTheContinueIsOfferedElseTheLevelIsLost) {
    StartBattle(1);
    Kill(GetParam().kills);
    controller->TryEndBattle(false, false);
    EXPECT_EQ(Now(), GetParam().state) << GetParam().kills << " kills";
    EXPECT_EQ(model->IsGameEnded, GetParam().ended);
    // The save counts as used as soon as it is offered, before the player pays or declines. This
    // is what turns a second TryEndBattle into a loss.
    EXPECT_EQ(model->IsSaveUsed, !GetParam().ended);
    // While the continue is open the player must stay, because a restore goes on with the same
    // one. Only the loss marks it destroyed.
    EXPECT_EQ(player->Model->IsDestroyed, GetParam().ended);
    // The enemies stop in both outcomes, on the safe screen as well as after a loss.
    EXPECT_EQ(world.Ctx().EnemyManager->Model->IsActive, false);
}

INSTANTIATE_TEST_SUITE_P(Table, CampaignFall,
                         ::testing::Values(FallCase{0, State::CampaignBattleLose, true},
                                           FallCase{5, State::CampaignBattleLose, true},
                                           FallCase{6, State::BattleSafeScreen, false},
                                           FallCase{9, State::BattleSafeScreen, false}));

TEST_F(CampaignBattle, ALostLevelPaysItsBaseGoldAndNoExperienceAndKeepsIt) {
    StartBattle(1);
    // Switched on by hand, so the check below shows that the loss switched it off and not that it
    // had never been on.
    world.Ctx().EnemyManager->Model->PlayActive(true);
    Kill(2);
    // The first argument decides the reported cause: true gives "melee", false gives "range". Two
    // kills of ten are below the safe percentage, so no continue comes between.
    controller->TryEndBattle(true, false);
    EXPECT_EQ(Now(), State::CampaignBattleLose);
    EXPECT_FALSE(world.Ctx().EnemyManager->Model->IsActive);
    EXPECT_EQ(world.Progress().Gold(), 10);
    EXPECT_EQ(controller->LastExpData().AddedExp, 0);
    EXPECT_EQ(world.Progress().Exp(), 0);
    EXPECT_FALSE(Record(1).IsCompleted);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"campaign_ended_by", "levelfinish"}));
    EXPECT_EQ(Value<std::string>("campaign_ended_by", "ended_by"), "melee");
    EXPECT_EQ(Value<std::string>("levelfinish", "result"), "lose");
    EXPECT_EQ(Value<std::string>("levelfinish", "progress"), "20%");
    EXPECT_EQ(Value<std::string>("levelfinish", "continue"), "0");

    // A second call changes nothing; the gold was saved with the loss.
    controller->TryEndBattle(false, false);
    EXPECT_EQ(world.analytics.Count("levelfinish"), 1);
    Reopen();
    EXPECT_EQ(world.Progress().Gold(), 10);
}

TEST_F(CampaignBattle, AContinueForJewelsRestoresTheBattleAndASecondFallLoses) {
    world.Progress().SetJewels(kJewelCost + 4);
    StartBattle(1);
    Kill(6);
    // Emptied by hand so that the full health after the restore can only come from the restore
    // itself.
    player->Model->SetHealth(0.0f);
    controller->TryEndBattle(false, false);
    ASSERT_EQ(Now(), State::BattleSafeScreen);

    // False asks for the continue that costs jewels, true for the one paid by a video. The price
    // comes off first: 34 - 30 leaves 4.
    controller->TryRestorePlayer(false);
    EXPECT_EQ(world.Progress().Jewels(), 4);
    EXPECT_EQ(Now(), State::CampaignBattle);
    EXPECT_EQ(player->Model->Health(), 100.0f);
    EXPECT_FALSE(player->Model->IsDestroyed);
    // The kills survive the restore, so the next one makes seven of ten and the final report says
    // 70%.
    EXPECT_EQ(model->KilledEnemies(), 6);
    EXPECT_TRUE(model->IsSaveUsed);
    EXPECT_FALSE(model->IsGameEnded);

    Kill(1);
    // At 70% the progress alone would earn an offer again. The used save is what makes this fall a
    // loss.
    controller->TryEndBattle(false, false);
    EXPECT_EQ(Now(), State::CampaignBattleLose);
    EXPECT_TRUE(model->IsGameEnded);
    EXPECT_EQ(Value<std::string>("campaign_ended_by", "ended_by"), "range");
    EXPECT_EQ(Value<std::string>("levelfinish", "progress"), "70%");
    EXPECT_EQ(Value<std::string>("levelfinish", "continue"), "1");
}

TEST_F(CampaignBattle, DecliningTheContinueLosesWithTheContinueReported) {
    StartBattle(1);
    Kill(8);
    controller->TryEndBattle(false, false);
    ASSERT_EQ(Now(), State::BattleSafeScreen);
    controller->TryEndBattle(false, false);  // the safe screen's exit
    EXPECT_EQ(Now(), State::CampaignBattleLose);
    EXPECT_TRUE(model->IsGameEnded);
    // Reports that a continue was offered, not that the battle was restored: the player declined
    // it and the value is still "1".
    EXPECT_EQ(Value<std::string>("levelfinish", "continue"), "1");
    EXPECT_EQ(Value<std::string>("levelfinish", "progress"), "80%");
}

TEST_F(CampaignBattle, TooFewJewelsOpenTheStoreAndChangeNothingElse) {
    world.Progress().SetJewels(kJewelCost - 1);
    StartBattle(1);
    Kill(6);
    controller->TryEndBattle(false, false);
    ASSERT_EQ(Now(), State::BattleSafeScreen);
    // A restore would fill this up again, so it shows that the refused continue left the player
    // untouched.
    player->Model->SetHealth(0.0f);
    controller->TryRestorePlayer(false);
    EXPECT_EQ(Now(), State::DonateShop);
    EXPECT_EQ(world.Progress().Jewels(), kJewelCost - 1);
    EXPECT_EQ(player->Model->Health(), 0.0f);
    EXPECT_FALSE(model->IsGameEnded);
    // Neither the fall nor the refused continue reports anything. The battle has no result yet, so
    // its closing events are still to come.
    EXPECT_TRUE(world.analytics.events.empty());
}

TEST_F(CampaignBattle, AVideoContinueWaitsForTheVideo) {
    // Exactly the price, so if the video path charged jewels by mistake, the balance would drop to
    // 0 and be noticed.
    world.Progress().SetJewels(kJewelCost);
    StartBattle(1);
    Kill(6);
    controller->TryEndBattle(false, false);
    controller->TryRestorePlayer(true);
    // No ad network here: nothing is paid or restored until a video reports back.
    EXPECT_EQ(Now(), State::BattleSafeScreen);
    EXPECT_EQ(world.Progress().Jewels(), kJewelCost);
    controller->ExecuteRestore();  // what the video's reward handler runs
    EXPECT_EQ(Now(), State::CampaignBattle);
    // ExecuteRestore brings the battle back without charging. The jewels are taken on the way to
    // it, in the jewel branch of TryRestorePlayer.
    EXPECT_EQ(world.Progress().Jewels(), kJewelCost);
}

}  // namespace
