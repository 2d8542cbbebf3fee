#pragma once
// The confirmation dialog of a store that leaves the drawing to the game (the
// desktop's): what is bought and its price, Buy and Cancel. Shown while the store has
// it open; Escape and a pad's B cancel.
//
// Built from templates/ui/StoreDialog.json.
#include "engine/events/Event.h"
#include "game/core/UIView.h"

#include <string>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class StoreDialogWindow : public UIView {
public:
    static constexpr const char* TemplateName = "ui/StoreDialog";
    static constexpr int TitleId = 1210;
    static constexpr int QuestionId = 1211;
    static constexpr int BuyId = 1212;
    static constexpr int CancelId = 1213;

    static StoreDialogWindow* Create(engine::GameObject& parent);

    engine::ui::Text* TitleText = nullptr;
    engine::ui::Text* QuestionText = nullptr;
    engine::ui::Text* PriceText = nullptr;
    engine::ui::Button* BuyButton = nullptr;
    engine::ui::Text* BuyText = nullptr;
    engine::ui::Button* CancelButton = nullptr;
    engine::ui::Text* CancelText = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    // The product and the price, while open.
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    void Refresh();
    void Answer(bool buy);
    // The product's title in the shop's catalogue, else its id.
    std::string Title(const std::string& productId) const;

    engine::Subscription _tick;
    std::string _product;
    std::string _price;
};
