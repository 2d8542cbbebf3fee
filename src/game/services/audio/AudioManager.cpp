/*
 * Turns sound requests into effect and music calls on one output, and taps on one vibration
 * device, after checking the player's switches. Install comes first, because the settings and the
 * sound table are reached through the context it keeps. The save store's load event then picks the
 * music track and starts following the music switch. Effect calls check the sound switch
 * themselves and end in Play, which turns a clip name into a file path. Vibration has its own
 * start step, InitVibration.
 */
#include "game/services/audio/AudioManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Vibration.h"
#include "engine/log/Log.h"
#include "game/core/GlobalContext.h"
#include "game/core/RandomSource.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"

#include <random>

AudioManager::AudioManager() = default;

AudioManager::AudioManager(engine::IAudioOutput& output, engine::IVibration& vibration)
    : _output(&output), _vibration(&vibration) {}

AudioManager::~AudioManager() = default;

void AudioManager::Install(GlobalContext& globalContext) {
    if (_installed) {
        engine::Log::Warning("AudioManager.Install called again; ignored");
        return;
    }
    _installed = true;
    _globalContext = &globalContext;
    // Services given to the constructor are kept; only a missing one is opened here. The owned
    // pointer holds its lifetime, while the raw pointer is what every other method uses.
    if (!_output) {
        _ownedOutput = std::make_unique<engine::AudioDevice>();
        _output = _ownedOutput.get();
    }
    if (!_vibration) {
        _ownedVibration = std::make_unique<engine::GamepadRumble>();
        _vibration = _ownedVibration.get();
    }
    // Subscribed last, so the context and the output are already set when OnLoad runs.
    _load = globalContext.SaveLoadManager->OnLoad.Subscribe([this] { OnLoad(); });
}

void AudioManager::OnLoad() {
    _musicFile = AudioClipPath(Config().MusicMain);
    // On a second load the flag keeps the first subscription, so one switch change does not call
    // SetPlayMusic twice; the track's path is still worked out again.
    if (!_followsMusicSwitch) {
        _followsMusicSwitch = true;
        _musicSwitch = Settings().OnMusicStateChanged.Subscribe([this] { SetPlayMusic(); });
    }
    SetPlayMusic();
}

void AudioManager::SetPlayMusic() {
    if (!_output) return;
    if (IsMusicOn()) {
        // The settings raise their event also when nothing changed; a track that
        // already plays goes on rather than jumping back to its start.
        if (!_musicFile.empty() && !_output->IsMusicPlaying()) _output->PlayMusic(_musicFile);
    } else {
        _output->StopMusic();
    }
}

SettingsDataModel& AudioManager::Settings() const { return _globalContext->GlobalDataManager->SettingsModel; }

const ::AudioConfig& AudioManager::Config() const { return *_globalContext->AudioConfig; }

bool AudioManager::IsSoundOn() const { return Settings().IsSoundOn(); }

bool AudioManager::IsMusicOn() const { return Settings().IsMusicOn(); }

bool AudioManager::IsMusicPlaying() const { return _output && _output->IsMusicPlaying(); }

// Does not look at the sound switch, so callers must check it first.
void AudioManager::Play(const AudioClip& clip) {
    if (!_output || clip.empty()) return;
    const std::string file = AudioClipPath(clip);
    if (file.empty()) {
        engine::Log::Error("AudioManager: '" + clip + "' is not a usable clip name");
        return;
    }
    _output->PlayEffect(file);
}

void AudioManager::PreloadEffects() {
    // The sound switch is tested before the flag is set, so a call made while sound is off leaves
    // a later call free to do the loading.
    if (_effectsPreloaded || !_output || !IsSoundOn()) return;
    _effectsPreloaded = true;
    const ::AudioConfig& config = Config();
    for (const AudioConfigClip& clip : config.AllClips()) {
        if (clip.Clip == config.MusicMain) continue;
        const std::string file = AudioClipPath(clip.Clip);
        if (!file.empty()) _output->Preload(file);
    }
}

void AudioManager::PlayClip(const AudioClip& clip) {
    if (IsSoundOn()) Play(clip);
}

void AudioManager::PlayButtonClick() { PlayClip(Config().ButtonClick); }

void AudioManager::PlayWeaponThrow(ThrowObjectName weapon) {
    if (!IsSoundOn()) return;
    if (const WeaponSounds* sounds = Config().GetWeaponSound(weapon)) Play(sounds->ThrowSound);
}

void AudioManager::PlayWeaponHit(ThrowObjectName weapon) {
    if (!IsSoundOn()) return;
    const WeaponSounds* sounds = Config().GetWeaponSound(weapon);
    // The empty check also protects the range below: size() - 1 on an empty list would wrap round
    // to a huge index. With three clips the pick is 0, 1 or 2, both ends included.
    if (!sounds || sounds->HitSound.empty()) return;
    std::uniform_int_distribution<size_t> pick(0, sounds->HitSound.size() - 1);
    Play(sounds->HitSound[pick(GameRandom(RandomConcern::Weapons).Engine())]);
}

void AudioManager::PlayRandomDeadSound() {
    if (!IsSoundOn()) return;
    const ::AudioConfig& config = Config();
    const int next = NextDeathSoundIndex(lastPlayedDeathSound, static_cast<int>(config.Deaths.size()));
    // A negative index means there is nothing to play; returning before the assignment keeps the
    // last played index usable for the next call.
    if (next < 0) return;
    lastPlayedDeathSound = next;
    Play(config.Deaths[static_cast<size_t>(next)]);
}

void AudioManager::PlayStar(int starIndex) {
    const ::AudioConfig& config = Config();
    // With three star clips, indexes 0 to 2 play; -1 or 3 is silently ignored.
    if (starIndex < 0 || starIndex >= static_cast<int>(config.Stars.size())) return;
    PlayClip(config.Stars[static_cast<size_t>(starIndex)]);
}

void AudioManager::PlaySpellCast(SpellName spell) {
    const ::AudioConfig& config = Config();
    // A negative value becomes a very large one in this cast, so the single upper check covers
    // both ends.
    const auto index = static_cast<size_t>(spell);
    if (index < config.Spells.size()) PlayClip(config.Spells[index]);
}

void AudioManager::PlayKillStreak(int hitsInARow) {
    const ::AudioConfig& config = Config();
    switch (hitsInARow) {
        case 2: PlayClip(config.DoubleKill); break;
        case 3: PlayClip(config.tripleKill); break;
        case 4: PlayClip(config.QuadroKill); break;
        default: break;
    }
}

void AudioManager::InitVibration() {
    if (!_vibration) {
        engine::Log::Warning("AudioManager: vibration started before Install; ignored");
        return;
    }
    if (_vibrationActive) return;
    _vibration->Init();
    _vibrationActive = true;
}

bool AudioManager::IsVibrationAllowed() const {
    // The active flag is only set once _vibration is non-null, which is why the two vibrate
    // methods use the pointer without testing it.
    return _vibrationActive && Settings().IsVibrationsOn();
}

void AudioManager::VibratePop() {
    if (IsVibrationAllowed()) _vibration->Vibrate(engine::VibrationPattern::Pop);
}

void AudioManager::VibratePeek() {
    if (IsVibrationAllowed()) _vibration->Vibrate(engine::VibrationPattern::Peek);
}
