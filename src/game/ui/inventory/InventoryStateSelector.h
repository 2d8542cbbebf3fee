#pragma once
// A tab of the inventory screen: a button with the tab's picture and name. The chosen
// one is drawn larger (the tabs stand far enough apart not to overlap then).
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class InventoryStateSelector : public engine::Component {
public:
    static constexpr float CHOSEN_SCALE = 1.2f;

    engine::ui::Button* Button = nullptr;
    engine::ui::Text* Label = nullptr;
    engine::ui::Image* Plate = nullptr;

    void OnAttach() override;
    void SetChosen(bool chosen);
};
