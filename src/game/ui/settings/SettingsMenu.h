#pragma once
// The settings menu, the screen of UI state Settings: the music, sound and vibration
// switches (icon buttons), notifications and high graphics (text buttons showing the
// state), the background colour, renaming the player, the language panel, the cloud
// save, and an info panel with the support text and the terms of service.
//
// Every button plays the button click. The back action (Escape, a gamepad's B)
// closes the open panel, else leaves the menu as its exit button does. Switches change the settings model at once;
// they reach the store with the next settings save. The texts follow the language
// (LM::Follow), and those that show a switch follow it too.
//
// Built from templates/ui/SettingsMenu.json; the language panel is built into its
// "PanelSlot".
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "game/core/UIView.h"
#include "game/services/Language.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace ui
}  // namespace engine
class LanguageSelectPanel;
class LM;

class SettingsMenu : public UIView {
public:
    static constexpr const char* TemplateName = "ui/SettingsMenu";

    static constexpr int TitleId = 350;
    static constexpr int ChangeNameId = 351;
    static constexpr int SaveProgressId = 352;
    static constexpr int ChangeLanguageId = 353;
    static constexpr int SupportId = 354;
    static constexpr int NotificationsId = 355;
    static constexpr int OnId = 356;
    static constexpr int OffId = 357;
    static constexpr int NamePanelTitleId = 358;
    static constexpr int InfoTitleId = 61;
    static constexpr int InfoTextId = 1008;
    static constexpr int OkId = 65;
    static constexpr int BackgroundId = 912;
    static constexpr int GraphicsId = 913;
    static constexpr int GraphicsHighId = 914;
    static constexpr int GraphicsLowId = 915;
    static constexpr int TermsId = 1101;
    // The colour swatch after the background label: the ColorBox icon, this much larger.
    static constexpr int BackgroundSwatchPercent = 150;

    // The terms-of-service page (a setting of the build: GAME_TERMS_URL).
    static const char* TermsOfServiceUrl();

    // Builds the template under `parent` with the menu and its language panel on it
    // (nullptr, logged, when the template is missing). Install it before use.
    static SettingsMenu* Create(engine::GameObject& parent);

    // Texts.
    engine::ui::Text* TitleText = nullptr;
    engine::ui::Text* ChangeNameButtonText = nullptr;
    engine::ui::Text* SaveProgressButtonText = nullptr;
    engine::ui::Text* ChangeLanguageButtonText = nullptr;
    engine::ui::Text* SupportButtonText = nullptr;
    engine::ui::Text* NotificationsButtonText = nullptr;
    engine::ui::Text* TermsButtonText = nullptr;
    engine::ui::Text* BackgroundColorButtonText = nullptr;
    engine::ui::Text* GraphicsButtonText = nullptr;
    // Buttons.
    engine::ui::Button* ExitButton = nullptr;
    engine::ui::Button* ChangeNameButton = nullptr;
    engine::ui::Button* SaveProgressButton = nullptr;
    engine::ui::Button* ChangeLanguageButton = nullptr;
    engine::ui::Button* SupportButton = nullptr;
    engine::ui::Button* NotificationsButton = nullptr;
    engine::ui::Button* VibrationButton = nullptr;
    engine::ui::Button* MusicButton = nullptr;
    engine::ui::Button* SoundButton = nullptr;
    engine::ui::Button* TermsButton = nullptr;
    engine::ui::Button* BackgroundColorButton = nullptr;
    engine::ui::Button* GraphicsButton = nullptr;
    // Icon pairs of the switch buttons: [0] on, [1] off (sprite names), and the image
    // on each button that shows them.
    std::array<std::string, 2> MusicIcons{"ui/settings/music_on", "ui/settings/music_off"};
    std::array<std::string, 2> SoundIcons{"ui/settings/sound_on", "ui/settings/sound_off"};
    std::array<std::string, 2> VibrationIcons{"ui/settings/vibration_on", "ui/settings/vibration_off"};
    engine::ui::Image* MusicIcon = nullptr;
    engine::ui::Image* SoundIcon = nullptr;
    engine::ui::Image* VibrationIcon = nullptr;
    // The language panel.
    LanguageSelectPanel* LanguagePanel = nullptr;
    // The info panel.
    engine::GameObject* InfoPanel = nullptr;
    engine::ui::Text* InfoTitleText = nullptr;
    engine::ui::Text* InfoMainText = nullptr;
    engine::ui::Text* InfoOkText = nullptr;
    engine::ui::Button* InfoExitButton = nullptr;
    engine::ui::Button* InfoMainButton = nullptr;
    engine::ui::Button* InfoOkButton = nullptr;
    // The name panel.
    engine::GameObject* NamePanel = nullptr;
    engine::ui::Button* NameExitButton = nullptr;
    engine::ui::Button* NameOkButton = nullptr;
    engine::ui::Text* NameTitleText = nullptr;
    engine::ui::Text* NameOkText = nullptr;
    engine::ui::InputField* NameInput = nullptr;

    // Opens a web page; the default hands it to the system's browser (not on a
    // headless run, where it is only logged). Tests put a recorder here.
    std::function<void(const std::string&)> OpenUrl;

    void OnAttach() override;
    // Installs the language panel, follows the settings and binds the buttons.
    void OnInstall() override;
    // Fills the texts, refreshes every button, closes the three panels, then shows
    // or hides the menu.
    void SetActive(bool isActive) override;
    // Every text of the menu in the current language, now (the language panel calls
    // it after a switch).
    void LocalizationFill();
    // The player's name from the name panel: the typed text, or the default nickname.
    void AcceptName();
    // Which of the info, name and language panels is open.
    void DescribeState(nlohmann::ordered_json& facts) const override;

    // The background button's text for a label and a colour.
    static std::string BackgroundColorText(const std::string& label, const std::string& rrggbbaa);
    // The swatch's colour for a background tint. The tints are pale (they multiply the
    // backdrop), so the swatch shows each one three times as saturated: the choices
    // stay apart on the button, white stays white.
    static engine::Color SwatchColor(engine::Color tint);
    // The notifications and graphics buttons keep their name in both states:
    // "Notifications: Off", "Graphics: Low".
    static std::string NotificationsText(const LM& lm, bool isOn);
    static std::string GraphicsText(const LM& lm, bool isHigh);

private:
    void FollowLanguage(const LM& lm);
    void FollowSettings();
    void BindButtons();
    void BindBack();
    void Bind(engine::ui::Button* button, std::function<void()> action);
    void RefreshButtons();
    void RefreshMusic();
    void RefreshSound();
    void RefreshVibration();
    void ToggleNotifications();
    void ShowPanel(engine::GameObject* panel, bool shown);
    void OpenTerms();

    std::vector<engine::ui::Text*> _followers;
    bool _installed = false;
    std::vector<engine::Subscription> _settingsChanged;
};
