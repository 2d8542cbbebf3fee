#pragma once
// The top-right panel of the menus: gold, jewels and honour, each on a plate that is
// its button: gold and jewels lead to their shops, honour explains what it is for.
// Shown by the main menu and inventory states; follows the three counters from
// installation on.
//
// Built from templates/ui/TopRightPanel.json.
#include "engine/events/Event.h"
#include "game/core/UIView.h"

#include <vector>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class TopRightPanel : public UIView {
public:
    static constexpr const char* TemplateName = "ui/TopRightPanel";
    static constexpr int HonorInfoId = 703;

    static TopRightPanel* Create(engine::GameObject& parent);

    engine::ui::Text* GoldText = nullptr;
    engine::ui::Text* JewelsText = nullptr;
    engine::ui::Text* HonorText = nullptr;
    engine::ui::Button* GoldButton = nullptr;
    engine::ui::Button* JewelsButton = nullptr;
    engine::ui::Button* HonorButton = nullptr;

    void OnAttach() override;
    // Follows the counters, draws them and binds the three buttons.
    void OnInstall() override;
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    void Subscribe();
    void Refresh();

    std::vector<engine::Subscription> _subscriptions;
};
