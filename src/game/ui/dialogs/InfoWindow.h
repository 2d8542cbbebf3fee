#pragma once
// A message window: a title, a text, an OK button and a close button; both close it
// with the button click. The inventory keeps one for its hints, the jewel store's
// place one for its "coming soon" notice. Back (Escape, a gamepad's B) closes it.
//
// Built from templates/ui/InfoWindow.json.
#include "game/core/UIView.h"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class InfoWindow : public UIView {
public:
    static constexpr const char* TemplateName = "ui/InfoWindow";
    static constexpr int OkId = 65;
    static constexpr const char* DefaultPicture = "ui/dialogs/info_scroll";

    static InfoWindow* Create(engine::GameObject& parent);

    engine::ui::Text* TitleText = nullptr;
    engine::ui::Text* DescriptionText = nullptr;
    engine::ui::Text* AcceptText = nullptr;
    engine::ui::Button* ExitButton = nullptr;
    engine::ui::Button* AcceptButton = nullptr;
    engine::ui::Image* Picture = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    // Shows the window with these texts (and picture); `onClosed` runs once when it closes.
    void SetInfo(const std::string& title, const std::string& description, const std::string& picture = DefaultPicture,
                 std::function<void()> onClosed = {});
    bool IsOpen() const;
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    void Close();

    std::function<void()> _onClosed;
    std::string _title;
};
