#pragma once
// The name entry before the tutorial (UI state EnterNamePanel, entered while the
// nickname is still the default). OK takes the typed name, or the default one when
// nothing usable was typed; the close button (and the back action) keeps the default.
// Either way the progress is saved and the tutorial begins. The field takes only what
// a name may hold (NicknameRules) as it is typed.
//
// Built from templates/ui/EnterNamePanel.json.
#include "game/core/UIView.h"

namespace engine::ui {
class Button;
class InputField;
class PanelAnimator;
class Text;
}  // namespace engine::ui

class EnterNamePanel : public UIView {
public:
    static constexpr const char* TemplateName = "ui/EnterNamePanel";
    static constexpr int TitleId = 358;
    static constexpr int OkId = 65;
    static constexpr int PlaceholderId = 1104;

    static EnterNamePanel* Create(engine::GameObject& parent);

    engine::ui::Button* ExitButton = nullptr;
    engine::ui::Button* OkButton = nullptr;
    engine::ui::Text* TitleText = nullptr;
    engine::ui::Text* OkButtonText = nullptr;
    engine::ui::InputField* NameInputField = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    // Opening starts with an empty field.
    void SetActive(bool isActive) override;
    // The name as it would be taken now.
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    void Confirm(const std::string& nickname);
    std::string TypedNickname() const;

    engine::ui::Text* _placeholderText = nullptr;
    engine::ui::PanelAnimator* _animator = nullptr;
};
