#pragma once
// The chest menu (UI state ChestsMenu): one card per chest of the chests config, in
// its order, with live free timers, the player's currencies and a way back to the
// main menu. A tap on a card's open button is the chests controller's opening.
//
// Built from templates/ui/ChestsMenu.json.
#include "engine/events/Event.h"
#include "game/core/GuardedEvent.h"
#include "game/core/UIView.h"
#include "game/economy/ChestItem.h"

#include <vector>

class ChestShopItemView;
class CurrencyCounters;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class ChestsMenuView : public UIView {
public:
    static constexpr const char* TemplateName = "ui/ChestsMenu";
    static constexpr int TitleId = 1009;
    static constexpr int BackId = 92;

    static ChestsMenuView* Create(engine::GameObject& parent);

    GuardedEvent<ChestItem> OnItemClicked{"ChestsMenuView.OnItemClicked"};
    std::vector<ChestShopItemView*> Items;
    engine::ui::Text* TitleText = nullptr;
    engine::ui::Button* BackButton = nullptr;
    engine::ui::Text* BackLabel = nullptr;
    CurrencyCounters* Counters = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    void SetActive(bool isActive) override;
    // Every card's texts again.
    void Redraw();
    // The chests on the cards, with their stock and how the next opening is paid.
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    std::vector<engine::Subscription> _subscriptions;  // the managers outlive the screen, or go first
};
