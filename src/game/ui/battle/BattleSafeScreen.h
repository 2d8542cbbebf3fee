#pragma once
// The safe screen (UI state BattleSafeScreen, game time stopped): the fallen fighter's
// one continue of the battle, bought with jewels or with a rewarded video, or declined
// (the exit button, Escape, a pad's B), which ends the battle as lost.
//
// The video button is greyed while no video is loaded (the desktop has no ad network):
// a video that does not play pays nothing, and the continue then stays on offer. With
// too few jewels the jewel button opens the store instead (the battle's rule). Every
// button plays the click and reports "mortally_wounded" with the player's choice.
//
// Built from templates/ui/BattleSafeScreen.json.
#include "game/core/UIView.h"

#include <string>

namespace engine::ui {
class Button;
class PanelAnimator;
class Text;
}  // namespace engine::ui

class BattleSafeScreen : public UIView {
public:
    static constexpr const char* TemplateName = "ui/BattleSafeScreen";
    static constexpr int TitleId = 86;
    static constexpr int DescriptionId = 87;
    static constexpr int VideoId = 88;

    static BattleSafeScreen* Create(engine::GameObject& parent);

    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* warningDescriptionText = nullptr;
    engine::ui::Text* currencyButtonText = nullptr;
    engine::ui::Text* adsButtonText = nullptr;
    engine::ui::Button* exitButton = nullptr;
    engine::ui::Button* currencyButton = nullptr;
    engine::ui::Button* adsButton = nullptr;
    engine::ui::PanelAnimator* Animator = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    void SetActive(bool isActive) override;

    // The jewel button: the jewel icon and the price of the continue.
    static std::string CurrencyText(int jewelsCost);

private:
    // Sends "mortally_wounded" with the choice and the running mode.
    void Report(const char* playerAction) const;
};
