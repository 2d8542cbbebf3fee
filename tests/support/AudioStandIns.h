#pragma once
// The audio and vibration of a test: effects are recorded instead of played, the
// music only remembers whether it runs, and vibration requests are counted.
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Vibration.h"

#include <string>
#include <vector>

namespace test_support {

class RecordingOutput : public engine::IAudioOutput {
public:
    bool PlayEffect(const std::string& file) override {
        effects.push_back(file);
        return true;
    }
    bool PlayMusic(const std::string&) override { return music = true; }
    void StopMusic() override { music = false; }
    bool IsMusicPlaying() const override { return music; }

    std::vector<std::string> effects;
    bool music = false;
};

class RecordingVibration : public engine::IVibration {
public:
    void Init() override {}
    void Vibrate(engine::VibrationPattern) override { ++taps; }
    int taps = 0;
};

}  // namespace test_support
