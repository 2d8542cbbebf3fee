/*
 * Shows one jewel pack and passes on its buy click. The owner calls Install first, then SetItem
 * for the amount and picture, while the price text comes in separately through SetItemPrice.
 */
#include "game/ui/shops/DonateShopItemMiniView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/economy/ShopConfig.h"
#include "game/services/LM.h"
#include "game/services/audio/ButtonClick.h"

void DonateShopItemMiniView::OnAttach() {
    engine::ui::ScreenBinder bind(Owner(), "ui/DonateShop");
    bind.Bind("Price", &PriceText);
    bind.Bind("Buy/Label", &BuyText);
    bind.Bind("Icon", &Icon);
    bind.Bind("Buy", &BuyButton);
}

void DonateShopItemMiniView::Install(GlobalContext& context) {
    _context = &context;
    // ItemKey is read when the click comes, not copied here, so the event carries the key the tile
    // has then.
    BindClicked(BuyButton, context, [this] { OnItemClicked.Raise(ItemKey); });
}

void DonateShopItemMiniView::SetItem() {
    const auto& packs = _context->ShopConfig->DonateShopItemsMiniByKey;
    auto it = packs.find(ItemKey);
    // With an unknown key the amount and picture stay as they were.
    if (it == packs.end()) return;
    if (PriceText)
        PriceText->text = FormatText("{0}{1}", {StringExtentions::GetCurrencyTextSprite(Icons::Jewels, 125),
                                                _context->LM->Decorate(std::to_string(it->second.JewelsCount))});
    if (Icon) Icon->sprite = it->second.Icon;
}

void DonateShopItemMiniView::SetItemPrice(const std::string& price) {
    if (BuyText) BuyText->text = price;
}
