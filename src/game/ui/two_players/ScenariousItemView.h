#pragma once
// One row of the two-players menu's scenario list: the scenario's picture and name on
// the row's background, the picked one's background when it is the scenario picked.
// A tap on the row raises OnClicked with the scenario's number.
//
// Template: { "type": "ScenariousItemView", "sprites": [unselected, selected] } on a
// row whose "Tile" holds the background Image and the Button, with "Icon" (Image) and
// "Name" (Text) below it. A row that shows no scenario hides its Tile. A row showing
// scenario N is named "ScenarioN".
#include "engine/scene/Component.h"
#include "game/core/GuardedEvent.h"

#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class GlobalContext;
class LM;
struct TwoPlayersModeScenario;

class ScenariousItemView : public engine::Component {
public:
    GuardedEvent<int> OnClicked{"ScenariousItemView.OnClicked"};
    // The scenario's number (its TwoPlayerScenarioName), -1 while the row shows none.
    int ID = -1;
    engine::ui::Image* _iconImage = nullptr;
    engine::ui::Image* _backImage = nullptr;
    engine::ui::Text* _tabNameText = nullptr;
    engine::ui::Button* _tabButton = nullptr;
    std::string _unselectedSprite = "ui/two_players/row";
    std::string _selectedSprite = "ui/two_players/row_selected";

    // Finds the row's widgets and wires the tap (with the button click); once per row.
    // False when the row was bound before.
    bool Bind(GlobalContext& context);
    void SetRow(const TwoPlayersModeScenario& scenario, bool selected, const LM& lm);
    // The row stands empty (no scenario has its number).
    void Clear();
    // Whether the row shows the picked scenario's background.
    bool IsSelected() const;

private:
    engine::GameObject* _tile = nullptr;
    bool _bound = false;
};

void RegisterScenariousItemViewComponent();
