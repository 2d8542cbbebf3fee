/*
 * Polls the ad network on every tick and switches the banner object on or off to match, so no
 * event from the network is needed. The subscription belongs to the time service, not to the
 * object's own updates, so a hidden banner still notices when it must appear.
 */
#include "game/ui/ads/AdBanner.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/services/Ads.h"
#include "game/services/LM.h"
#include "game/services/Media.h"

AdBanner* AdBanner::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    return root ? root->AddComponent<AdBanner>() : nullptr;
}

void AdBanner::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("Text", &BannerText);
}

void AdBanner::OnInstall() {
    _tick = _globalContext->TimeService->OnTick.Subscribe([this](float) { Refresh(); });
}

void AdBanner::Refresh() {
    Ads* ads = Media::Instance ? Media::Instance->AdsProvider : nullptr;
    const bool shown = ads && ads->Network() && ads->Network()->BannerShown();
    // Ticks without a change stop here; the caption is therefore looked up only as the banner
    // appears, in the language of that moment.
    if (shown == Owner().ActiveSelf()) return;
    if (shown && BannerText) BannerText->text = _globalContext->LM->Word(TextId);
    SetActive(shown);
}
