#pragma once
// The energy shop window: 10 energy for a rewarded video, 35 for 25 jewels. It opens
// from the main menu's energy button and whenever a battle is refused for energy (the
// energy manager asks for it), remembering the mode that asked. Each of its three
// buttons reports the player's answer to a refused battle ("not_enought_energy_result")
// and closes the window; too few jewels lead to the jewel store instead of a purchase.
// The video offer stays greyed while there is no ad service to show a video, so it
// never pays out for nothing.
//
// Built from templates/ui/EnergyShopView.json.
#include "engine/events/Event.h"
#include "game/core/UIView.h"
#include "game/modes/Mode.h"

#include <vector>
#include <functional>
#include <string>

namespace engine::ui {
class Button;
class PanelAnimator;
class Text;
}  // namespace engine::ui

class EnergyShopView : public UIView {
public:
    static constexpr const char* TemplateName = "ui/EnergyShopView";
    static constexpr const char* ResultEvent = "not_enought_energy_result";
    static constexpr int TitleId = 510;
    static constexpr int WatchId = 509;
    static constexpr int RefusedId = 1103;
    static constexpr int ButtonIconPercent = 115;

    static EnergyShopView* Create(engine::GameObject& parent);

    // The mode whose battle was refused; None when opened from the main menu.
    Mode currentSelectMode = Mode::None;

    engine::ui::Text* TitleText = nullptr;
    engine::ui::Text* RefusedText = nullptr;
    engine::ui::Text* VideoButtonText = nullptr;
    engine::ui::Text* JewelsButtonText = nullptr;
    engine::ui::Text* VideoAmountText = nullptr;
    engine::ui::Text* JewelsAmountText = nullptr;
    engine::ui::Button* ExitButton = nullptr;
    engine::ui::Button* VideoButton = nullptr;
    engine::ui::Button* JewelsButton = nullptr;

    void OnAttach() override;
    // Binds the buttons and opens for every battle the energy manager refuses.
    void OnInstall() override;
    void SetActiveEnergyShop(bool isActive, Mode mode);
    // The mode that asked, and whether the video offer can be taken.
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    void FillTexts();
    // The common part of the three answers: report, forget the mode, close.
    void Answer(const char* result, const std::function<void()>& then);
    void BuyForJewels();
    bool IsVideoAvailable() const;

    engine::ui::PanelAnimator* _animator = nullptr;
    std::vector<engine::Subscription> _subscriptions;
};
