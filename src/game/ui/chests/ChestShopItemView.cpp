/*
 * Fills one chest's card from its config entry and the chests controller. SetChest comes first,
 * since both redraw methods return at once while no chest is set. Redraw asks the controller how
 * the next opening is paid, derives the labels and button layout from that answer, and finishes
 * with RedrawTimer. RedrawTimer in turn calls Redraw when its line changes between empty and
 * filled, so a one-second tick is enough to keep the buttons right.
 */
#include "game/ui/chests/ChestShopItemView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/economy/ChestsConfig.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/LM.h"

void ChestShopItemView::OnAttach() {
    engine::ui::ScreenBinder bind(Owner(), "ui/ChestsMenu");
    bind.Bind("", &Card);
    bind.Bind("Title", &TitleText);
    bind.Bind("Description", &DescriptionText);
    bind.Bind("TimerPlate/Timer", &TimerText);
    bind.Bind("Picture", &Picture);
    bind.BindObject("Stock", &StockBadge);
    bind.Bind("Stock/Count", &StockCount);
    bind.Bind("Open", &OpenButton);
    bind.Bind("Open/Label", &OpenLabel);
    bind.Bind("SmallOpen", &SmallOpenButton);
    bind.Bind("SmallOpen/Label", &SmallOpenLabel);
    bind.Bind("Video", &VideoButton);
    bind.Bind("Video/Label", &VideoLabel);
}

void ChestShopItemView::SetChest(const ChestData& data, std::function<void()> open, std::function<void()> video) {
    // Only the address is kept, so the config entry must stay in place for as long as the card is
    // used.
    _data = &data;
    Item = data.ItemType;
    if (Picture) Picture->sprite = data.ClosedSprite;
    // The remainder keeps the index inside the three sprites: a chest value of 3 would take sprite
    // 0 again.
    if (Card) Card->sprite = CardSprites[static_cast<size_t>(data.ItemType) % 3];
    for (engine::ui::Button* b : {OpenButton, SmallOpenButton})
        if (b) b->OnClick.Add(open);
    if (VideoButton) VideoButton->OnClick.Add(std::move(video));
}

void ChestShopItemView::Redraw(GlobalContext& ctx) {
    if (!_data) return;
    const LM& lm = *ctx.LM;
    ChestsController& chests = ctx.ChestsManager->Controller;
    // One answer serves the whole pass, so label, buttons and badge agree with each other.
    const ChestOpening next = chests.NextOpening(Item);
    if (TitleText) TitleText->text = lm.Word(_data->LocalizationNameId);
    if (DescriptionText) DescriptionText->text = lm.Word(_data->LocalizationDescriptionId);
    std::string open;
    switch (next.Payment) {
        case ChestPayment::Free: open = lm.Word(FreeId); break;
        // With a stock of 3 the first line is the StockId word, a colon and the 3, and the second
        // line is the OpenId word at 135% size.
        case ChestPayment::Stock:
            open = FormatText("{0}: {1}\n<size=135%>{2}</size>",
                              {lm.Word(StockId), lm.Decorate(std::to_string(next.Stock)), lm.Word(OpenId)});
            break;
        // Any currency other than gold gets the jewels icon.
        case ChestPayment::Price:
            open = FormatText("{0}{1}\n{2}",
                              {StringExtentions::GetCurrencyTextSprite(
                                   next.Currency == CurrencyType::Gold ? Icons::Gold : Icons::Jewels, PriceIconSize),
                               lm.Decorate(std::to_string(next.Price)), lm.Word(OpenId)});
            break;
    }
    // With no stock, a gold chest may be opened by watching a video instead.
    const bool video = next.Payment == ChestPayment::Price && next.Currency == CurrencyType::Gold &&
                       ctx.GlobalDataManager->Controller.IsRewardedVideoReady();
    // The full-size button and the small button with its video neighbour exclude each other; one
    // flag drives all three.
    if (OpenButton) OpenButton->Owner().SetActive(!video);
    if (SmallOpenButton) SmallOpenButton->Owner().SetActive(video);
    if (VideoButton) VideoButton->Owner().SetActive(video);
    if (OpenLabel) OpenLabel->text = open;
    if (SmallOpenLabel) SmallOpenLabel->text = open;
    if (VideoLabel)
        VideoLabel->text = " " + StringExtentions::GetCurrencyTextSprite(Icons::Video, VideoIconSize) + "\n" + lm.Word(WatchId);
    // A stock alone does not show the badge: the chest must also be one that can be given for
    // free.
    if (StockBadge) StockBadge->SetActive(_data->CanBeGivenForFree && next.Stock > 0);
    if (StockCount) StockCount->text = lm.Decorate(std::to_string(next.Stock));
    RedrawTimer(ctx);
}

void ChestShopItemView::RedrawTimer(GlobalContext& ctx) {
    if (!_data || !TimerText) return;
    const LM& lm = *ctx.LM;
    // The plate is the text's parent object, so an empty line hides its background too.
    auto showPlate = [this] { TimerText->Owner().Parent()->SetActive(!TimerText->text.empty()); };
    if (!_data->CanBeGivenForFree) {
        TimerText->text = _data->ItemType == ChestItem::DiamondChestX10 ? lm.Word(_data->LocalizationAdditionalDescriptionId)
                                                                         : std::string();
        showPlate();
        return;
    }
    const int remaining = ctx.ChestsManager->Controller.SecondsToFreeOpening(Item);
    // The old text doubles as the remembered state: empty means no countdown was showing. The
    // comparison below works both ways, also when a used free opening starts a new countdown. The
    // text is already updated when Redraw calls back here, so the two methods do not keep calling
    // each other.
    const bool wasFree = TimerText->text.empty();
    TimerText->text = remaining <= 0 ? std::string()
                                     : lm.Word(FreeInId) + ": " + lm.Decorate(StringExtentions::ToTimeString(remaining));
    showPlate();
    // The moment the timer runs out, the open button turns free.
    if (wasFree != TimerText->text.empty()) Redraw(ctx);
}
