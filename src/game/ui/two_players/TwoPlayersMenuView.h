#pragma once
// The two-players menu, the screen of UI state TwoPlayersMenu: the list of scenarios
// (each with its picture and name), the picked scenario's name and what it hands out
// (its weapons, health and lives, in the scenario's colours), back to the main menu,
// and the fight button, which starts the picked scenario's battle. The description
// and the fight button stay hidden until a scenario is picked; each showing of the
// menu starts with none picked.
//
// Every button plays the button click. The back action (Escape, a pad's B) leaves the
// menu as its back button does.
//
// Built from templates/ui/TwoPlayersMenuView.json (rows: templates/ui/ScenarioRow.json).
#include "engine/core/Math.h"
#include "game/core/UIView.h"
#include "game/ui/two_players/ScenariosAdapter.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
namespace ui {
class AspectRatioFitter;
class Button;
class PanelAnimator;
class RecyclingList;
class Text;
}  // namespace ui
}  // namespace engine
class LM;
struct TwoPlayersModeScenario;

class TwoPlayersMenuView : public UIView {
public:
    static constexpr const char* TemplateName = "ui/TwoPlayersMenuView";

    static constexpr int ModeNameId = 41;
    static constexpr int BoardTitleId = 1011;
    static constexpr int DescriptionId = 1010;

    static TwoPlayersMenuView* Create(engine::GameObject& parent);

    engine::ui::Text* _boardTitleText = nullptr;
    engine::ui::Text* _modeNameTitleText = nullptr;
    engine::ui::Text* _goBattleButtonText = nullptr;
    engine::ui::Text* _backButtonText = nullptr;
    engine::ui::Text* _scenarioTitleText = nullptr;
    engine::ui::Text* _scenarioDescriptionText = nullptr;
    engine::ui::Button* _goBattleButton = nullptr;
    engine::ui::Button* _backButton = nullptr;
    ::ScenariosAdapter ScenariosAdapter;
    engine::ui::RecyclingList* _scenariosList = nullptr;
    engine::GameObject* _scenarioDescriptionHolder = nullptr;
    // The mode's picture, where the description stands once a scenario is picked.
    engine::GameObject* _modePicture = nullptr;
    engine::ui::PanelAnimator* _animator = nullptr;
    engine::ui::AspectRatioFitter* _menuLeft = nullptr;
    engine::ui::AspectRatioFitter* _menuRight = nullptr;
    // The picked scenario's number (a TwoPlayerScenarioName), -1 for none.
    int SelectedID = -1;

    void OnAttach() override;
    void OnInstall() override;
    // Showing starts with no scenario picked: every text filled, the description and
    // the fight button hidden, the list drawn anew.
    void SetActive(bool isActive) override;
    // Opening shows the menu and plays "2PlayersMenuOpen"; closing plays
    // "2PlayersMenuClose", after which the menu hides.
    void PlayAnimation(bool open);
    void AfterPlayCloseAnimation();
    // A row was tapped: that scenario is picked, the list shows it, the left panel tells it.
    void OnItemClicked(int id);
    void SetScenario(int id);
    // The scenario's weapons by their names, joined by ", ".
    std::string GetWeaponsString(const TwoPlayersModeScenario& scenario) const;
    void FixAspect();
    // The fight button: the picked scenario's battle.
    void OnGoBattle();
    // The scenario picked, the rows shown highlighted, the description shown ("" while hidden).
    void DescribeState(nlohmann::ordered_json& facts) const override;

    // "<color=#RRGGBBAA>" for the colour.
    static std::string ColorTag(engine::Color color);

private:
    void Bind(engine::ui::Button* button, std::function<void()> action);
    void Fill();
    void ShowPick(bool shown);
};
