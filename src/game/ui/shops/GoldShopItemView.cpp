/*
 * Fills one gold offer's tile from the shop config and raises the offer's key when its buy button
 * is clicked. OnAttach finds the widgets; Install then stores the context and key that SetItem and
 * SetItemLocalization read, so neither may run before it. The two share BuyText: a jewel offer's
 * price comes from SetItem, the video tile's label from SetItemLocalization.
 */
#include "game/ui/shops/GoldShopItemView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/economy/ShopConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/LM.h"

void GoldShopItemView::OnAttach() {
    engine::ui::ScreenBinder bind(Owner(), "ui/GoldShop");
    bind.Bind("Title", &TitleText);
    bind.Bind("Price", &PriceLabel);
    bind.Bind("Icon", &Icon);
    bind.Bind("Buy", &BuyButton);
    bind.Bind("Buy/Label", &BuyText);
}

void GoldShopItemView::Install(GlobalContext& context, GoldShopPurchases key, bool isVideo) {
    _context = &context;
    ItemKey = key;
    IsVideoAds = isVideo;
    // The handler reads ItemKey at the click, not the key passed here. Each Install adds a
    // handler, so a tile is installed once.
    if (BuyButton) BuyButton->OnClick.Add([this] { OnItemClicked.Raise(ItemKey); });
    SetItem();
}

void GoldShopItemView::SetItem() {
    const auto& items = _context->ShopConfig->GoldShopItemsByKey;
    auto entry = items.find(ItemKey);
    // A key the config lacks leaves the tile as it was, the button's state included.
    if (entry == items.end()) return;
    const GoldShopItemModel& item = entry->second;
    const LM& lm = *_context->LM;
    if (!IsVideoAds && BuyText)
        BuyText->text = FormatText("{0}{1}", {StringExtentions::GetCurrencyTextSprite(Icons::Jewels, IconSize),
                                              lm.Decorate(std::to_string(item.JewelsCost))});
    if (PriceLabel)
        PriceLabel->text = FormatText("{0}{1}", {StringExtentions::GetCurrencyTextSprite(Icons::Gold, IconSize),
                                                 lm.Decorate(std::to_string(item.Count))});
    if (Icon) Icon->sprite = item.Icon;
    // A video tile pays only for a video watched to the end: with none to watch it waits, greyed.
    if (IsVideoAds && BuyButton) {
        // Readiness is sampled here, so the button follows it only as often as SetItem runs.
        const bool ready = _context->GlobalDataManager->Controller.IsRewardedVideoReady();
        BuyButton->interactable = ready;
        if (auto* plate = BuyButton->Owner().GetComponent<engine::ui::Image>())
            plate->sprite = ready ? "ui/widgets/button_purple" : "ui/widgets/button_grey";
    }
}

void GoldShopItemView::SetItemLocalization(const std::string& title) {
    if (TitleText) TitleText->text = title;
    if (IsVideoAds && BuyText)
        BuyText->text = StringExtentions::GetCurrencyTextSprite(Icons::Video, IconSize) + _context->LM->Word(WatchId);
}
