#pragma once
// The gold shop (UI state GoldShop): two big and three small offers of gold for
// jewels, and a tile of gold for a rewarded video; the player's currencies follow
// every purchase. Back returns to where the player came from.
//
// Built from templates/ui/GoldShop.json.
#include "game/core/GuardedEvent.h"
#include "game/core/UIView.h"
#include "game/economy/GoldShopPurchases.h"

#include <vector>

class CurrencyCounters;
class GoldShopItemView;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class GoldShopView : public UIView {
public:
    static constexpr const char* TemplateName = "ui/GoldShop";
    static constexpr int TitleId = 512;
    static constexpr int BackId = 92;

    static GoldShopView* Create(engine::GameObject& parent);

    GuardedEvent<GoldShopPurchases> OnItemClicked{"GoldShopView.OnItemClicked"};
    std::vector<GoldShopItemView*> bigItems;
    std::vector<GoldShopItemView*> miniItems;
    engine::ui::Text* MainLabel = nullptr;
    engine::ui::Button* BackButton = nullptr;
    engine::ui::Text* BackLabel = nullptr;
    CurrencyCounters* Counters = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    void SetActive(bool isActive) override;
    void FireItemClicked(GoldShopPurchases key) { OnItemClicked.Raise(key); }
    void UpdateLocalization();
};
