/*
 * Mirrors the advert that the ad network reports as showing. Each tick asks the network for its
 * current showing, copies it to the widgets and _shown, and switches the screen on or off. The
 * close button only tells the network to close; the screen goes on a later tick, once the network
 * reports nothing showing. The outcome of a rewarded video arrives separately, through an event,
 * and is passed to the message window.
 */
#include "game/ui/ads/AdvertScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/core/UIMonoInstaller.h"
#include "game/services/Ads.h"
#include "game/services/LM.h"
#include "game/services/Media.h"
#include "game/ui/dialogs/InfoDialogueWindow.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

// Null when the media service, its ad provider or the network is absent. It is asked for anew on
// each use, so no pointer to the network is kept between ticks.
outside::AdNetwork* Network() {
    Ads* ads = Media::Instance ? Media::Instance->AdsProvider : nullptr;
    return ads ? ads->Network() : nullptr;
}

}  // namespace

AdvertScreen* AdvertScreen::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    return root ? root->AddComponent<AdvertScreen>() : nullptr;
}

int AdvertScreen::MessageId(outside::AdOutcome outcome) {
    switch (outcome) {
        case outside::AdOutcome::Completed: return CompletedId;
        case outside::AdOutcome::Skipped: return SkippedId;
        case outside::AdOutcome::Failed: return FailedId;
        case outside::AdOutcome::NoFill: return NoFillId;
    }
    // Reached only by a value outside the enumeration, which is then told as no advert available.
    return NoFillId;
}

void AdvertScreen::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("Poster/Headline", &HeadlineText);
    bind.Bind("Poster/Action", &ActionText);
    bind.BindObject("Countdown", &Countdown);
    bind.Bind("Countdown/Seconds", &SecondsText);
    bind.Bind("Hint", &HintText);
    bind.Bind("Close", &CloseButton);
}

void AdvertScreen::OnInstall() {
    if (CloseButton) CloseButton->OnClick.Add([] {
        if (outside::AdNetwork* network = Network()) network->Close();
    });
    // The back action goes through the close button, which Refresh hides while the network does
    // not allow closing.
    engine::ui::BackPresses(Owner(), CloseButton);
    // Every frame, paused or not: the advert counts real time.
    _tick = _globalContext->TimeService->OnTick.Subscribe([this](float) { Refresh(); });
    // Subscribed once, so the ad provider must exist by the time the screen is installed; without
    // it no outcome message is shown.
    if (Media::Instance && Media::Instance->AdsProvider)
        _ended = Media::Instance->AdsProvider->OnRewardedVideoEnded.Subscribe(
            [this](VideoRewards reward, outside::AdOutcome outcome) { OnVideoEnded(reward, outcome); });
}

void AdvertScreen::Refresh() {
    outside::AdNetwork* network = Network();
    const std::optional<outside::AdShowing> showing = network ? network->Showing() : std::nullopt;
    if (!showing) {
        if (Owner().ActiveSelf()) SetActive(false);
        // Forgetting the last showing keeps DescribeState from reporting an advert that has ended.
        _shown.reset();
        return;
    }
    // The widgets are filled before the screen is switched on, so it never appears with the texts
    // of the previous advert.
    ShowShowing(*showing);
    if (!Owner().ActiveSelf()) SetActive(true);
}

void AdvertScreen::ShowShowing(const outside::AdShowing& showing) {
    _shown = showing;
    const LM& lm = *_globalContext->LM;
    if (HeadlineText) HeadlineText->text = lm.Word(HeadlineId);
    if (ActionText) ActionText->text = lm.Word(ActionId);
    // Rounded up, so the last part of a second still counts: 4.2 s left reads 5 and 0.3 s reads 1.
    // The countdown disappears only when nothing is left.
    const int seconds = static_cast<int>(std::ceil(showing.SecondsLeft));
    if (Countdown) Countdown->SetActive(seconds > 0);
    if (SecondsText) SecondsText->text = std::to_string(seconds);
    // The hint belongs to rewarded videos whose time is still running; otherwise the text is
    // emptied, which also clears one left by an earlier advert.
    const bool rewarded = showing.Kind == outside::AdKind::RewardedVideo;
    if (HintText) HintText->text = rewarded && seconds > 0 ? lm.Word(RewardHintId) : std::string();
    if (CloseButton) CloseButton->Owner().SetActive(showing.CanClose);
}

// Does not look at whether the advert screen is up, so an outcome such as no fill, where no advert
// was shown, still reaches the player.
void AdvertScreen::OnVideoEnded(VideoRewards, outside::AdOutcome outcome) {
    if (InfoDialogueWindow* window = _globalContext->UIMonoInstaller->InfoDialogueWindow)
        window->SetInfo(_globalContext->LM->Word(MessageId(outcome)));
}

void AdvertScreen::DescribeState(nlohmann::ordered_json& facts) const {
    if (!_shown) return;
    facts["Kind"] = _shown->Kind == outside::AdKind::RewardedVideo ? "RewardedVideo" : "Interstitial";
    facts["SecondsLeft"] = _shown->SecondsLeft;
    facts["CanClose"] = _shown->CanClose;
}
