#pragma once
// A big tile of the donate shop (a set): its title, picture, what it holds (the
// currencies, and the armour pieces in reward cells when it has any) and the buy
// button with the store's price. The buy button raises OnItemClicked(ItemKey).
#include "game/core/GuardedEvent.h"
#include "game/economy/DonateShopState.h"
#include "game/economy/PurchasesList.h"
#include "game/economy/ShopConfig.h"

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class GlobalContext;
namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class DonateShopItemView : public engine::Component {
public:
    explicit DonateShopItemView(PurchasesList key) : ItemKey(key) {}

    GuardedEvent<PurchasesList> OnItemClicked{"DonateShopItemView.OnItemClicked"};
    PurchasesList ItemKey;
    engine::GameObject* PriceLabelPlain = nullptr;
    engine::GameObject* PriceLabelWithArmor = nullptr;
    engine::ui::Text* TitleText = nullptr;
    engine::ui::Text* PricePlainText = nullptr;
    engine::ui::Text* PriceWithArmorText = nullptr;
    engine::ui::Text* BuyText = nullptr;
    engine::ui::Image* Icon = nullptr;
    // Each cell: its rank frame and the piece's picture.
    struct RewardCell {
        engine::ui::Image* Frame = nullptr;
        engine::ui::Image* Picture = nullptr;
    };
    std::vector<RewardCell> rewardItems;
    engine::ui::Button* BuyButton = nullptr;

    void OnAttach() override;
    void Install(GlobalContext& context);
    void SetItem(DonateShopState state, const std::string& text, const std::vector<RewardedArmorModel>& armours,
                 const std::string& icon);
    void SetItemPrice(const std::string& price);

private:
    GlobalContext* _context = nullptr;
};
