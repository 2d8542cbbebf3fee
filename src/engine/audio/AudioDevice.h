#pragma once
// The machine's audio output on SDL_mixer: a set of effects channels for one-shots
// (each play takes a free channel; with all of them busy the oldest one is taken
// over), one music channel that loops a track, volumes and mute switches for both.
//
// Clips are read once per file and kept (Mix_Chunk by path) until the device
// closes; a file that cannot be read is logged once and then skipped quietly.
//
// Without an audio device (a server, CI, a broken driver) the device stays closed:
// one log line says so, every play returns false and the game goes on silent.
// SDL_AUDIODRIVER=dummy gives a working device that outputs nothing.
//
// SDL_mixer has one output per process: open one AudioDevice at a time (a second
// one stays closed and says so). Main thread only.
#include "engine/audio/AudioOutput.h"

#include <cstdint>
#include <map>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

struct AudioDeviceOptions {
    int frequency = 22050;  // the shipped clips' own rate: reading one resamples nothing
    int outputChannels = 2;  // stereo
    int chunkSize = 512;     // samples per mixing buffer: 23 ms, as 1024 at 44.1 kHz
    int effectChannels = 16;
};

class AudioDevice final : public IAudioOutput {
public:
    // What happened so far; tools and tests read these.
    struct Counters {
        uint64_t effectsStarted = 0;  // PlayEffect calls that started a sound
        uint64_t effectsTakenOver = 0;  // of those, started on the oldest busy channel
        uint64_t effectsFailed = 0;   // PlayEffect calls that started nothing
        uint64_t musicStarts = 0;
        uint64_t musicStops = 0;      // StopMusic calls that stopped a playing track
    };

    explicit AudioDevice(AudioDeviceOptions options = {});
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // False: no device, everything is silent.
    bool IsOpen() const { return _open; }
    // The SDL audio driver in use ("pulseaudio", "dummy", ...); empty when closed.
    const std::string& DriverName() const { return _driver; }
    int EffectChannels() const { return _open ? _effectChannels : 0; }

    bool PlayEffect(const std::string& file) override;
    bool PlayMusic(const std::string& file) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;

    bool Preload(const std::string& file) override;
    // Stops every effect that is playing.
    void StopEffects();
    // Effects channels that are playing (or paused) now.
    int PlayingEffects() const;
    int CachedClips() const { return static_cast<int>(_chunks.size()); }

    // 0..1 (clamped). Muting keeps the volume, so unmuting brings it back.
    void SetEffectsVolume(float volume);
    void SetMusicVolume(float volume);
    float EffectsVolume() const { return _effectsVolume; }
    float MusicVolume() const { return _musicVolume; }
    void SetEffectsMuted(bool muted);
    void SetMusicMuted(bool muted);
    bool EffectsMuted() const { return _effectsMuted; }
    bool MusicMuted() const { return _musicMuted; }

    const Counters& Stats() const { return _counters; }

private:
    Mix_Chunk* Chunk(const std::string& file);
    Mix_Music* Music(const std::string& file);
    void ApplyEffectsVolume();
    void ApplyMusicVolume();

    bool _open = false;
    bool _ownsSubsystem = false;
    std::string _driver;
    int _effectChannels = 0;
    float _effectsVolume = 1.0f;
    float _musicVolume = 1.0f;
    bool _effectsMuted = false;
    bool _musicMuted = false;
    std::map<std::string, Mix_Chunk*> _chunks;  // nullptr: the file could not be read
    std::map<std::string, Mix_Music*> _tracks;  // nullptr likewise
    std::string _musicFile;                     // the track started last, while it plays
    Counters _counters;
};

}  // namespace engine
