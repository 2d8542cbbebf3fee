/*
 * Plays one-shot effects and a looping music track through SDL_mixer, reading each file at most
 * once into maps keyed by path. The constructor opens the output and sets _open; the public play,
 * stop and volume paths test it before they touch the mixer, so a closed device does no mixer
 * work. PlayEffect gets its clip from Chunk and PlayMusic its track from Music, and a null from
 * either means nothing can start. Volumes and mute flags are stored even while closed, and the two
 * Apply methods push them to the mixer.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {
namespace {

// SDL_mixer keeps one output for the whole process.
bool g_deviceOpen = false;

int MixerVolume(float volume, bool muted) {
    if (muted) return 0;
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

AudioDevice::AudioDevice(AudioDeviceOptions options) {
    // Tested before SDL is touched. _open stays false here, so this object's destructor returns
    // early and leaves the other device's output running.
    if (g_deviceOpen) {
        Log::Error("audio: an audio device is already open in this process; this one stays silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no audio device (") + SDL_GetError() + "); the game runs silent");
        return;
    }
    if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, options.outputChannels, options.chunkSize) != 0) {
        Log::Warning(std::string("audio: no audio device (") + Mix_GetError() + "); the game runs silent");
        // Gives back the subsystem reference taken above, because the destructor does nothing for
        // a device that never opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    _ownsSubsystem = true;
    _open = true;
    g_deviceOpen = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    _driver = driver ? driver : "";
    // Asks for at least one channel even if the options say zero or less, and keeps the count the
    // mixer really granted.
    _effectChannels = Mix_AllocateChannels(std::max(1, options.effectChannels));
    // Has to follow both the allocation and _open = true: the volume reaches only channels that
    // exist, and Apply does nothing while closed.
    ApplyEffectsVolume();
    ApplyMusicVolume();
    Log::Info("audio: device open (driver " + _driver + ", " + std::to_string(_effectChannels) + " effects channels)");
}

AudioDevice::~AudioDevice() {
    if (!_open) return;
    // Nothing may still read a clip when it is freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // A null entry only records a failed read, so there is nothing to free for it.
    for (auto& [file, chunk] : _chunks)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [file, track] : _tracks)
        if (track) Mix_FreeMusic(track);
    // The clips and tracks are freed while the mixer is still open, and the SDL subsystem it plays
    // through goes last.
    Mix_CloseAudio();
    if (_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceOpen = false;
}

// A failed read is cached as null too, so a bad path costs one attempt and one log line. The map
// owns the clip; callers must not free it.
Mix_Chunk* AudioDevice::Chunk(const std::string& file) {
    auto it = _chunks.find(file);
    if (it != _chunks.end()) return it->second;
    // Opened here rather than by Mix_LoadWAV, whose message for a missing file would
    // only say that it got no stream.
    SDL_RWops* stream = file.empty() ? nullptr : SDL_RWFromFile(file.c_str(), "rb");
    // The 1 hands the stream over to the loader, which closes it whether or not the clip can be
    // decoded.
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) Log::Error("audio: cannot read the clip " + file + ": " + Mix_GetError());
    _chunks.emplace(file, chunk);
    return chunk;
}

Mix_Music* AudioDevice::Music(const std::string& file) {
    auto it = _tracks.find(file);
    if (it != _tracks.end()) return it->second;
    Mix_Music* track = file.empty() ? nullptr : Mix_LoadMUS(file.c_str());
    if (!track) Log::Error("audio: cannot read the music " + file + ": " + Mix_GetError());
    _tracks.emplace(file, track);
    return track;
}

bool AudioDevice::Preload(const std::string& file) { return _open && Chunk(file) != nullptr; }

bool AudioDevice::PlayEffect(const std::string& file) {
    Mix_Chunk* chunk = _open ? Chunk(file) : nullptr;
    if (!chunk) {
        ++_counters.effectsFailed;
        return false;
    }
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        // Every channel is busy: the sound that started first gives way.
        const int oldest = Mix_GroupOldest(-1);
        // Playing on a busy channel cuts off its old sound. If there is no oldest channel, the
        // index is negative and the call ends as a failure below.
        if (oldest >= 0) channel = Mix_PlayChannel(oldest, chunk, 0);
        if (channel >= 0) ++_counters.effectsTakenOver;
    }
    if (channel < 0) {
        ++_counters.effectsFailed;
        return false;
    }
    ++_counters.effectsStarted;
    return true;
}

bool AudioDevice::PlayMusic(const std::string& file) {
    Mix_Music* track = _open ? Music(file) : nullptr;
    if (!track) return false;
    // Mix_PlayMusic replaces a playing track and always starts at the beginning.
    if (Mix_PlayMusic(track, -1) != 0) {
        Log::Error("audio: cannot play the music " + file + ": " + Mix_GetError());
        // An empty name makes IsMusicPlaying answer false after a failed start.
        _musicFile.clear();
        return false;
    }
    _musicFile = file;
    ++_counters.musicStarts;
    return true;
}

void AudioDevice::StopMusic() {
    if (!_open) return;
    // Asked before the halt, since afterwards nothing would be playing and the stop would go
    // uncounted.
    if (Mix_PlayingMusic()) ++_counters.musicStops;
    Mix_HaltMusic();
    _musicFile.clear();
}

bool AudioDevice::IsMusicPlaying() const { return _open && !_musicFile.empty() && Mix_PlayingMusic() != 0; }

void AudioDevice::StopEffects() {
    if (_open) Mix_HaltChannel(-1);
}

int AudioDevice::PlayingEffects() const { return _open ? Mix_Playing(-1) : 0; }

void AudioDevice::SetEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyEffectsVolume();
}

void AudioDevice::SetMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyMusicVolume();
}

void AudioDevice::SetEffectsMuted(bool muted) {
    _effectsMuted = muted;
    ApplyEffectsVolume();
}

void AudioDevice::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    ApplyMusicVolume();
}

void AudioDevice::ApplyEffectsVolume() {
    if (_open) Mix_Volume(-1, MixerVolume(_effectsVolume, _effectsMuted));
}

void AudioDevice::ApplyMusicVolume() {
    if (_open) Mix_VolumeMusic(MixerVolume(_musicVolume, _musicMuted));
}

}  // namespace engine
