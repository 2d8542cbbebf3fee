#pragma once
// One offer of the gold shop: its title, its picture, the gold it gives and the buy
// button (its jewel price, or the video label on the video tile, greyed while no
// video can be watched).
#include "engine/scene/Component.h"
#include "game/core/GuardedEvent.h"
#include "game/economy/GoldShopPurchases.h"

#include <string>

class GlobalContext;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class GoldShopItemView : public engine::Component {
public:
    static constexpr int IconSize = 125;
    static constexpr int WatchId = 509;

    GuardedEvent<GoldShopPurchases> OnItemClicked{"GoldShopItemView.OnItemClicked"};
    GoldShopPurchases ItemKey = GoldShopPurchases::gold_shop_big_item_1;
    bool IsVideoAds = false;
    engine::ui::Text* TitleText = nullptr;
    engine::ui::Text* PriceLabel = nullptr;
    engine::ui::Text* BuyText = nullptr;
    engine::ui::Image* Icon = nullptr;
    engine::ui::Button* BuyButton = nullptr;

    void OnAttach() override;
    // Binds the buy button and fills the tile from the shop config.
    void Install(GlobalContext& context, GoldShopPurchases key, bool isVideo);
    void SetItem();
    void SetItemLocalization(const std::string& title);

private:
    GlobalContext* _context = nullptr;
};
