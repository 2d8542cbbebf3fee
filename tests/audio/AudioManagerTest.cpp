// The audio manager as the start-up builds it: real configs, save store and settings
// model, with an output and a vibrator that record what they were asked to do.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Vibration.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/FrameClock.h"
#include "game/core/GamePlatform.h"
#include "game/core/startup/Main.h"
#include "game/core/TimeService.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/AudioConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

struct RecordingOutput : engine::IAudioOutput {
    std::vector<std::string> effects;
    std::vector<std::string> musicStarts;
    int musicStops = 0;
    bool musicPlaying = false;

    bool PlayEffect(const std::string& file) override {
        effects.push_back(file);
        return true;
    }
    bool PlayMusic(const std::string& file) override {
        musicStarts.push_back(file);
        musicPlaying = true;
        return true;
    }
    void StopMusic() override {
        if (musicPlaying) ++musicStops;
        musicPlaying = false;
    }
    bool IsMusicPlaying() const override { return musicPlaying; }
};

struct RecordingVibration : engine::IVibration {
    int inits = 0;
    std::vector<engine::VibrationPattern> requests;
    void Init() override { ++inits; }
    void Vibrate(engine::VibrationPattern pattern) override { requests.push_back(pattern); }
};

std::string Clip(const std::string& name) { return AudioClipPath(name); }

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("audio_manager_" + std::to_string(::getpid()) + "_" + std::to_string(std::random_device{}()));
        std::filesystem::remove_all(_dir);
        OpenStore();
    }
    void TearDown() override {
        _scene.Clear();
        _prefs.reset();
        std::filesystem::remove_all(_dir);
    }
    void OpenStore() {
        _prefs = engine::PreferenceStore::Open(_dir.string());
        ASSERT_NE(_prefs, nullptr);
        _platform.Scene = &_scene;
        _platform.Routines = &_routines;
        _platform.Clock = &_clock;
        _platform.ClockSource = &_clockSource;
        _platform.Prefs = _prefs.get();
    }
    // One start of the game whose scene carries an audio manager on the recorders.
    void Start() {
        _scene.Clear();
        output = RecordingOutput{};
        vibration = RecordingVibration{};
        engine::GameObject* mainObject = _scene.CreateObject("Main");
        mainObject->AddComponent<TimeService>(_routines, _clock, _clockSource);
        Main* main = mainObject->AddComponent<Main>(_platform);
        audio = _scene.CreateObject("Audio")->AddComponent<AudioManager>(output, vibration);
        main->_audioManager = audio;
        main->Start();
        ctx = &main->Context();
        ASSERT_EQ(ctx->AudioManager, audio);
        ASSERT_NE(ctx->AudioConfig, nullptr);
        ASSERT_NE(ctx->GlobalDataManager, nullptr);
        output.effects.clear();
    }
    SettingsDataModel& Settings() { return ctx->GlobalDataManager->SettingsModel; }
    AudioConfig& Config() { return *ctx->AudioConfig; }

    RecordingOutput output;
    RecordingVibration vibration;
    AudioManager* audio = nullptr;
    GlobalContext* ctx = nullptr;

    std::filesystem::path _dir;
    std::unique_ptr<engine::PreferenceStore> _prefs;
    engine::Scene _scene;
    engine::RoutineScheduler _routines;
    engine::FrameClock _clock;
    engine::ManualClockSource _clockSource;
    GamePlatform _platform;
};

TEST(AudioManagerLoad, TheMusicWaitsForTheLoadEventAndThenPlaysMusicMain) {
    GlobalContext ctx;
    AudioConfig config;
    config.MusicMain = "music_main";
    ctx.AudioConfig = &config;
    SaveLoadManager store(ctx);
    ctx.SaveLoadManager = &store;
    RecordingOutput output;
    RecordingVibration vibration;
    engine::Scene scene;
    AudioManager* audio = scene.CreateObject("Audio")->AddComponent<AudioManager>(output, vibration);

    audio->Install(ctx);
    EXPECT_TRUE(output.musicStarts.empty()) << "Install only subscribes";
    store.ExecuteLoad();
    EXPECT_EQ(output.musicStarts, std::vector<std::string>{Clip("music_main")});
    EXPECT_TRUE(audio->IsMusicPlaying());
}

TEST_F(AudioManagerTest, StartUpPlaysTheMusicAndSwitchesVibrationOn) {
    Start();
    EXPECT_EQ(output.musicStarts, std::vector<std::string>{Clip(Config().MusicMain)});
    EXPECT_EQ(vibration.inits, 1);
    EXPECT_TRUE(audio->IsVibrationActive());
}

TEST_F(AudioManagerTest, TheMusicSwitchStopsAndRestartsTheTrack) {
    Start();
    ASSERT_EQ(output.musicStarts.size(), 1u);

    Settings().SetIsMusicOn(false);
    EXPECT_FALSE(output.musicPlaying);
    EXPECT_EQ(output.musicStops, 1);

    Settings().SetIsMusicOn(true);
    EXPECT_TRUE(output.musicPlaying);
    EXPECT_EQ(output.musicStarts.size(), 2u) << "switching music back on starts the track again";

    Settings().SetIsMusicOn(true);
    EXPECT_EQ(output.musicStarts.size(), 2u) << "a repeated 'on' leaves the playing track alone";
}

TEST_F(AudioManagerTest, MusicSavedOffStaysSilentAtTheNextStart) {
    Start();
    Settings().SetIsMusicOn(false);
    ASSERT_TRUE(ctx->SaveLoadManager->SaveSettings());
    Start();
    EXPECT_TRUE(output.musicStarts.empty());
    EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST_F(AudioManagerTest, TheSoundSwitchSilencesEveryEffectUntilItIsOnAgain) {
    Start();
    auto playAll = [this] {
        audio->PlayButtonClick();
        audio->PlayClip(Config().ChestOpen);
        audio->PlayWeaponThrow(ThrowObjectName::Anvil);
        audio->PlayWeaponHit(ThrowObjectName::Anvil);
        audio->PlayRandomDeadSound();
        audio->PlayStar(0);
        audio->PlayKillStreak(2);
    };
    Settings().SetIsSoundOn(false);
    playAll();
    EXPECT_TRUE(output.effects.empty());
    EXPECT_EQ(audio->lastPlayedDeathSound, 0) << "a death that played nothing does not move the turn";
    EXPECT_TRUE(output.musicPlaying) << "the sound switch leaves the music alone";

    Settings().SetIsSoundOn(true);
    playAll();
    ASSERT_EQ(output.effects.size(), 7u);
    EXPECT_EQ(output.effects[0], Clip(Config().ButtonClick));
    EXPECT_EQ(output.effects[1], Clip(Config().ChestOpen));
}

TEST_F(AudioManagerTest, TheFirstEntryOfAWeaponWinsAndAMissingWeaponFallsBackToTheFirstEntry) {
    Start();
    Config().WeaponSounds = {
        {ThrowObjectName::Anvil, "anvil_throw", {"anvil_hit_1"}},
        {ThrowObjectName::Anvil, "piano_throw", {"piano_hit_1"}},
        {ThrowObjectName::Vase, "vase_throw", {"vase_hit_1"}},
    };
    Config().Load();

    engine::LogCapture log;
    audio->PlayWeaponThrow(ThrowObjectName::Anvil);
    audio->PlayWeaponHit(ThrowObjectName::Anvil);
    audio->PlayWeaponThrow(ThrowObjectName::Vase);
    EXPECT_FALSE(log.Contains("not found"));

    audio->PlayWeaponThrow(ThrowObjectName::Piano);
    EXPECT_TRUE(log.Contains("Sound for Piano not found"));
    audio->PlayWeaponHit(ThrowObjectName::Piano);
    EXPECT_EQ(output.effects, (std::vector<std::string>{Clip("anvil_throw"), Clip("anvil_hit_1"), Clip("vase_throw"),
                                                        Clip("anvil_throw"), Clip("anvil_hit_1")}));
}

TEST_F(AudioManagerTest, AHitPlaysOneOfTheWeaponsHitClipsAtRandom) {
    Start();
    Config().WeaponSounds = {{ThrowObjectName::Stone, "stone_throw", {"stone_hit_1", "stone_hit_2"}},
                             {ThrowObjectName::Bow, "bow_throw", {}}};
    Config().Load();
    for (int i = 0; i < 200; ++i) audio->PlayWeaponHit(ThrowObjectName::Stone);
    ASSERT_EQ(output.effects.size(), 200u);
    std::set<std::string> heard(output.effects.begin(), output.effects.end());
    EXPECT_EQ(heard, (std::set<std::string>{Clip("stone_hit_1"), Clip("stone_hit_2")}))
        << "both variations come up (a miss here has odds of 2^-199)";

    output.effects.clear();
    audio->PlayWeaponHit(ThrowObjectName::Bow);
    EXPECT_TRUE(output.effects.empty()) << "a weapon without hit clips plays nothing";
}

struct DeathCase {
    const char* name;
    std::vector<std::string> deaths;
    std::vector<int> expectedOrder;  // indexes into deaths, one per call
};
void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }

class DeathSoundOrder : public AudioManagerTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeathSoundOrder, DeathsPlayInTurn) {
    Start();
    const DeathCase& c = GetParam();
    Config().Deaths = c.deaths;
    for (size_t i = 0; i < c.expectedOrder.size(); ++i) audio->PlayRandomDeadSound();
    std::vector<std::string> expected;
    for (int index : c.expectedOrder) expected.push_back(Clip(c.deaths[static_cast<size_t>(index)]));
    EXPECT_EQ(output.effects, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeathSoundOrder,
    ::testing::Values(DeathCase{"three", {"death_1", "death_2", "death_3"}, {1, 2, 0, 1, 2, 0, 1}},
                      DeathCase{"one", {"death_4"}, {0, 0, 0}}, DeathCase{"two", {"death_1", "death_5"}, {1, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, WithoutDeathClipsADeathPlaysNothing) {
    Start();
    Config().Deaths.clear();
    audio->PlayRandomDeadSound();
    EXPECT_TRUE(output.effects.empty());
}

TEST_F(AudioManagerTest, StarsAndKillStreaksPickTheirClips) {
    Start();
    for (int star = -1; star <= 3; ++star) audio->PlayStar(star);
    EXPECT_EQ(output.effects, (std::vector<std::string>{Clip(Config().Stars[0]), Clip(Config().Stars[1]),
                                                        Clip(Config().Stars[2])}));
    output.effects.clear();
    for (int hits = 0; hits <= 6; ++hits) audio->PlayKillStreak(hits);
    EXPECT_EQ(output.effects, (std::vector<std::string>{Clip(Config().DoubleKill), Clip(Config().tripleKill),
                                                        Clip(Config().QuadroKill)}));
}

TEST_F(AudioManagerTest, VibrationFollowsTheSwitch) {
    Start();
    audio->VibratePop();
    audio->VibratePeek();
    Settings().SetIsVibrationsOn(false);
    audio->VibratePop();
    audio->VibratePeek();
    Settings().SetIsVibrationsOn(true);
    audio->VibratePeek();
    EXPECT_EQ(vibration.requests, (std::vector<engine::VibrationPattern>{engine::VibrationPattern::Pop,
                                                                         engine::VibrationPattern::Peek,
                                                                         engine::VibrationPattern::Peek}));
}

TEST(AudioManagerVibration, NothingVibratesBeforeTheServiceIsSwitchedOn) {
    GlobalContext ctx;
    RecordingOutput output;
    RecordingVibration vibration;
    engine::Scene scene;
    AudioManager* audio = scene.CreateObject("Audio")->AddComponent<AudioManager>(output, vibration);
    audio->Install(ctx);
    audio->VibratePop();
    EXPECT_TRUE(vibration.requests.empty());
    EXPECT_EQ(vibration.inits, 0);
    audio->InitVibration();
    audio->InitVibration();
    EXPECT_EQ(vibration.inits, 1) << "started once";
    audio->VibratePop();
    EXPECT_EQ(vibration.requests.size(), 1u);
}

TEST_F(AudioManagerTest, WithoutItsOwnAudioManagerTheStartUpOpensTheDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // as the test run sets it
    _scene.Clear();
    engine::GameObject* mainObject = _scene.CreateObject("Main");
    mainObject->AddComponent<TimeService>(_routines, _clock, _clockSource);
    Main* main = mainObject->AddComponent<Main>(_platform);
    main->Start();
    AudioManager* made = main->Context().AudioManager;
    ASSERT_NE(made, nullptr);
    auto* device = dynamic_cast<engine::AudioDevice*>(made->Output());
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->IsOpen()) << "SDL_AUDIODRIVER=dummy gives a device";
    EXPECT_TRUE(device->IsMusicPlaying());
    made->PlayButtonClick();
    EXPECT_EQ(device->Stats().effectsStarted, 1u);
    EXPECT_TRUE(made->IsVibrationActive());
}

}  // namespace
