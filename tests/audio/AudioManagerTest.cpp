// The audio manager as the start-up builds it: real configs, save store and settings
// model, with an output and a vibrator that record what they were asked to do.
#include "engine/audio/AudioDevice.h"
#include "engine/log/Log.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/AudioConfig.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using test_support::RecordingOutput;
using test_support::RecordingVibration;

// The recorders hold full paths, so expected clip names go through the same mapping before they
// are compared.
std::string Clip(const std::string& name) { return AudioClipPath(name); }

// The started game; its audio manager plays and vibrates into the recorders. The
// store in memory outlives a restart.
class AudioManagerTest : public ::testing::Test {
protected:
    // One start of the game (an earlier one is stopped first).
    void Start() {
        // Stop comes first so that the old game is down before its recorders are overwritten.
        game.Stop();
        // The recorders are assigned in place, so the references `output` and `vibration` below
        // stay bound to the objects the new game uses.
        game.audio = RecordingOutput{};
        game.vibration = RecordingVibration{};
        game.Start();
        // Both pointers are fetched again on each start; values kept from an earlier start belong
        // to a stopped game.
        ctx = &game.Ctx();
        audio = ctx->AudioManager;
        // Effects played during the start-up are dropped, so a test counts only its own. The music
        // starts are kept, because tests check them.
        output.effects.clear();
    }
    // Like Config, this needs Start to have run: `ctx` is null until then.
    SettingsDataModel& Settings() { return ctx->GlobalDataManager->SettingsModel; }
    AudioConfig& Config() { return *ctx->AudioConfig; }

    // Must stay above the two references, since members are initialised in the order of
    // declaration and these bind to parts of it.
    test_support::TestGame game;
    RecordingOutput& output = game.audio;
    RecordingVibration& vibration = game.vibration;
    AudioManager* audio = nullptr;
    GlobalContext* ctx = nullptr;
};

// The start-up up to the screens: the saved values are not handed out yet.
GameParts HoldingSavedData() {
    GameParts parts;
    // With this set, Start returns before the load, and the test decides when ExecuteLoad runs, if
    // at all.
    parts.StartUp.HoldSavedData = true;
    return parts;
}

TEST(AudioManagerLoad, TheMusicWaitsForTheLoadEventAndThenPlaysMusicMain) {
    test_support::TestGame game;
    game.Start(HoldingSavedData());
    EXPECT_TRUE(game.audio.musicStarts.empty()) << "Install only subscribes";
    // The music starts inside this call, so the result can be read straight after it. Comparing
    // the whole list also rules out a second start.
    game.Ctx().SaveLoadManager->ExecuteLoad();
    EXPECT_EQ(game.audio.musicStarts, std::vector<std::string>{Clip(game.Ctx().AudioConfig->MusicMain)});
    EXPECT_TRUE(game.Ctx().AudioManager->IsMusicPlaying());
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
    EXPECT_FALSE(output.music);
    EXPECT_EQ(output.musicStops, 1);

    Settings().SetIsMusicOn(true);
    EXPECT_TRUE(output.music);
    EXPECT_EQ(output.musicStarts.size(), 2u) << "switching music back on starts the track again";

    // Only a change from off to on starts the track; otherwise this would cut the playing music
    // and begin it again.
    Settings().SetIsMusicOn(true);
    EXPECT_EQ(output.musicStarts.size(), 2u) << "a repeated 'on' leaves the playing track alone";
}

TEST_F(AudioManagerTest, MusicSavedOffStaysSilentAtTheNextStart) {
    Start();
    Settings().SetIsMusicOn(false);
    // The settings must be written before the second Start, which reads them back from the store.
    // That Start also resets the recorder, so an empty list speaks for the second start alone.
    ASSERT_TRUE(ctx->SaveLoadManager->SaveSettings());
    Start();
    EXPECT_TRUE(output.musicStarts.empty());
    EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST_F(AudioManagerTest, TheSoundSwitchSilencesEveryEffectUntilItIsOnAgain) {
    Start();
    // Seven calls, one for each way of playing an effect. Star 0 and a streak of 2 are values that
    // have a clip, so with the sound on each call adds exactly one effect.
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
    // The death turn may advance only when a clip is played. Had it moved here, this would read 1
    // with more than one clip in the table.
    EXPECT_EQ(audio->lastPlayedDeathSound, 0) << "a death that played nothing does not move the turn";
    EXPECT_TRUE(output.music) << "the sound switch leaves the music alone";

    Settings().SetIsSoundOn(true);
    playAll();
    // An assertion that ends the test, because the lines below index into the list.
    ASSERT_EQ(output.effects.size(), 7u);
    EXPECT_EQ(output.effects[0], Clip(Config().ButtonClick));
    EXPECT_EQ(output.effects[1], Clip(Config().ChestOpen));
}

// Every clip a battle plays, as the table names them.
std::vector<std::string> BattleClips(const AudioConfig& config) {
    // The same clip may appear twice in this list; that does no harm, as the caller only looks
    // each one up in a set.
    std::vector<std::string> clips{Clip(config.ShieldHit), Clip(config.HelmetHit), Clip(config.DoubleKill)};
    for (const WeaponSounds& weapon : config.WeaponSounds) {
        clips.push_back(Clip(weapon.ThrowSound));
        for (const AudioClip& hit : weapon.HitSound) clips.push_back(Clip(hit));
    }
    for (const AudioClip& death : config.Deaths) clips.push_back(Clip(death));
    return clips;
}

TEST_F(AudioManagerTest, PreloadingReadsEveryEffectOnceButNotTheMusicAndPlaysNothing) {
    Start();
    Settings().SetIsSoundOn(false);
    // A preload refused because the sound is off must not count as done, or the call after
    // switching on would read nothing.
    audio->PreloadEffects();
    EXPECT_TRUE(output.preloads.empty()) << "with the sound off nothing would play";

    Settings().SetIsSoundOn(true);
    audio->PreloadEffects();
    const std::set<std::string> read(output.preloads.begin(), output.preloads.end());
    // Without weapon entries the loop below would pass without checking a single throw or hit
    // clip.
    ASSERT_GT(Config().WeaponSounds.size(), 0u);
    for (const std::string& clip : BattleClips(Config())) EXPECT_TRUE(read.count(clip)) << clip << " was not read";
    EXPECT_FALSE(read.count(Clip(Config().MusicMain))) << "the music streams; it is never read whole";
    EXPECT_TRUE(output.effects.empty()) << "reading a clip does not play it";

    const size_t once = output.preloads.size();
    audio->PreloadEffects();
    EXPECT_EQ(output.preloads.size(), once) << "the clips stay read; a later battle reads none again";
}

TEST_F(AudioManagerTest, TheFirstEntryOfAWeaponWinsAndAMissingWeaponFallsBackToTheFirstEntry) {
    Start();
    // Two entries for Anvil and none for Piano: the first shows which duplicate wins, the second
    // what a missing weapon gets.
    Config().WeaponSounds = {
        {ThrowObjectName::Anvil, "anvil_throw", {"anvil_hit_1"}},
        {ThrowObjectName::Anvil, "piano_throw", {"piano_hit_1"}},
        {ThrowObjectName::Vase, "vase_throw", {"vase_hit_1"}},
    };
    // Weapon sounds are looked up in a map that Load builds, so a changed list has no effect until
    // Load runs again.
    Config().Load();

    engine::LogCapture log;
    audio->PlayWeaponThrow(ThrowObjectName::Anvil);
    audio->PlayWeaponHit(ThrowObjectName::Anvil);
    audio->PlayWeaponThrow(ThrowObjectName::Vase);
    EXPECT_FALSE(log.Contains("not found"));

    // Piano has no entry, so its throw and its hit both come from the first entry of the list, the
    // one for Anvil, and the gap is logged.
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
    // With two equally likely clips, 200 draws are all the first with odds of 2^-200 and all the
    // second with the same, which adds up to the 2^-199 below.
    for (int i = 0; i < 200; ++i) audio->PlayWeaponHit(ThrowObjectName::Stone);
    ASSERT_EQ(output.effects.size(), 200u);
    std::set<std::string> heard(output.effects.begin(), output.effects.end());
    EXPECT_EQ(heard, (std::set<std::string>{Clip("stone_hit_1"), Clip("stone_hit_2")}))
        << "both variations come up (a miss here has odds of 2^-199)";

    output.effects.clear();
    // An empty hit list must be noticed before a random index is drawn, as there is nothing to
    // draw from.
    audio->PlayWeaponHit(ThrowObjectName::Bow);
    EXPECT_TRUE(output.effects.empty()) << "a weapon without hit clips plays nothing";
}

// One death list and the order in which consecutive deaths must go through it.
struct DeathCase {
    const char* name;
    std::vector<std::string> deaths;
    std::vector<int> expectedOrder;  // indexes into deaths, one per call
};
// GoogleTest finds this by the argument's type and prints the case name instead of the raw bytes
// of the struct.
void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DeathSoundOrder : public AudioManagerTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeathSoundOrder, DeathsPlayInTurn) {
    Start();
    const DeathCase& c = GetParam();
    // Deaths are read straight from the list, so unlike the weapon sounds they need no Load after
    // a change.
    Config().Deaths = c.deaths;
    // The last played index starts at 0, so the first death plays index 1. Three clips therefore
    // give 1, 2, 0 and round again, while a single clip gives 0 every time.
    for (size_t i = 0; i < c.expectedOrder.size(); ++i) audio->PlayRandomDeadSound();
    std::vector<std::string> expected;
    for (int index : c.expectedOrder) expected.push_back(Clip(c.deaths[static_cast<size_t>(index)]));
    EXPECT_EQ(output.effects, expected);
}

// The last argument names each case after its `name` field, which must therefore be unique and
// usable as part of a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeathSoundOrder,
    ::testing::Values(DeathCase{"three", {"death_1", "death_2", "death_3"}, {1, 2, 0, 1, 2, 0, 1}},
                      DeathCase{"one", {"death_4"}, {0, 0, 0}}, DeathCase{"two", {"death_1", "death_5"}, {1, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, WithoutDeathClipsADeathPlaysNothing) {
    Start();
    Config().Deaths.clear();
    // With no clips there is no valid index, so the call has to return without touching the list.
    audio->PlayRandomDeadSound();
    EXPECT_TRUE(output.effects.empty());
}

TEST_F(AudioManagerTest, StarsAndKillStreaksPickTheirClips) {
    Start();
    // Five calls give three clips: -1 and 3 lie outside the three stars and are ignored, not
    // clamped to the nearest one.
    for (int star = -1; star <= 3; ++star) audio->PlayStar(star);
    EXPECT_EQ(output.effects, (std::vector<std::string>{Clip(Config().Stars[0]), Clip(Config().Stars[1]),
                                                        Clip(Config().Stars[2])}));
    output.effects.clear();
    // Seven hit counts give three clips in rising order, so the other four play nothing, and a
    // long streak does not repeat the last clip.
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
    // Requests made while the switch was off are dropped, not kept for later: only this new one
    // follows the first two.
    audio->VibratePeek();
    EXPECT_EQ(vibration.requests, (std::vector<engine::VibrationPattern>{engine::VibrationPattern::Pop,
                                                                         engine::VibrationPattern::Peek,
                                                                         engine::VibrationPattern::Peek}));
}

TEST(AudioManagerVibration, NothingVibratesBeforeTheServiceIsSwitchedOn) {
    test_support::TestGame game;
    game.Start(HoldingSavedData());  // the vibration service is switched on after the load
    AudioManager* audio = game.Ctx().AudioManager;
    audio->VibratePop();
    EXPECT_TRUE(game.vibration.requests.empty());
    EXPECT_EQ(game.vibration.inits, 0);
    // Called twice on purpose: a repeated call must not start the vibrator again.
    audio->InitVibration();
    audio->InitVibration();
    EXPECT_EQ(game.vibration.inits, 1) << "started once";
    audio->VibratePop();
    EXPECT_EQ(game.vibration.requests.size(), 1u);
}

TEST(AudioManagerDevice, WithoutStandInsTheBuilderOpensTheMachinesDevice) {
    // The last argument 0 leaves a value that is already set alone.
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // as the test run sets it
    test_support::TestGame game;
    game.Prefs();
    Main* main = BuildGame(game.platform);
    ASSERT_NE(main, nullptr);
    AudioManager* made = main->Context().AudioManager;
    // The cast succeeds only if the builder made a real device; any other kind of output gives
    // null.
    auto* device = dynamic_cast<engine::AudioDevice*>(made->Output());
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->IsOpen()) << "SDL_AUDIODRIVER=dummy gives a device";
    // BuildGame runs the whole start-up, load included, so the music is already playing when it
    // returns.
    EXPECT_TRUE(device->IsMusicPlaying());
    made->PlayButtonClick();
    // The music that is already running does not count as an effect, so the click is the first
    // one.
    EXPECT_EQ(device->Stats().effectsStarted, 1u);
    EXPECT_TRUE(made->IsVibrationActive());
}

}  // namespace
