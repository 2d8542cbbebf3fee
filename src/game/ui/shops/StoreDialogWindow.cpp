/*
 * Mirrors the store's open purchase dialog in a window drawn by the game. The store holds the real
 * state: Refresh polls it on each tick, filling and showing the window while a dialog is open and
 * hiding it otherwise. The buttons send their choice through Answer, which refreshes at once
 * instead of waiting for the next tick. _product remembers what is on display and is empty when
 * nothing is.
 */
#include "game/ui/shops/StoreDialogWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/core/TimeService.h"
#include "game/economy/ShopConfig.h"
#include "game/services/LM.h"
#include "game/services/Media.h"
#include "game/services/Purchaser.h"
#include "game/services/audio/ButtonClick.h"
#include "outside/store/StoreService.h"

#include <nlohmann/json.hpp>

namespace {

// Looked up on each call and not kept. Null when the media, the purchaser or its store is absent,
// which Refresh treats as no open dialog.
outside::StoreService* Store() {
    Purchaser* purchaser = Media::Instance ? Media::Instance->Purchaser : nullptr;
    return purchaser ? purchaser->Store() : nullptr;
}

}  // namespace

StoreDialogWindow* StoreDialogWindow::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    return root ? root->AddComponent<StoreDialogWindow>() : nullptr;
}

void StoreDialogWindow::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("Window/Header/Title", &TitleText);
    bind.Bind("Window/Question", &QuestionText);
    bind.Bind("Window/Price", &PriceText);
    bind.Bind("Window/Buy", &BuyButton);
    bind.Bind("Window/Buy/Label", &BuyText);
    bind.Bind("Window/Cancel", &CancelButton);
    bind.Bind("Window/Cancel/Label", &CancelText);
}

void StoreDialogWindow::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    BindClicked(BuyButton, ctx, [this] { Answer(true); });
    BindClicked(CancelButton, ctx, [this] { Answer(false); });
    // Back goes through Cancel so that the store hears the refusal. Merely hiding the window would
    // leave the store's dialog open, and the next tick would show it again.
    engine::ui::BackPresses(Owner(), CancelButton);
    // Stays subscribed while the window is hidden, since this poll is what notices a new dialog
    // and opens it.
    _tick = ctx.TimeService->OnTick.Subscribe([this](float) { Refresh(); });
}

void StoreDialogWindow::Answer(bool buy) {
    if (outside::StoreService* store = Store()) store->Answer(buy);
    Refresh();
}

std::string StoreDialogWindow::Title(const std::string& productId) const {
    const auto product = EnumFromName<PurchasesList>(productId);
    if (!product) return productId;
    const ShopConfig& shop = *_globalContext->ShopConfig;
    // The main catalogue is searched first, so its title wins if both hold the product.
    for (const auto* entries : {&shop.DonateShopItemsByKey, &shop.DonateShopItemsMiniByKey})
        if (auto it = entries->find(*product); it != entries->end()) return _globalContext->LM->Word(it->second.LocalizationID);
    return productId;
}

void StoreDialogWindow::Refresh() {
    outside::StoreService* store = Store();
    const auto dialog = store ? store->Dialog() : std::nullopt;
    if (!dialog) {
        // Cleared so that DescribeState stops reporting a dialog that has closed.
        _product.clear();
        if (Owner().ActiveSelf()) SetActive(false);
        return;
    }
    // Spares rewriting the texts on every tick. The product alone is not enough to compare: a
    // window hidden by other means still has _product set and must be shown again.
    if (dialog->ProductId == _product && Owner().ActiveSelf()) return;
    _product = dialog->ProductId;
    _price = dialog->Price;
    const LM& lm = *_globalContext->LM;
    if (TitleText) TitleText->text = lm.Word(TitleId);
    if (QuestionText) QuestionText->text = FormatText(lm.Word(QuestionId), {Title(_product)});
    if (PriceText) PriceText->text = lm.Decorate(_price);
    if (BuyText) BuyText->text = lm.Word(BuyId);
    if (CancelText) CancelText->text = lm.Word(CancelId);
    SetActive(true);
}

void StoreDialogWindow::DescribeState(nlohmann::ordered_json& facts) const {
    if (_product.empty()) return;
    facts["Product"] = _product;
    facts["Price"] = _price;
}
