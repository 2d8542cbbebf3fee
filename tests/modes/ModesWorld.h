#pragma once
// The whole start-up on stand-ins (TestGame): the stage template (backdrop, shine,
// shadows, floor), the shipped configs, the first mode entered, a camera of a chosen
// screen size. The analytics sink and the audio are the game's recorders, and the
// advert hooks of the analytics manager record what they are asked.
#include "game/modes/Mode.h"
#include "support/TestGame.h"

#include <string>
#include <vector>

class BackgroundController;
class ScenesManager;
class SettingsDataModel;

namespace modes_test {

class ModesWorld {
public:
    static constexpr double kFrame = test_support::kFrame;

    // A screen of width x height pixels (the default has the aspect 2).
    explicit ModesWorld(int width = 2000, int height = 1000);

    // The start-up sequence; it enters the first mode: the main menu of a player who has
    // been through the tutorial, or the tutorial of a fresh install when tutorialDone
    // is false.
    void Start();
    void Frame(double seconds = kFrame) { game.Frame(seconds); }
    void Wait(double seconds) { game.Wait(seconds); }
    // Past the UI guard of the last timed state, so the next switch is not refused.
    void PastGuard() { Wait(0.7); }

    // Picks level `id` of the current world, as the map does, then the campaign.
    void StartCampaignLevel(int id);

    GlobalContext& Ctx() { return game.Ctx(); }
    ScenesManager& Scenes();
    SettingsDataModel& Settings();
    BackgroundController& Backdrop();
    int Energy();

    bool tutorialDone = true;
    test_support::TestGame game;
    engine::FrameClock& clock = game.clock;
    engine::ManualClockSource& clockSource = game.clockSource;
    engine::Camera& camera = game.camera;
    test_support::CapturingAnalytics& analytics = game.analytics;
    test_support::RecordingOutput& audio = game.audio;
    // What the analytics manager's advert hooks were asked, in order.
    std::vector<std::string> adRequests;
};

}  // namespace modes_test
