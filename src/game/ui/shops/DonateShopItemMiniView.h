#pragma once
// A mini tile of the donate shop (a jewel pack): the jewels it holds, its picture and
// the buy button with the store's price. The buy button raises OnItemClicked(ItemKey).
#include "game/core/GuardedEvent.h"
#include "game/economy/PurchasesList.h"

#include "engine/scene/Component.h"

#include <string>

class GlobalContext;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class DonateShopItemMiniView : public engine::Component {
public:
    explicit DonateShopItemMiniView(PurchasesList key) : ItemKey(key) {}

    GuardedEvent<PurchasesList> OnItemClicked{"DonateShopItemMiniView.OnItemClicked"};
    PurchasesList ItemKey;
    engine::ui::Text* PriceText = nullptr;
    engine::ui::Text* BuyText = nullptr;
    engine::ui::Image* Icon = nullptr;
    engine::ui::Button* BuyButton = nullptr;

    void OnAttach() override;
    void Install(GlobalContext& context);
    // The pack's jewels and picture from the catalogue; nothing for a key it has not.
    void SetItem();
    void SetItemPrice(const std::string& price);

private:
    GlobalContext* _context = nullptr;
};
