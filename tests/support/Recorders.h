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
    // The parameters of the last event of that name; throws when there is none.
    const outside::AnalyticsParams& ParamsOf(const std::string& name) const;
    // Every event's name, in order.
    std::vector<std::string> Names() const;

    std::vector<CapturedEvent> events;
    int flushes = 0;
    // Called with the event's name (or "flush") as it arrives.
    std::function<void(const std::string&)> onReport;
};

// Effects and music starts are recorded instead of played.
class RecordingOutput : public engine::IAudioOutput {
public:
    bool PlayEffect(const std::string& file) override {
        effects.push_back(file);
        return true;
    }
    bool Preload(const std::string& file) override {
        preloads.push_back(file);
        return true;
    }
    bool PlayMusic(const std::string& file) override {
        musicStarts.push_back(file);
        return music = true;
    }
    void StopMusic() override {
        if (music) ++musicStops;
        music = false;
    }
    bool IsMusicPlaying() const override { return music; }
    // How many times a clip (by its name in the audio config) was played.
    int Count(const std::string& clip) const;

    std::vector<std::string> effects;
    std::vector<std::string> preloads;
    std::vector<std::string> musicStarts;
    int musicStops = 0;
    bool music = false;  // playing
};

class RecordingVibration : public engine::IVibration {
public:
    void Init() override { ++inits; }
    void Vibrate(engine::VibrationPattern pattern) override { requests.push_back(pattern); }
    int inits = 0;
    std::vector<engine::VibrationPattern> requests;
};

}  // namespace test_support
