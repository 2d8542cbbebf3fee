#pragma once
// The platform's ad network as the game sees it: rewarded videos, a bottom banner and
// full-screen adverts between battles. Every answer runs from Pump() on the caller's
// thread (the frame loop), never inside the call that asked. A phone SDK draws its
// own adverts; a desktop stand-in says what it shows (Showing) for the game to draw.
#include <functional>
#include <optional>
#include <string>

namespace outside {

enum class AdKind { RewardedVideo, Banner, Interstitial };

// How a rewarded video ended: watched to the end, closed early, broken while playing,
// or never shown because the network had none to show.
enum class AdOutcome { Completed, Skipped, Failed, NoFill };

const char* AdOutcomeName(AdOutcome outcome);

// The advert on screen: its kind, the seconds until it may count as watched, and
// whether its close button is offered now.
struct AdShowing {
    AdKind Kind = AdKind::RewardedVideo;
    double SecondsLeft = 0.0;
    bool CanClose = false;
};

class AdNetwork {
public:
    using OnRewardedEnd = std::function<void(AdOutcome)>;
    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& appKey, bool consent) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    // Shows a loaded rewarded video; onEnd hears how it ended (NoFill when none is
    // loaded). One at a time: a request while one shows ends NoFill.
    virtual void ShowRewardedVideo(OnRewardedEnd onEnd) = 0;
    // Shows a loaded full-screen advert; false when none is loaded (nothing shows).
    virtual bool ShowInterstitial() = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool BannerShown() const = 0;
    // What the network has on screen, if it leaves the drawing to the game.
    virtual std::optional<AdShowing> Showing() const = 0;
    // The viewer pressed the advert's close button.
    virtual void Close() = 0;
    // Moves the network's time on by `elapsedSeconds` of real time and runs the answers due.
    virtual void Pump(double elapsedSeconds) = 0;
};

}  // namespace outside
