#pragma once
// The top-left panel of the menus: the energy (its count, a bar and the time to the
// next refill) and the settings button. Shown by the main menu, PvP and two-players
// menu states; it follows the energy manager from installation on, so it is right
// the moment it shows.
//
// Built from templates/ui/TopLeftPanel.json.
#include "engine/events/Event.h"
#include "game/core/UIView.h"

#include <vector>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class TopLeftPanel : public UIView {
public:
    static constexpr const char* TemplateName = "ui/TopLeftPanel";

    static TopLeftPanel* Create(engine::GameObject& parent);

    engine::ui::Text* EnergyText = nullptr;
    engine::ui::Text* EnergyTimerText = nullptr;
    engine::ui::Button* SettingsButton = nullptr;
    // The energy bar's fill, cropped to the energy's share of the cap.
    engine::ui::Image* EnergySlider = nullptr;

    // "+2" in yellow, two spaces and the time to the next refill in brackets; empty
    // while energy is at the cap or no time is left to wait.
    static std::string TimerText(bool isMaxEnergyCount, int secondsToGive);

    void OnAttach() override;
    // The settings button, the energy events, a first refresh.
    void OnInstall() override;
    // The energy count, the bar's fill and the timer as shown.
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    void OnEnergyChanged();
    void OnTimeChanged();

    engine::GameObject* _timerPlate = nullptr;
    std::vector<engine::Subscription> _subscriptions;
};
