// The start-up routine: every field of the context set once it has finished, a start
// that stops when a configuration asset is missing (and the driver's exit code for
// it), and the first-start event and session counter with and without the service
// object, against one preference store across starts.
#include "../config/AssetCopy.h"
#include "driver/Options.h"
#include "driver/Session.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/Scene.h"
#include "game/GameBuilder.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/services/Media.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(StartUp, OnceItHasFinishedEveryFieldOfTheContextIsSet) {
    test_support::TestGame game;
    game.Start();
    const GlobalContext& c = game.Ctx();
    // Each pointer is paired with its name, so one loop can check fields of unrelated types and
    // still say which one is null. A new field of the context has to be added here by hand to be
    // covered.
    const std::pair<const char*, const void*> fields[] = {
        {"MainCamera", c.MainCamera},
        {"CameraSizeController", c.CameraSizeController},
        {"AudioManager", c.AudioManager},
        {"PlayerConfig", c.PlayerConfig},
        {"ThrowObjectsConfig", c.ThrowObjectsConfig},
        {"ScenesConfig", c.ScenesConfig},
        {"EnemyConfig", c.EnemyConfig},
        {"ArmorConfig", c.ArmorConfig},
        {"SpellsConfig", c.SpellsConfig},
        {"InfinityModeConfig", c.InfinityModeConfig},
        {"CampaignConfig", c.CampaignConfig},
        {"ChestsConfig", c.ChestsConfig},
        {"PvPConfig", c.PvPConfig},
        {"AudioConfig", c.AudioConfig},
        {"ShopConfig", c.ShopConfig},
        {"TwoPlayersScenariosConfig", c.TwoPlayersScenariosConfig},
        {"LM", c.LM},
        {"SaveLoadManager", c.SaveLoadManager},
        {"TimeService", c.TimeService},
        {"ScenesManager", c.ScenesManager},
        {"InventoryManager", c.InventoryManager},
        {"InputManager", c.InputManager},
        {"InputManagerAdapter", c.InputManagerAdapter},
        {"ChestsManager", c.ChestsManager},
        {"EnergyManager", c.EnergyManager},
        {"AnalyticsManager", c.AnalyticsManager},
        {"PlayerManager", c.PlayerManager},
        {"WeaponsManager", c.WeaponsManager},
        {"GlobalDataManager", c.GlobalDataManager},
        {"ThrowObjectsPoolManager", c.ThrowObjectsPoolManager},
        {"EnemyManager", c.EnemyManager},
        {"GameplayManager", c.GameplayManager},
        {"WorldSpaceObjectsManager", c.WorldSpaceObjectsManager},
        {"UIMonoInstaller", c.UIMonoInstaller},
        {"StateMachine", c.StateMachine},
        {"Platform", c.Platform},
    };
    for (const auto& [name, value] : fields) EXPECT_NE(value, nullptr) << name;
    // These two must be the very objects the test handed in, so their addresses are compared and
    // not just checked for null.
    EXPECT_EQ(c.Platform, &game.platform);
    EXPECT_EQ(c.MainCamera, &game.camera);
    EXPECT_NE(c.UIMonoInstaller->WorldSpaceObjectsPool, nullptr);
    EXPECT_NE(c.UIMonoInstaller->WorldSpaceUIPool, nullptr);
    EXPECT_NE(c.UIMonoInstaller->BackgroundController, nullptr) << "from the stage";
}

TEST(StartUp, AMissingConfigurationAssetStopsItAndTheDriverExitsWithOne) {
    AssetCopy assets;
    assets.Remove("config/ShopConfig.json");
    {
        // The inner scope ends this game before the driver's session builds one of its own below.
        test_support::TestGame game;
        // A value saved before the failed start; reading 40 back afterwards shows that stopping
        // did not reset the store.
        game.Prefs().SetInt("gold_", 40, engine::PrefVariant::Protected);
        engine::LogCapture log;
        GameParts parts = test_support::Bare();
        parts.AudioOutput = &game.audio;
        parts.Vibration = &game.vibration;
        // Called directly, as the null it returns on a stopped start is what is being checked.
        EXPECT_EQ(BuildGame(game.platform, std::move(parts)), nullptr);
        EXPECT_TRUE(log.Contains("config/ShopConfig.json"));
        EXPECT_TRUE(log.Contains("start-up stopped"));
        EXPECT_EQ(game.Prefs().GetInt("gold_", 0, engine::PrefVariant::Protected), 40) << "the saves are left alone";
        EXPECT_FALSE(game.Prefs().HasKey("Sessions", engine::PrefVariant::Protected)) << "no later step ran";
    }
    // The driver gets an empty data directory of its own and meets the same missing asset, this
    // time turned into an exit code.
    test_support::TempDir dir("start_stopped");
    driver::Options o;
    o.headless = true;
    o.dataDir = dir.Path().string();
    o.width = 320;
    o.height = 180;
    driver::Session session;
    EXPECT_EQ(session.Start(o), 1);
}

TEST(StartUp, ThePlatformMustBeComplete) {
    test_support::TestGame game;
    game.Prefs();
    // One null service is enough: the builder refuses the platform and says so in the log before
    // returning null.
    game.platform.Input = nullptr;
    engine::LogCapture log;
    EXPECT_EQ(BuildGame(game.platform, test_support::Bare()), nullptr);
    EXPECT_TRUE(log.Contains("the platform lacks a service"));
}

class MainStartTest : public ::testing::Test {
protected:
    // One start of the game, optionally without the service object; the store (in
    // memory) is the same for every start.
    void StartOnce(bool withMedia) {
        // Ends the previous start, if there was one. The preferences live on in the TestGame,
        // which is what lets the next start find the counter.
        game.Stop();
        GameParts parts;
        parts.ServiceObject = withMedia;
        game.Start(std::move(parts));
        // The instance is static, so this also shows that nothing is left over from an earlier
        // start when the service object is switched off.
        EXPECT_EQ(Media::Instance != nullptr, withMedia);
    }
    // The fallback of -1 tells a missing counter apart from the 0 that a first start writes.
    int Sessions() { return game.Prefs().GetInt("Sessions", -1, engine::PrefVariant::Protected); }
    int FirstStarts() { return game.analytics.Count("first_game_start"); }

    test_support::TestGame game;
};

}  // namespace

// The first start finds no Sessions entry, sends the event and writes 0. The second and third find
// the entry, count it up to 1 and 2 and send nothing.
TEST_F(MainStartTest, FirstStartSendsTheEventOnceAndSessionsCountFromZero) {
    StartOnce(true);
    EXPECT_EQ(Sessions(), 0);
    EXPECT_EQ(FirstStarts(), 1);
    StartOnce(true);
    EXPECT_EQ(Sessions(), 1);
    StartOnce(true);
    EXPECT_EQ(Sessions(), 2);
    EXPECT_EQ(FirstStarts(), 1) << "later starts find Sessions and send nothing";
    EXPECT_FALSE(game.Prefs().HasKey("Sessions", engine::PrefVariant::Plain)) << "the counter lives in the protected store";
}

TEST_F(MainStartTest, WithoutTheServiceObjectTheEventIsNotSentButSessionsStillCount) {
    StartOnce(false);
    EXPECT_EQ(FirstStarts(), 0);
    EXPECT_EQ(Sessions(), 0);
    StartOnce(true);
    // A first start without the service object still writes Sessions, so the event is not made up
    // for later, even though this start could send it.
    EXPECT_EQ(FirstStarts(), 0) << "the first start is over once Sessions exists";
    EXPECT_EQ(Sessions(), 1);
}

TEST_F(MainStartTest, ATextSessionsEntryCountsAsNoCounter) {
    // A store written by hand (or a broken one) must not stop the count.
    game.Prefs().SetString("Sessions", "seven", engine::PrefVariant::Protected);
    StartOnce(true);
    EXPECT_EQ(FirstStarts(), 0) << "an entry is present, so this is not a first start";
    // The text counts as 0 and this start adds one, giving the same 1 as an ordinary second start.
    EXPECT_EQ(Sessions(), 1);
}

TEST(MediaSingleton, ASecondServiceObjectDestroysItselfAndKeepsTheFirst) {
    engine::Scene scene;
    Media* first = scene.CreateObject("Media")->AddComponent<Media>(nullptr);
    // The second object is built while the first one holds the static instance. It gives way by
    // marking its own object as destroyed, and the object is freed at the flush.
    engine::GameObject* dupObject = scene.CreateObject("Media (copy)");
    dupObject->AddComponent<Media>(nullptr);
    EXPECT_EQ(Media::Instance, first);
    EXPECT_TRUE(dupObject->IsDestroyed());
    scene.FlushDestroyed();
    // Checked again after the flush because the copy's own clean-up runs there, and it must not
    // reset an instance that belongs to the first.
    EXPECT_EQ(Media::Instance, first);
    ASSERT_NE(first->AMAnalytics(), nullptr);
    first->AMAnalytics()->LogAppEvent("dropped without a client");  // no client: silently dropped
    // When the holder itself goes, the static pointer has to be cleared, or it would dangle into
    // whatever runs next.
    scene.Clear();
    EXPECT_EQ(Media::Instance, nullptr);
}
