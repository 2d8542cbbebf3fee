/*
 * Imitates an ad network with a timer and a chosen behaviour. A request fills _show, Pump adds
 * time to it, and Showing derives the countdown and the close button from it. Close, or a failure
 * inside Pump, goes through End, which moves the callback into _due for Pump to run. IsLoaded
 * refuses while _show is set, so one full-screen advert runs at a time, while the banner is a
 * separate flag. Before Initialize nothing loads.
 */
#include "outside/ads/StandInAdNetwork.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace outside {

const char* AdOutcomeName(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Completed: return "Completed";
        case AdOutcome::Skipped: return "Skipped";
        case AdOutcome::Failed: return "Failed";
        case AdOutcome::NoFill: return "NoFill";
    }
    return "?";
}

std::optional<AdBehaviour> AdBehaviourFromName(const std::string& name) {
    if (name == "fill") return AdBehaviour::Fill;
    if (name == "skip") return AdBehaviour::Skip;
    if (name == "fail") return AdBehaviour::Fail;
    if (name == "nofill") return AdBehaviour::NoFill;
    return std::nullopt;
}

void StandInAdNetwork::Initialize(const std::string& appKey, bool consent) {
    _appKey = appKey;
    _initialized = true;
    engine::Log::Info(std::string("ads: the desktop ad network is up (consent ") + (consent ? "given" : "refused") + ")");
}

bool StandInAdNetwork::IsLoaded(AdKind kind) const {
    if (!_initialized || _show) return false;
    switch (_behaviour) {
        case AdBehaviour::Fill:
        case AdBehaviour::Skip: return true;
        // A broken video still loads; only its playing fails.
        case AdBehaviour::Fail: return kind == AdKind::RewardedVideo;
        case AdBehaviour::NoFill: return false;
    }
    return false;
}

void StandInAdNetwork::ShowRewardedVideo(OnRewardedEnd onEnd) {
    if (!IsLoaded(AdKind::RewardedVideo)) {
        // Also taken while another advert shows; that one keeps its own callback and time.
        _due.emplace_back(std::move(onEnd), AdOutcome::NoFill);
        return;
    }
    _show = Show{AdKind::RewardedVideo, 0.0, VIDEO_SECONDS, std::move(onEnd)};
}

bool StandInAdNetwork::ShowInterstitial() {
    if (!IsLoaded(AdKind::Interstitial)) return false;
    // No callback, so closing this advert answers nobody.
    _show = Show{AdKind::Interstitial, 0.0, INTERSTITIAL_SECONDS, nullptr};
    return true;
}

void StandInAdNetwork::ShowBanner(const std::string& placement) {
    // The banner has its own fill, so a full-screen advert on screen does not stop it.
    if (_initialized && (_behaviour == AdBehaviour::Fill || _behaviour == AdBehaviour::Skip)) _bannerShown = true;
}

void StandInAdNetwork::HideBanner() { _bannerShown = false; }

std::optional<AdShowing> StandInAdNetwork::Showing() const {
    if (!_show) return std::nullopt;
    AdShowing s;
    s.Kind = _show->kind;
    // Held at zero once the time is up: a 5-second video played for 6 seconds has 0 left, not -1,
    // and may then be closed.
    s.SecondsLeft = std::max(0.0, _show->length - _show->played);
    const bool skippable = _show->kind == AdKind::RewardedVideo && _behaviour == AdBehaviour::Skip;
    s.CanClose = skippable || s.SecondsLeft <= 0.0;
    return s;
}

void StandInAdNetwork::Close() {
    const auto showing = Showing();
    if (!showing || !showing->CanClose) return;
    // The behaviour decides the outcome, not the time played: under Skip, even a video closed
    // after its countdown ends Skipped.
    End(_behaviour == AdBehaviour::Skip ? AdOutcome::Skipped : AdOutcome::Completed);
}

void StandInAdNetwork::End(AdOutcome outcome) {
    // Needs _show to be set, which both callers check. The callback is moved out before the reset
    // destroys it.
    if (_show->onEnd) _due.emplace_back(std::move(_show->onEnd), outcome);
    _show.reset();
}

void StandInAdNetwork::Pump(double elapsedSeconds) {
    if (_show) {
        // Negative time counts as zero, so the countdown never runs backwards.
        _show->played += std::max(0.0, elapsedSeconds);
        // Checked before the answers are taken below, so a failure is reported in the same Pump:
        // steps of 1.0 and 0.5 seconds reach 1.5, and the second one delivers Failed.
        if (_show->kind == AdKind::RewardedVideo && _behaviour == AdBehaviour::Fail &&
            _show->played >= FAIL_AFTER_SECONDS)
            End(AdOutcome::Failed);
    }
    // An answer may ask for the next advert; that one answers at the next Pump.
    auto due = std::move(_due);
    // A moved-from vector has no promised content, so it is emptied explicitly. Callbacks can then
    // append to _due without disturbing the loop over the local list.
    _due.clear();
    for (auto& [onEnd, outcome] : due)
        if (onEnd) onEnd(outcome);
}

}  // namespace outside
