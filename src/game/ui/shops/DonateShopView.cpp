/*
 * Runs the donate shop screen: it builds the tiles from a fixed table, fills them from the shop
 * catalogue and the store's prices, and reports how purchases end. A buy click goes from the tile
 * to the view's OnItemClicked and on to DonateShopManager; the outcome comes back through the
 * purchaser's event. OnAttach creates the tiles, OnInstall wires and fills them once, and each
 * opening rereads texts and prices.
 */
#include "game/ui/shops/DonateShopView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/core/UIMonoInstaller.h"
#include "game/economy/shops/DonateShopManager.h"
#include "game/services/LM.h"
#include "game/services/Media.h"
#include "game/services/audio/ButtonClick.h"
#include "game/ui/StateMachine.h"
#include "game/ui/dialogs/InfoDialogueWindow.h"
#include "game/ui/shops/CurrencyCounters.h"
#include "game/ui/shops/DonateShopItemMiniView.h"
#include "game/ui/shops/DonateShopItemView.h"

#include <nlohmann/json.hpp>

namespace {

// One tile of the screen: where it sits in the template, what it sells, whether it is a big set or
// a mini pack, and whether it belongs to the full page or the main one.
struct Tile {
    const char* path;
    PurchasesList key;
    bool big;
    bool full;
};
// The table drives both the creation of the tiles and the price list in DescribeState. The order
// here is also the order of the tile vectors.
constexpr Tile kTiles[] = {
    {"SafeArea/Main/Big1", PurchasesList::zelvansset1, true, false},
    {"SafeArea/Main/Big2", PurchasesList::zelvansset2, true, false},
    {"SafeArea/Main/Minis/Mini1", PurchasesList::zelvansmoney1, false, false},
    {"SafeArea/Main/Minis/Mini2", PurchasesList::zelvansmoney2, false, false},
    {"SafeArea/Main/Minis/Mini3", PurchasesList::zelvansmoney3, false, false},
    {"SafeArea/Full/Big3", PurchasesList::zelvansset3, true, true},
    {"SafeArea/Full/Big4", PurchasesList::zelvansset4, true, true},
    {"SafeArea/Full/Big5", PurchasesList::zelvansset5, true, true},
    {"SafeArea/Full/Big6", PurchasesList::zelvansset6, true, true},
    {"SafeArea/Full/Mini4", PurchasesList::zelvansmoney4, false, true},
    {"SafeArea/Full/Mini5", PurchasesList::zelvansmoney5, false, true},
    {"SafeArea/Full/Mini6", PurchasesList::zelvansmoney6, false, true},
};

// Adds one currency to the text, or nothing when the count is zero or less.
void AppendLine(std::string& text, Icons icon, int count, const LM& lm) {
    if (count <= 0) return;
    // The break goes before every line but the first, so a skipped currency leaves no blank line:
    // gold 0, jewels 50 and honour 10 give two lines with one break between them.
    text += FormatText(text.empty() ? "{0}{1}" : "\n{0}{1}",
                       {StringExtentions::GetCurrencyTextSprite(icon, DonateShopView::IconSize),
                        lm.Decorate(std::to_string(count))});
}

}  // namespace

DonateShopView* DonateShopView::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    // The screen starts hidden, until SetActive(true) opens it.
    root->SetActive(false);
    return root->AddComponent<DonateShopView>();
}

int DonateShopView::MessageId(PurchaseOutcome outcome) {
    switch (outcome) {
        case PurchaseOutcome::Granted: return GrantedId;
        case PurchaseOutcome::Cancelled: return CancelledId;
        case PurchaseOutcome::Failed: return FailedId;
        case PurchaseOutcome::Pending: return PendingId;
    }
    // Reached only by a value outside the four cases, which is reported as a failure.
    return FailedId;
}

std::string DonateShopView::GetCurrencyString(const DonateShopItemModel& entry, const LM& lm) {
    std::string text;
    AppendLine(text, Icons::Gold, entry.GoldCount, lm);
    AppendLine(text, Icons::Jewels, entry.JewelsCount, lm);
    AppendLine(text, Icons::Honor, entry.HonorCount, lm);
    return text;
}

void DonateShopView::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("SafeArea/TitleRibbon/Title", &MainLabel);
    bind.Bind("SafeArea/Back", &BackButton);
    bind.Bind("SafeArea/Back/Label", &BackLabel);
    bind.Bind("SafeArea/Main/Minis/Full", &FullPageButton);
    bind.Bind("SafeArea/Main/Minis/Full/Label", &FullPageText);
    bind.BindObject("SafeArea/Main", &MainPage);
    bind.BindObject("SafeArea/Full", &FullPage);
    if (engine::GameObject* counters = Owner().Find("SafeArea/Currencies")) Counters = counters->AddComponent<CurrencyCounters>();
    for (const Tile& tile : kTiles) {
        engine::GameObject* obj = Owner().Find(tile.path);
        // A tile whose object the template lacks is left out, and the rest of the shop still
        // works.
        if (!obj) continue;
        // The two flags pick one of four vectors: big chooses the component type, full chooses the
        // page. Big1 lands in bigItemsMain, Mini4 in miniItemsFull.
        if (tile.big) (tile.full ? bigItemsFull : bigItemsMain).push_back(obj->AddComponent<DonateShopItemView>(tile.key));
        else (tile.full ? miniItemsFull : miniItemsMain).push_back(obj->AddComponent<DonateShopItemMiniView>(tile.key));
    }
    engine::ui::BackPresses(Owner(), BackButton);
}

void DonateShopView::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    BindClicked(BackButton, ctx, [&ctx] { ctx.StateMachine->Return(); });
    BindClicked(FullPageButton, ctx, [this] { SetState(true); });
    if (Counters) Counters->Install(ctx);
    // Every tile shares this handler, which raises the view's own event, so listeners need to
    // subscribe in one place only.
    auto fire = [this](PurchasesList key) { FireItemClicked(key); };
    for (auto* group : {&bigItemsMain, &bigItemsFull})
        for (DonateShopItemView* tile : *group) {
            tile->OnItemClicked.Add(fire);
            // Install comes before the fill, because the tile looks up its armour pictures through
            // the context stored here.
            tile->Install(ctx);
            SetBigItem(*tile);
        }
    for (auto* group : {&miniItemsMain, &miniItemsFull})
        for (DonateShopItemMiniView* tile : *group) {
            tile->OnItemClicked.Add(fire);
            tile->Install(ctx);
            tile->SetItem();
        }
    OnItemClicked.Add([&ctx](PurchasesList key) { ctx.DonateShopManager->OnItemClicked(key); });
    // Without a purchaser nothing is subscribed, and the shop still opens with the loading text as
    // its prices.
    if (Media::Instance && Media::Instance->Purchaser)
        _purchases = Media::Instance->Purchaser->OnPurchaseEnded.Subscribe(
            [this](PurchasesList, PurchaseOutcome outcome) { OnPurchaseEnded(outcome); });
}

// Fills a set's picture and contents; the title and price are left to RefreshTexts. A key missing
// from the catalogue leaves the tile as it is.
void DonateShopView::SetBigItem(DonateShopItemView& tile) {
    const auto& sets = _globalContext->ShopConfig->DonateShopItemsByKey;
    auto it = sets.find(tile.ItemKey);
    if (it == sets.end()) return;
    const DonateShopItemModel& e = it->second;
    // The layout follows from the data: a set with at least one armour piece gets the armour
    // layout.
    const DonateShopState state = e.Armors.empty() ? DonateShopState::CurrencyOnly : DonateShopState::CurrencyPlusArmor;
    tile.SetItem(state, GetCurrencyString(e, *_globalContext->LM), e.Armors, e.Icon);
}

// The store's price for a product, or the loading text while there is no purchaser to ask.
std::string DonateShopView::GetCost(PurchasesList product) const {
    Purchaser* purchaser = Media::Instance ? Media::Instance->Purchaser : nullptr;
    return purchaser ? purchaser->TryGetPrice(product) : std::string(Purchaser::LOADING);
}

void DonateShopView::SetActive(bool isActive) {
    // Everything is brought up to date before the base class shows the screen. Closing refreshes
    // nothing, and the page goes back to the main one at the next opening.
    if (isActive) {
        if (Counters) Counters->Refresh();
        RefreshTexts();
        SetState(false);
    }
    UIView::SetActive(isActive);
}

void DonateShopView::RefreshTexts() {
    const LM& lm = *_globalContext->LM;
    if (MainLabel) MainLabel->text = lm.Word(MainLabelId);
    if (FullPageText) FullPageText->text = lm.Word(FullPageId);
    if (BackLabel) BackLabel->text = lm.Decorate("< ") + lm.Word(BackId);
    const auto& sets = _globalContext->ShopConfig->DonateShopItemsByKey;
    for (auto* group : {&bigItemsMain, &bigItemsFull})
        for (DonateShopItemView* tile : *group) {
            auto it = sets.find(tile->ItemKey);
            // A set missing from the catalogue gets neither title nor price here, while the mini
            // tiles below get their price without a lookup.
            if (it == sets.end()) continue;
            if (tile->TitleText) tile->TitleText->text = lm.Word(it->second.LocalizationID);
            tile->SetItemPrice(lm.Decorate(GetCost(tile->ItemKey)));
        }
    for (auto* group : {&miniItemsMain, &miniItemsFull})
        for (DonateShopItemMiniView* tile : *group) tile->SetItemPrice(lm.Decorate(GetCost(tile->ItemKey)));
}

// Shows exactly one of the two pages: true for the full page, false for the main one.
void DonateShopView::SetState(bool isFull) {
    if (FullPage) FullPage->SetActive(isFull);
    if (MainPage) MainPage->SetActive(!isFull);
}

void DonateShopView::OnPurchaseEnded(PurchaseOutcome outcome) {
    // The window is looked up at the time of the outcome; if there is none, no message appears.
    if (InfoDialogueWindow* window = _globalContext->UIMonoInstaller->InfoDialogueWindow)
        window->SetInfo(_globalContext->LM->Word(MessageId(outcome)));
}

void DonateShopView::DescribeState(nlohmann::ordered_json& facts) const {
    // A template without the full page is reported as Main.
    facts["Page"] = FullPage && FullPage->ActiveSelf() ? "Full" : "Main";
    nlohmann::ordered_json prices;
    // Goes through the table, not the created tiles, so a product is listed even when the template
    // has no tile for it.
    for (const Tile& tile : kTiles) prices[std::string(EnumName(tile.key))] = GetCost(tile.key);
    facts["Prices"] = prices;
}
