/*
 * Runs the chest menu: OnAttach collects the card components, OnInstall pairs them by index with
 * the config's chests and hooks up taps, stock changes and the one-second tick. A tap travels from
 * the card through OnItemClicked to the chests controller, and a changed stock comes back as a
 * Redraw. A card's own active flag marks it as in use, and the redraws and DescribeState rely on
 * it to skip cards without a chest.
 */
#include "game/ui/chests/ChestsMenuView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/economy/ChestsConfig.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/LM.h"
#include "game/services/VideoRewards.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/ui/StateMachine.h"
#include "game/ui/chests/ChestShopItemView.h"
#include "game/ui/shops/CurrencyCounters.h"

#include <nlohmann/json.hpp>

namespace {
constexpr int kCards = 3;
}

ChestsMenuView* ChestsMenuView::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    // Hidden before the component is added, so the menu starts closed.
    root->SetActive(false);
    return root->AddComponent<ChestsMenuView>();
}

void ChestsMenuView::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("SafeArea/TitleRibbon/Title", &TitleText);
    bind.Bind("SafeArea/Back", &BackButton);
    bind.Bind("SafeArea/Back/Label", &BackLabel);
    if (engine::GameObject* counters = Owner().Find("SafeArea/Currencies")) Counters = counters->AddComponent<CurrencyCounters>();
    // A slot that is not found is skipped and the list closes up: without Card1, Items[1] is Card2
    // and takes the second chest.
    for (int i = 0; i < kCards; ++i)
        if (engine::GameObject* card = Owner().Find("SafeArea/Cards/Card" + std::to_string(i)))
            Items.push_back(card->AddComponent<ChestShopItemView>());
    engine::ui::BackPresses(Owner(), BackButton);
}

void ChestsMenuView::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    const auto& chests = ctx.ChestsConfig->ChestDatas;
    // With four chests and three cards the fourth gets no card; the menu still opens and the error
    // is logged.
    if (chests.size() > Items.size())
        engine::Log::Error("ChestsMenu: " + std::to_string(chests.size()) + " chests in ChestsConfig, " +
                           std::to_string(Items.size()) + " cards; the rest are not offered");
    for (size_t i = 0; i < Items.size(); ++i) {
        const bool used = i < chests.size();
        Items[i]->Owner().SetActive(used);
        if (!used) continue;
        // Copied so that the tap handler owns its value after the loop has moved on.
        const ChestItem item = chests[i].ItemType;
        // The redraw after starting a video makes the card ask again whether a rewarded video is
        // ready.
        Items[i]->SetChest(chests[i], [this, item] { OnItemClicked.Raise(item); }, [this, &ctx] {
            ctx.GlobalDataManager->Controller.StartVideo(VideoRewards::rw_chest);
            Redraw();
        });
    }
    OnItemClicked.Add([&ctx](ChestItem item) { ctx.ChestsManager->Controller.OnClickChest(item); });
    if (Counters) Counters->Install(ctx);
    BindClicked(BackButton, ctx, [&ctx] { ctx.StateMachine->SetState(State::MainMenu); });
    // Changes that arrive while the menu is hidden are ignored, because SetActive redraws
    // everything on opening.
    _subscriptions.push_back(ctx.ChestsManager->Model.OnChestCountChanged.Subscribe([this] {
        if (Owner().ActiveSelf()) Redraw();
    }));
    // Only the timer lines are refreshed each second; a card does its full redraw itself when its
    // countdown starts or ends.
    _subscriptions.push_back(ctx.TimeService->TimeChanged_1second.Subscribe([this] {
        if (!Owner().ActiveSelf()) return;
        for (ChestShopItemView* item : Items)
            if (item->Owner().ActiveSelf()) item->RedrawTimer(*_globalContext);
    }));
}

void ChestsMenuView::SetActive(bool isActive) {
    // Redrawn before it is shown, so texts left from the last visit never appear. The cards' own
    // flags do not depend on the menu being visible.
    if (isActive) Redraw();
    UIView::SetActive(isActive);
}

void ChestsMenuView::Redraw() {
    const LM& lm = *_globalContext->LM;
    if (TitleText) TitleText->text = lm.Word(TitleId);
    if (BackLabel) BackLabel->text = lm.Decorate("< ") + lm.Word(BackId);
    if (Counters) Counters->Refresh();
    for (ChestShopItemView* item : Items)
        if (item->Owner().ActiveSelf()) item->Redraw(*_globalContext);
}

void ChestsMenuView::DescribeState(nlohmann::ordered_json& facts) const {
    if (!_globalContext) return;
    nlohmann::ordered_json cards = nlohmann::ordered_json::array();
    ChestsController& chests = _globalContext->ChestsManager->Controller;
    for (ChestShopItemView* item : Items) {
        if (!item->Owner().ActiveSelf()) continue;
        // Asked from the controller anew, not read from the labels. Price and currency are
        // reported as they come, also when the payment is Free or Stock.
        const ChestOpening next = chests.NextOpening(item->Item);
        const char* payment = next.Payment == ChestPayment::Free ? "Free" : next.Payment == ChestPayment::Stock ? "Stock" : "Price";
        cards.push_back({{"Chest", std::string(EnumName(item->Item))},
                         {"Stock", next.Stock},
                         {"Payment", payment},
                         {"Price", next.Price},
                         {"Currency", std::string(EnumName(next.Currency))}});
    }
    facts["Cards"] = std::move(cards);
}
