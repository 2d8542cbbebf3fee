#pragma once
// Plays every sound of the game and obeys the player's sound and music switches.
// Sits on a scene object; the start-up routine installs it with the context.
//
// Effects check the sound switch at each play, so switching sound off silences only
// later sounds. The music track is set at the save store's load event and then
// follows the music switch: on starts it from the beginning, off stops it.
//
// Vibration lives here too: two short taps, requested only once the start-up has
// switched the service on and only while the player's vibration switch is on.
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "game/combat/ThrowObjectName.h"
#include "game/economy/SpellName.h"
#include "game/services/AudioConfig.h"

#include <memory>
#include <string>

class GlobalContext;
class SettingsDataModel;
namespace engine {
class IAudioOutput;
class IVibration;
}  // namespace engine

class AudioManager : public engine::Component {
public:
    // Plays on the machine's audio device and rumbles a game controller; both are
    // opened at Install and closed with the manager.
    AudioManager();
    // Plays and vibrates through the given services, which outlive the manager.
    AudioManager(engine::IAudioOutput& output, engine::IVibration& vibration);
    ~AudioManager() override;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // The index in AudioConfig::Deaths played last; the next death plays the one after.
    int lastPlayedDeathSound = 0;

    // Keeps the context and subscribes OnLoad to the save store's load event. The
    // start-up installs it (after the progress and settings models exist) before
    // anything plays.
    void Install(GlobalContext& globalContext);
    // Sets the music track, follows the music switch from now on, applies it.
    void OnLoad();
    // Music on: the track plays (from the beginning unless it is already playing);
    // off: it stops.
    void SetPlayMusic();

    // One-shots; each plays only while sound is on. An empty clip plays nothing.
    void PlayClip(const AudioClip& clip);
    void PlayButtonClick();
    void PlayWeaponThrow(ThrowObjectName weapon);
    // One of the weapon's hit clips, picked uniformly at random.
    void PlayWeaponHit(ThrowObjectName weapon);
    // The death clips in turn: with three clips the calls play 1, 2, 0, 1, ...
    void PlayRandomDeadSound();
    // Stars[starIndex]: the sound of the (starIndex + 1)-th star of a won level.
    void PlayStar(int starIndex);
    // 2, 3 and 4 hits in a row: DoubleKill, tripleKill, QuadroKill; other counts nothing.
    void PlayKillStreak(int hitsInARow);
    // The cast sound of the spell; nothing when the table has none for it.
    void PlaySpellCast(SpellName spell);

    // Reads every effect of the sound table ahead of its first play (a battle's first
    // hits would otherwise wait for the disk inside their frame); the music streams on
    // its own. Nothing while the sound is off, since nothing would play; once done,
    // later calls do nothing.
    void PreloadEffects();

    bool IsSoundOn() const;
    bool IsMusicOn() const;
    bool IsMusicPlaying() const;

    // Start-up: finds the vibration device and switches the service on.
    void InitVibration();
    bool IsVibrationActive() const { return _vibrationActive; }
    bool IsVibrationAllowed() const;
    void VibratePop();
    void VibratePeek();

    // nullptr before Install when the manager opens its own device.
    engine::IAudioOutput* Output() const { return _output; }

private:
    SettingsDataModel& Settings() const;
    const ::AudioConfig& Config() const;
    void Play(const AudioClip& clip);

    GlobalContext* _globalContext = nullptr;
    std::unique_ptr<engine::IAudioOutput> _ownedOutput;
    std::unique_ptr<engine::IVibration> _ownedVibration;
    engine::IAudioOutput* _output = nullptr;
    engine::IVibration* _vibration = nullptr;
    bool _installed = false;
    bool _followsMusicSwitch = false;
    bool _vibrationActive = false;
    bool _effectsPreloaded = false;
    std::string _musicFile;
    // Whichever of the manager and the models goes first at shutdown.
    engine::Subscription _load;
    engine::Subscription _musicSwitch;
};
