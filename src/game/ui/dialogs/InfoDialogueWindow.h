#pragma once
// The plain message window: a title ("Information"), one message and OK. The menus
// show their short notices in it (the PvP menu: no network). OK, Escape and a pad's B
// close it.
//
// Built from templates/ui/InfoDialogueWindow.json.
#include "game/core/UIView.h"

#include <string>

namespace engine {
class GameObject;
namespace ui {
class Button;
class PanelAnimator;
class Text;
}  // namespace ui
}  // namespace engine

class InfoDialogueWindow : public UIView {
public:
    static constexpr const char* TemplateName = "ui/InfoDialogueWindow";
    static constexpr int TitleId = 61;
    static constexpr int OkId = 65;

    static InfoDialogueWindow* Create(engine::GameObject& parent);

    engine::ui::Button* OkButton = nullptr;
    engine::ui::Text* TitleText = nullptr;
    engine::ui::Text* InfoText = nullptr;
    engine::ui::Text* OkButtonText = nullptr;
    engine::ui::PanelAnimator* Animator = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    // Shows `info` under the title.
    void SetInfo(const std::string& info);
    bool IsOpen() const;
    // The message shown, while the window is open.
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    void Close();
};
