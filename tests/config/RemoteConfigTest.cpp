/*
 * Runs the Media component against a remote configuration read from a file and checks which theme
 * state results and how often the change event is raised. Each run writes or removes the source
 * file, builds a new service and scene, ticks a few frames and reads the state while Media still
 * exists. Runs within one test share a cache file, so an earlier run can influence a later one.
 */
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/FrameClock.h"
#include "game/config/RemoteConfig.h"
#include "game/core/GamePlatform.h"
#include "game/services/Media.h"
#include "outside/remote/FileRemoteConfig.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class RemoteConfigTest : public ::testing::Test {
protected:
    // The platform holds plain pointers to the fixture's members, and they have to be in place
    // before StartRun hands the platform to Media.
    void SetUp() override {
        platform.Routines = &routines;
        platform.Clock = &clock;
        platform.ClockSource = &clockSource;
    }
    // A run: the service object on a source file, a few frames, and the events seen.
    struct Run {
        RemoteState state;
        int changes;
    };
    // Null settings delete the source file, which stands for having no network; the cache file is
    // left alone.
    Run StartRun(const std::string* settings, bool active = true) {
        const std::string source = (dir / "remote.json").string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the service can read the file.
        if (settings) std::ofstream(source) << *settings;
        else fs::remove(source);
        // Declared before the scene and therefore destroyed after it, so the service outlives the
        // Media component.
        outside::FileRemoteConfig service(source, (dir / "cache.json").string(), nullptr);
        platform.RemoteConfig = &service;
        engine::Scene scene;
        engine::GameObject* object = scene.CreateObject("Media");
        object->SetActive(active);
        Media* media = object->AddComponent<Media>(platform);
        int changes = 0;
        media->Start();
        // Subscribed after Start, so only events raised from here on are counted, in practice
        // those from the ticks below.
        media->RemoteConfig()->OnRemoteStateChanged.Add([&] { ++changes; });
        for (int i = 0; i < 3; ++i) {
            clock.Advance(1.0 / 60.0);
            routines.Tick(clock);
        }
        Run run{CurrentRemoteState(), changes};
        EXPECT_EQ(run.state, media->RemoteConfig()->State);
        return run;
    }

    // Must stay ahead of dir, which is initialised from it in declaration order.
    test_support::TempDir temp{"remote_state"};
    const fs::path dir = temp.Path();
    engine::RoutineScheduler routines;
    engine::FrameClock clock;
    engine::ManualClockSource clockSource;
    GamePlatform platform;
};

TEST_F(RemoteConfigTest, AFreshSetsValueSwitchesTheThemeExactlyOnSquid) {
    const struct {
        const char* settings;
        RemoteState state;
    } cases[] = {
        {R"({"sets": "Squid"})", RemoteState::Squid},
        {R"({"sets": "squid"})", RemoteState::Default},
        {R"({"sets": "Helloween"})", RemoteState::Default},
        {R"({"sets": ""})", RemoteState::Default},
        {R"({"other": "Squid"})", RemoteState::Default},
    };
    for (const auto& c : cases) {
        const std::string settings = c.settings;
        Run run = StartRun(&settings);
        EXPECT_EQ(run.state, c.state) << c.settings;
        EXPECT_EQ(run.changes, 1) << c.settings;  // raised also when nothing changed
    }
}

TEST_F(RemoteConfigTest, WithoutAFreshAnswerTheThemeStaysDefault) {
    const std::string squid = R"({"sets": "Squid"})";
    ASSERT_EQ(StartRun(&squid).state, RemoteState::Squid);  // leaves a cache behind
    // No network: the last good settings come back as cached, and cached ones change nothing.
    Run offline = StartRun(nullptr);
    EXPECT_EQ(offline.state, RemoteState::Default);
    // Zero tells this case apart from a fresh answer without "Squid", which also ends in Default
    // but raises the event once.
    EXPECT_EQ(offline.changes, 0);
    const std::string broken = "{not json";
    EXPECT_EQ(StartRun(&broken).state, RemoteState::Default);
    // An inactive service object asks for nothing.
    Run inactive = StartRun(&squid, false);
    // The source does hold "Squid" here, so Default shows that it was not applied.
    EXPECT_EQ(inactive.state, RemoteState::Default);
    EXPECT_EQ(inactive.changes, 0);
}

TEST_F(RemoteConfigTest, WithoutAServiceObjectTheThemeIsDefault) {
    EXPECT_EQ(Media::Instance, nullptr);
    EXPECT_EQ(CurrentRemoteState(), RemoteState::Default);
}

}  // namespace
