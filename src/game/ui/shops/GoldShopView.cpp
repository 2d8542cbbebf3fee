/*
 * Builds the gold shop screen from its template, gives each tile its offer and passes clicks on to
 * the shop's manager. OnAttach and OnInstall both walk kTiles, the first to collect the tile
 * views, the second to pair them with their keys. A click goes from the tile's event through
 * FireItemClicked to the view's own event, whose handler plays the sound and calls
 * GoldShopManager.
 */
#include "game/ui/shops/GoldShopView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/economy/ShopConfig.h"
#include "game/economy/shops/GoldShopManager.h"
#include "game/services/LM.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/ui/StateMachine.h"
#include "game/ui/shops/CurrencyCounters.h"
#include "game/ui/shops/GoldShopItemView.h"

namespace {

struct Tile {
    const char* path;
    GoldShopPurchases key;
    bool big;
    bool video;
};
// The order matters: views are stored and later matched to these rows by their position within the
// big or the small group.
constexpr Tile kTiles[] = {
    {"SafeArea/Offers/Big1", GoldShopPurchases::gold_shop_big_item_1, true, false},
    {"SafeArea/Offers/Big2", GoldShopPurchases::gold_shop_big_item_2, true, false},
    {"SafeArea/Offers/Minis/Video", GoldShopPurchases::gold_shop_video_ads_item, false, true},
    {"SafeArea/Offers/Minis/Mini2", GoldShopPurchases::gold_shop_mini_item_2, false, false},
    {"SafeArea/Offers/Minis/Mini3", GoldShopPurchases::gold_shop_mini_item_3, false, false},
    {"SafeArea/Offers/Minis/Mini4", GoldShopPurchases::gold_shop_mini_item_4, false, false},
};

}  // namespace

GoldShopView* GoldShopView::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    // Hidden before the view is added, so the screen waits for a later SetActive(true).
    root->SetActive(false);
    return root->AddComponent<GoldShopView>();
}

void GoldShopView::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("SafeArea/TitleRibbon/Title", &MainLabel);
    bind.Bind("SafeArea/Back", &BackButton);
    bind.Bind("SafeArea/Back/Label", &BackLabel);
    if (engine::GameObject* counters = Owner().Find("SafeArea/Currencies")) Counters = counters->AddComponent<CurrencyCounters>();
    for (const Tile& tile : kTiles) {
        engine::GameObject* obj = Owner().Find(tile.path);
        if (!obj) continue;
        (tile.big ? bigItems : miniItems).push_back(obj->AddComponent<GoldShopItemView>());
    }
    engine::ui::BackPresses(Owner(), BackButton);
}

void GoldShopView::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    // Capturing ctx by reference binds to the context object itself, not to the local name, so the
    // handler stays valid after OnInstall returns.
    BindClicked(BackButton, ctx, [&ctx] { ctx.StateMachine->Return(); });
    if (Counters) Counters->Install(ctx);
    // One counter per group, as each vector numbers its tiles from 0. With all six tiles found,
    // the Video row is third in the table but takes miniItems[0], and Mini2 takes miniItems[1].
    size_t big = 0, mini = 0;
    for (const Tile& tile : kTiles) {
        std::vector<GoldShopItemView*>& group = tile.big ? bigItems : miniItems;
        size_t& next = tile.big ? big : mini;
        if (next >= group.size()) continue;
        GoldShopItemView* view = group[next++];
        view->OnItemClicked.Add([this](GoldShopPurchases key) { FireItemClicked(key); });
        view->Install(ctx, tile.key, tile.video);
    }
    OnItemClicked.Add([&ctx](GoldShopPurchases key) {
        ctx.AudioManager->PlayButtonClick();
        ctx.GoldShopManager->OnItemClicked(key);
    });
}

void GoldShopView::SetActive(bool isActive) {
    if (isActive) {
        // Counters and texts are brought up to date before the base class shows the screen, so it
        // does not open on old values.
        if (Counters) Counters->Refresh();
        UpdateLocalization();
    }
    UIView::SetActive(isActive);
}

// Needs OnInstall first: SetItem dereferences the context each tile received there.
void GoldShopView::UpdateLocalization() {
    GlobalContext& ctx = *_globalContext;
    const LM& lm = *ctx.LM;
    if (MainLabel) MainLabel->text = lm.Word(TitleId);
    if (BackLabel) BackLabel->text = lm.Decorate("< ") + lm.Word(BackId);
    const auto& items = ctx.ShopConfig->GoldShopItemsByKey;
    // Every tile's title band carries its offer's name, the small ones' too.
    for (auto* group : {&bigItems, &miniItems}) {
        for (GoldShopItemView* view : *group) {
            auto entry = items.find(view->ItemKey);
            if (entry != items.end()) view->SetItemLocalization(lm.Word(entry->second.LocalizationID));
            // Run again for more than the prices: it also asks anew whether a video is ready, so
            // each opening of the shop updates the video button.
            view->SetItem();
        }
    }
}
