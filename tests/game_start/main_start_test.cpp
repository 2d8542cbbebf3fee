// The start-up routine's first-start event and session counter, with and without
// the service object, against a real preference store in a temporary directory.
#include "engine/prefs/PreferenceStore.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/FrameClock.h"
#include "game/core/GamePlatform.h"
#include "game/core/startup/Main.h"
#include "game/core/TimeService.h"
#include "game/services/Media.h"
#include "outside/analytics/AnalyticsClient.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct CapturingClient : outside::AnalyticsClient {
    std::vector<std::string> names;
    void ReportEvent(const std::string& name, const outside::AnalyticsParams*) override { names.push_back(name); }
    void Flush() override {}
};

class MainStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() / ("main_start_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        _prefs = engine::PreferenceStore::Open(_dir.string());
        ASSERT_NE(_prefs, nullptr);
        _platform.Scene = &_scene;
        _platform.Routines = &_routines;
        _platform.Clock = &_clock;
        _platform.ClockSource = &_clockSource;
        _platform.Prefs = _prefs.get();
        _platform.Analytics = &_client;
    }
    void TearDown() override {
        _scene.Clear();
        _prefs.reset();
        std::filesystem::remove_all(_dir);
    }
    // One start of the game: a fresh scene with the Main object, optionally the service object.
    void StartOnce(bool withMedia) {
        _scene.Clear();
        if (withMedia) _scene.CreateObject("Media")->AddComponent<Media>(&_client)->Start();
        engine::GameObject* mainObject = _scene.CreateObject("Main");
        mainObject->AddComponent<TimeService>(_routines, _clock, _clockSource);
        Main* main = mainObject->AddComponent<Main>(_platform);
        main->Start();
        ASSERT_NE(main->Context().TimeService, nullptr);
        EXPECT_EQ(main->Context().Platform, &_platform);
    }
    int Sessions() { return _prefs->GetInt("Sessions", -1, engine::PrefVariant::Protected); }
    int FirstStarts() { return static_cast<int>(std::count(_client.names.begin(), _client.names.end(), "first_game_start")); }

    std::filesystem::path _dir;
    std::unique_ptr<engine::PreferenceStore> _prefs;
    engine::Scene _scene;
    engine::RoutineScheduler _routines;
    engine::FrameClock _clock;
    engine::ManualClockSource _clockSource;
    CapturingClient _client;
    GamePlatform _platform;
};

}  // namespace

TEST_F(MainStartTest, FirstStartSendsTheEventOnceAndSessionsCountFromZero) {
    StartOnce(true);
    EXPECT_EQ(Sessions(), 0);
    EXPECT_EQ(FirstStarts(), 1);
    StartOnce(true);
    EXPECT_EQ(Sessions(), 1);
    StartOnce(true);
    EXPECT_EQ(Sessions(), 2);
    EXPECT_EQ(FirstStarts(), 1) << "later starts find Sessions and send nothing";
    EXPECT_FALSE(_prefs->HasKey("Sessions", engine::PrefVariant::Plain)) << "the counter lives in the protected store";
}

TEST_F(MainStartTest, WithoutTheServiceObjectTheEventIsNotSentButSessionsStillCount) {
    StartOnce(false);
    EXPECT_EQ(FirstStarts(), 0);
    EXPECT_EQ(Sessions(), 0);
    StartOnce(true);
    EXPECT_EQ(FirstStarts(), 0) << "the first start is over once Sessions exists";
    EXPECT_EQ(Sessions(), 1);
}

TEST_F(MainStartTest, ATextSessionsEntryCountsAsNoCounter) {
    // A store written by hand (or a broken one) must not stop the count.
    _prefs->SetString("Sessions", "seven", engine::PrefVariant::Protected);
    StartOnce(true);
    EXPECT_EQ(FirstStarts(), 0) << "an entry is present, so this is not a first start";
    EXPECT_EQ(Sessions(), 1);
}

TEST(MediaSingleton, ASecondServiceObjectDestroysItselfAndKeepsTheFirst) {
    engine::Scene scene;
    Media* first = scene.CreateObject("Media")->AddComponent<Media>(nullptr);
    engine::GameObject* dupObject = scene.CreateObject("Media (copy)");
    dupObject->AddComponent<Media>(nullptr);
    EXPECT_EQ(Media::Instance, first);
    EXPECT_TRUE(dupObject->IsDestroyed());
    scene.FlushDestroyed();
    EXPECT_EQ(Media::Instance, first);
    ASSERT_NE(first->AMAnalytics(), nullptr);
    first->AMAnalytics()->LogAppEvent("dropped without a client");  // no client: silently dropped
    scene.Clear();
    EXPECT_EQ(Media::Instance, nullptr);
}
