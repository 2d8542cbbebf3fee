// The SDL_mixer device on SDL's dummy driver (a working device that outputs
// nothing), its silent fallback, and the game-controller rumble without a controller.
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Vibration.h"
#include "engine/log/Log.h"

#include <SDL_mixer.h>
#include "../support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The path follows the asset root. Tests also use it for a clip that does not exist, so a returned
// path is no proof of a file.
std::string Sound(const std::string& name) { return engine::AssetStore::PathOf("sounds/" + name, ".wav"); }

TEST(AudioDevice, OpensOnTheDummyDriverWithSixteenEffectsChannels) {
    // The driver must be set before the device is constructed, because the constructor opens it.
    // Declared first, it is also destroyed last, so the setting still holds while the device
    // closes.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::AudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    EXPECT_EQ(device.DriverName(), "dummy");
    EXPECT_EQ(device.EffectChannels(), 16);

    EXPECT_TRUE(device.PlayEffect(Sound("button_click")));
    EXPECT_TRUE(device.PlayEffect(Sound("button_click")));
    EXPECT_EQ(device.Stats().effectsStarted, 2u);
    EXPECT_EQ(device.CachedClips(), 1) << "a clip is read once";
}

TEST(AudioDevice, APreloadedClipIsReadOnceAndItsPlayReadsNothingMore) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::AudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    engine::LogCapture log;
    EXPECT_TRUE(device.Preload(Sound("button_click")));
    EXPECT_EQ(device.CachedClips(), 1);
    EXPECT_EQ(device.PlayingEffects(), 0) << "reading a clip does not play it";
    EXPECT_TRUE(device.PlayEffect(Sound("button_click")));
    EXPECT_EQ(device.CachedClips(), 1);

    const std::string missing = Sound("no_such_clip");
    EXPECT_FALSE(device.Preload(missing));
    // The failed read is remembered: this second request for the same path fails too, but adds no
    // second log line.
    EXPECT_FALSE(device.PlayEffect(missing));
    EXPECT_EQ(log.Count("cannot read the clip " + missing), 1) << "a preload failure is the one log line";
}

TEST(AudioDevice, OneShotsOverlapAndTheSeventeenthTakesTheOldestChannel) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::AudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    // The music file is a clip of many seconds: none of these ends during the test.
    const std::string longClip = Sound("music_main");
    // Each one-shot takes a channel of its own, so sixteen long ones leave no channel free.
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(device.PlayEffect(longClip));
    EXPECT_EQ(device.PlayingEffects(), 16);
    EXPECT_EQ(device.Stats().effectsTakenOver, 0u);

    // With all 16 channels busy, the new effect replaces a running one. Started goes to 17, while
    // the number playing stays at 16.
    EXPECT_TRUE(device.PlayEffect(Sound("button_click")));
    EXPECT_EQ(device.Stats().effectsTakenOver, 1u);
    EXPECT_EQ(device.Stats().effectsStarted, 17u);
    EXPECT_EQ(device.PlayingEffects(), 16);

    // The stop takes effect at once; there is no fade to wait for before the count reads 0.
    device.StopEffects();
    EXPECT_EQ(device.PlayingEffects(), 0);
}

TEST(AudioDevice, AnUnreadableClipIsLoggedOnceAndPlaysNothing) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::AudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    engine::LogCapture log;
    const std::string missing = Sound("no_such_clip");
    EXPECT_FALSE(device.PlayEffect(missing));
    EXPECT_FALSE(device.PlayEffect(missing));
    EXPECT_EQ(log.Count("cannot read the clip " + missing), 1);
    // Each failed play counts, although only the first one is logged.
    EXPECT_EQ(device.Stats().effectsFailed, 2u);
    EXPECT_FALSE(device.PlayMusic(missing));
    EXPECT_FALSE(device.IsMusicPlaying());
}

TEST(AudioDevice, MusicLoopsUntilStoppedAndRestartsWhenPlayedAgain) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::AudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    ASSERT_TRUE(device.PlayMusic(Sound("music_main")));
    EXPECT_TRUE(device.IsMusicPlaying());
    device.StopMusic();
    EXPECT_FALSE(device.IsMusicPlaying());
    // Only a stop that ends playing music is counted, so musicStops stays at 1 after this second
    // call.
    device.StopMusic();
    EXPECT_EQ(device.Stats().musicStops, 1u) << "stopping silence counts nothing";
    ASSERT_TRUE(device.PlayMusic(Sound("music_main")));
    EXPECT_TRUE(device.IsMusicPlaying());
    EXPECT_EQ(device.Stats().musicStarts, 2u);
}

TEST(AudioDevice, VolumesAndMuteSwitchesReachTheMixer) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::AudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    device.SetEffectsVolume(0.5f);
    // A volume of -1 only asks the mixer for its current value. Half of MIX_MAX_VOLUME, which is
    // 128, gives 64.
    EXPECT_EQ(Mix_Volume(0, -1), 64);
    // Muting sets the mixer to 0 but leaves the stored 0.5 alone, which is what lets unmuting
    // bring back 64.
    device.SetEffectsMuted(true);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_FLOAT_EQ(device.EffectsVolume(), 0.5f) << "muting keeps the volume";
    device.SetEffectsMuted(false);
    // Channel 15 is the last of the sixteen; with channel 0 above, both ends of the range are
    // checked.
    EXPECT_EQ(Mix_Volume(15, -1), 64);

    device.SetMusicVolume(2.0f);
    EXPECT_FLOAT_EQ(device.MusicVolume(), 1.0f) << "clamped";
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    device.SetMusicMuted(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    device.SetMusicMuted(false);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
}

TEST(AudioDevice, WithoutAnAudioDeviceTheGameGoesOnSilent) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    // The capture comes before the device here, because the message is logged while the device is
    // being constructed.
    engine::LogCapture log;
    engine::AudioDevice device;
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(log.Count("the game runs silent"), 1);
    EXPECT_FALSE(device.PlayEffect(Sound("button_click")));
    EXPECT_FALSE(device.PlayMusic(Sound("music_main")));
    // Stop and the volume setter report nothing, so the check is that they return normally on a
    // device that never opened.
    device.StopMusic();
    device.SetEffectsVolume(0.3f);
    EXPECT_FALSE(device.IsMusicPlaying());
    EXPECT_EQ(device.EffectChannels(), 0);
}

TEST(AudioDevice, OnlyOneDeviceIsOpenAtATime) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::AudioDevice first;
    ASSERT_TRUE(first.IsOpen());
    {
        // The inner scope destroys the second device while the first is still open, so the play
        // after it shows that the first one's mixer survived.
        engine::LogCapture log;
        engine::AudioDevice second;
        EXPECT_FALSE(second.IsOpen());
        EXPECT_TRUE(log.Contains("already open"));
    }
    EXPECT_TRUE(first.PlayEffect(Sound("button_click"))) << "the second one closing leaves the first alone";
}

TEST(GamepadRumble, WithoutAControllerARequestIsALoggedNoOp) {
    engine::LogCapture log;
    engine::GamepadRumble rumble;
    rumble.Init();
    // Only after Init is it known whether a controller is there. With one connected the requests
    // would really rumble, so the test ends here.
    if (rumble.HasController()) GTEST_SKIP() << "a game controller is connected to this machine";
    rumble.Vibrate(engine::VibrationPattern::Pop);
    rumble.Vibrate(engine::VibrationPattern::Peek);
    // Both requests are counted as ignored, although the log mentions the missing controller once.
    EXPECT_EQ(rumble.Ignored(), 2u);
    EXPECT_EQ(rumble.Rumbles(), 0u);
    EXPECT_EQ(log.Count("no game controller"), 1) << "said once, not per request";
}

}  // namespace
