#pragma once
// The analytics parameter builders that several events share, and the advert policy
// (when the banner and the full-screen advert may appear). Made once at start-up.
#include "game/services/IAnalytics.h"

#include <functional>
#include <string>

class GlobalContext;

class AnalyticsManager {
public:
    explicit AnalyticsManager(GlobalContext& globalContext) : _globalContext(globalContext) {}
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    // What the policy asks of the ad network. An unset member means there is no ad
    // network behind it (this build has none yet); the ad service fills them in.
    struct AdNetwork {
        std::function<void()> ShowBanner;
        std::function<void()> HideBanner;
        // Shows a loaded interstitial, running onShown first; nothing when none is loaded.
        std::function<void(std::function<void()> onShown)> ShowInterstitial;
    };
    AdNetwork Ads;

    // Every bought weapon of the inventory, in its order: name -> {"rank", "level"}.
    outside::AnalyticsNestedMap GetOpenedWeapons() const;
    // Every worn piece of the first fighter: name -> {"rank", "level"}; the text
    // "none" when nothing is worn (or there is no fighter).
    outside::AnalyticsValue GetWearedArmors() const;
    // The current league's band, "from-to" ("1200-1500"); "" without a league.
    std::string GetPVPLeagueRange() const;

    void ShowBanner();
    void HideBanner();
    // Asks for a full-screen advert: only without bought no-ads, after more than one
    // played game and at least GlobalConstants::INTERSTELLAR_ADS_TIME seconds after the last one.
    void ShowInterstellar();

private:
    GlobalContext& _globalContext;
};
