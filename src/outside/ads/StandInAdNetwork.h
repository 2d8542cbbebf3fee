#pragma once
// The desktop's ad network: an advert of our own that the game draws full-screen,
// with a countdown and a close button, ended the way the driver's --ads picks:
//   fill    a video is ready; its close button comes when the countdown has run out,
//           and closing then counts as watched (Completed);
//   skip    a video is ready and may be closed at once; it ends Skipped;
//   fail    the video breaks FAIL_AFTER_SECONDS into playing (Failed);
//   nofill  the network has nothing to show (NoFill; no banner, no full-screen advert).
// Full-screen adverts and the banner are ready in fill and skip.
#include "outside/ads/AdNetwork.h"

#include <optional>
#include <string>
#include <vector>

namespace outside {

enum class AdBehaviour { Fill, Skip, Fail, NoFill };

// "fill", "skip", "fail", "nofill"; nullopt for any other text.
std::optional<AdBehaviour> AdBehaviourFromName(const std::string& name);

class StandInAdNetwork : public AdNetwork {
public:
    static constexpr double VIDEO_SECONDS = 5.0;
    static constexpr double INTERSTITIAL_SECONDS = 3.0;
    static constexpr double FAIL_AFTER_SECONDS = 1.5;

    explicit StandInAdNetwork(AdBehaviour behaviour) : _behaviour(behaviour) {}

    void Initialize(const std::string& appKey, bool consent) override;
    bool IsLoaded(AdKind kind) const override;
    void ShowRewardedVideo(OnRewardedEnd onEnd) override;
    bool ShowInterstitial() override;
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    bool BannerShown() const override { return _bannerShown; }
    std::optional<AdShowing> Showing() const override;
    void Close() override;
    void Pump(double elapsedSeconds) override;

    AdBehaviour Behaviour() const { return _behaviour; }
    // The key the game initialised the network with; empty before.
    const std::string& AppKey() const { return _appKey; }

private:
    struct Show {
        AdKind kind = AdKind::RewardedVideo;
        double played = 0.0;
        double length = 0.0;
        OnRewardedEnd onEnd;
    };
    void End(AdOutcome outcome);

    AdBehaviour _behaviour;
    std::string _appKey;
    bool _initialized = false;
    bool _bannerShown = false;
    std::optional<Show> _show;
    // Answers wait here for the next Pump.
    std::vector<std::pair<OnRewardedEnd, AdOutcome>> _due;
};

}  // namespace outside
