#pragma once
// The donate shop (UI state DonateShop): jewel packs and sets for real money through
// the platform's store. The main page holds two sets and three packs and the button to
// the full page with the other four sets and three packs; opening the shop always shows
// the main page. Every buy button shows the store's price (kept from the store's last
// answer, "Loading" before it ever answered). How each purchase ended is said in the
// message window. Back returns to where the player came from.
//
// Built from templates/ui/DonateShop.json.
#include "engine/events/Event.h"
#include "game/core/GuardedEvent.h"
#include "game/core/UIView.h"
#include "game/economy/PurchasesList.h"
#include "game/economy/ShopConfig.h"
#include "game/services/Purchaser.h"

#include <string>
#include <vector>

class CurrencyCounters;
class LM;
class DonateShopItemView;
class DonateShopItemMiniView;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class DonateShopView : public UIView {
public:
    static constexpr const char* TemplateName = "ui/DonateShop";
    static constexpr int MainLabelId = 514;
    static constexpr int FullPageId = 1007;
    static constexpr int BackId = 92;
    // The messages after a purchase, by how it ended.
    static constexpr int GrantedId = 1214;
    static constexpr int CancelledId = 1215;
    static constexpr int FailedId = 1216;
    static constexpr int PendingId = 1217;
    static constexpr int IconSize = 125;

    static DonateShopView* Create(engine::GameObject& parent);
    static int MessageId(PurchaseOutcome outcome);
    // The set's currencies, one line each (gold, jewels, honour), with their icons.
    static std::string GetCurrencyString(const DonateShopItemModel& entry, const LM& lm);

    GuardedEvent<PurchasesList> OnItemClicked{"DonateShopView.OnItemClicked"};
    std::vector<DonateShopItemView*> bigItemsMain;
    std::vector<DonateShopItemMiniView*> miniItemsMain;
    std::vector<DonateShopItemView*> bigItemsFull;
    std::vector<DonateShopItemMiniView*> miniItemsFull;
    engine::ui::Text* MainLabel = nullptr;
    engine::ui::Button* BackButton = nullptr;
    engine::ui::Text* BackLabel = nullptr;
    engine::ui::Button* FullPageButton = nullptr;
    engine::ui::Text* FullPageText = nullptr;
    CurrencyCounters* Counters = nullptr;
    engine::GameObject* MainPage = nullptr;
    engine::GameObject* FullPage = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    void SetActive(bool isActive) override;
    void SetState(bool isFull);
    void SetBigItem(DonateShopItemView& tile);
    std::string GetCost(PurchasesList product) const;
    void FireItemClicked(PurchasesList product) { OnItemClicked.Raise(product); }
    // The page shown and every tile's price.
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    void RefreshTexts();
    void OnPurchaseEnded(PurchaseOutcome outcome);

    engine::Subscription _purchases;
};
