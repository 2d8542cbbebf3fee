#pragma once
// The window of the seasonal gift: a thank-you and the pieces the gift put into the
// inventory, each in its cell. OK (or the back action) closes it.
//
// Built from templates/ui/GiftWindowView.json; the cells are built into
// "Window/Cells/Cell0" and on.
#include "engine/events/Event.h"
#include "game/core/UIView.h"
#include "game/ui/NewItemData.h"

#include <vector>

namespace engine::ui {
class Button;
class PanelAnimator;
class Text;
}  // namespace engine::ui
class InventoryItem;

class GiftWindowView : public UIView {
public:
    static constexpr const char* TemplateName = "ui/GiftWindowView";
    static constexpr int TitleId = 1020;
    static constexpr int InfoId = 1021;
    static constexpr int OkId = 65;

    static GiftWindowView* Create(engine::GameObject& parent);

    engine::ui::Button* OkButton = nullptr;
    engine::ui::Text* TitleText = nullptr;
    engine::ui::Text* InfoText = nullptr;
    engine::ui::Text* OkButtonText = nullptr;
    std::vector<InventoryItem*> Cells;

    void OnAttach() override;
    // Opens whenever the progress rules give the gift.
    void OnInstall() override;
    // One cell per entry; entries beyond the cells are left out (logged), cells beyond
    // the entries are hidden.
    void SetNewItem(const std::vector<NewItemData>& list);
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    engine::ui::PanelAnimator* _animator = nullptr;
    std::vector<engine::Subscription> _subscriptions;
};
