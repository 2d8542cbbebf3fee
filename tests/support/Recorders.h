#pragma once
// What a test's game reports to the outside, kept for the test to read: analytics
// events, the sounds and music it plays and the vibrations it asks for.
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Vibration.h"
#include "outside/analytics/AnalyticsClient.h"

#include <functional>
#include <string>
#include <vector>

namespace test_support {

struct CapturedEvent {
    std::string name;
    outside::AnalyticsParams params;
};

class CapturingAnalytics : public outside::AnalyticsClient {
public:
    void ReportEvent(const std::string& name, const outside::AnalyticsParams* params) override;
    void Flush() override;

    int Count(const std::string& name) const;
    // The last event of that name, nullptr when none came.
    const CapturedEvent* Last(const std::string& name) const;
    std::vector<const CapturedEvent*> Named(const std::string& name) const;

    std::vector<CapturedEvent> events;
    int flushes = 0;
    // Called with the event's name (or "flush") as it arrives.
    std::function<void(const std::string&)> onReport;
};

// Effects are recorded instead of played; the music only remembers whether it runs.
class RecordingOutput : public engine::IAudioOutput {
public:
    bool PlayEffect(const std::string& file) override {
        effects.push_back(file);
        return true;
    }
    bool PlayMusic(const std::string&) override { return music = true; }
    void StopMusic() override { music = false; }
    bool IsMusicPlaying() const override { return music; }
    // How many times a clip (by its name in the audio config) was played.
    int Count(const std::string& clip) const;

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
