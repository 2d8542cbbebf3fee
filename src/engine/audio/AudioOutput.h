#pragma once
// What the game plays sound through: one-shot effects that overlap one another and
// one looping music track. AudioDevice is the SDL_mixer one; tests put their own
// behind it.
#include <string>

namespace engine {

class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    // Plays the file once on a free effects channel, overlapping what already plays.
    // False when nothing was started (no device, unreadable file).
    virtual bool PlayEffect(const std::string& file) = 0;
    // Reads the clip now, so that its first play does not wait for the disk inside a
    // busy frame. False when it cannot be read (or there is no device).
    virtual bool Preload(const std::string& file) = 0;
    // Starts the file from its beginning on the music channel, looping until stopped;
    // a track that was playing is replaced. False when nothing was started.
    virtual bool PlayMusic(const std::string& file) = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
};

}  // namespace engine
