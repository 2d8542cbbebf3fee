#pragma once
// The notice of a weapon or spell that became available: the item in its cell over a
// burst of light, its name and where to find it. Notices that arrive while one is
// shown wait in a queue and follow one another, each when the one before is
// confirmed. While it is shown the fighter takes no touches. OK, Escape and a pad's B
// confirm.
//
// Built from templates/ui/NewItemPanel.json; the cell is built into "Window/Cell".
#include "engine/events/Event.h"
#include "game/core/UIView.h"
#include "game/ui/NewItemData.h"

#include <vector>
#include <queue>

namespace engine::ui {
class Button;
class PanelAnimator;
class Text;
}  // namespace engine::ui
class InventoryItem;

class NewItemPanel : public UIView {
public:
    static constexpr const char* TemplateName = "ui/NewItemPanel";
    static constexpr int TitleId = 700;
    static constexpr int WeaponInfoId = 701;
    static constexpr int OtherInfoId = 702;
    static constexpr int OkId = 65;

    static NewItemPanel* Create(engine::GameObject& parent);

    engine::ui::Button* OkButton = nullptr;
    engine::ui::Text* TitleText = nullptr;
    engine::ui::Text* InfoText = nullptr;
    engine::ui::Text* ItemNameText = nullptr;
    engine::ui::Text* OkButtonText = nullptr;
    InventoryItem* Cell = nullptr;
    std::queue<NewItemData> itemsQueue;

    void OnAttach() override;
    // Shows the notices the progress rules find, and keeps the fighter's touches out
    // while one is shown.
    void OnInstall() override;
    void SetNewItem(const NewItemData& data);
    bool IsOpen() const;
    // The item shown and how many wait behind it.
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    void Confirm();

    engine::ui::PanelAnimator* _animator = nullptr;
    std::vector<engine::Subscription> _subscriptions;
};
