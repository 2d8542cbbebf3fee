#pragma once
// The campaign menu, the screen of UI state CampaignMap: the map behind it (laid out
// in its Map place), back to the main menu, the world map, the inventory, the energy
// bar, and the two return arrows that glide the map back to the active level (the one
// on the side where the active level lies shows once the map is more than a tile
// away). It holds the level selector a flag opens and the world map.
//
// Every button plays the button click. Escape / a pad's B leaves for the main menu
// (the selector and the world map take it first while open).
//
// Built from templates/ui/CampaignMenu.json.
#include "engine/events/Event.h"
#include "game/core/UIView.h"

#include <functional>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
class CampaignLevelSelector;
class CampaignWorldMap;

class CampaignMenu : public UIView {
public:
    static constexpr const char* TemplateName = "ui/CampaignMenu";
    static constexpr int InventoryId = 91;
    static constexpr int WorldMapId = 93;

    static CampaignMenu* Create(engine::GameObject& parent);

    engine::ui::Button* exitButton = nullptr;
    engine::ui::Button* worldMapButton = nullptr;
    engine::ui::Button* inventoryButton = nullptr;
    engine::ui::Button* backToPositionLeftButton = nullptr;
    engine::ui::Button* backToPositionRightButton = nullptr;
    engine::ui::Text* exitButtonText = nullptr;
    engine::ui::Text* worldMapButtonText = nullptr;
    engine::ui::Text* inventoryButtonText = nullptr;
    engine::ui::Text* energySliderText = nullptr;
    engine::ui::Slider* energySlider = nullptr;
    CampaignLevelSelector* campaignLevelSelector = nullptr;
    CampaignWorldMap* campaignWorldMap = nullptr;
    // Where the map is laid out, behind the buttons.
    engine::GameObject* mapPlace = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    // Showing closes the selector and the world map and fills the texts.
    void SetActive(bool isActive) override;
    // Listens to the map's return-arrow need; both arrows glide back.
    void SubscribeToMap();
    void Dispose();
    // A flag's tap: nothing for a locked level or one past the world's last; else
    // the map stops taking drags and the selector opens with the level's stars.
    void ActivateLevelSelector(int id);
    // The arrow of the side where the active level lies, while the map is away.
    void UpdateReturnArrows();
    void OnEnergyChanged();
    // The map's scroll position and active level, the open panel.
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    void Bind(engine::ui::Button* button, std::function<void()> action);
    void OpenWorldMap();
    void OpenInventory();
    void SetMapScrolling(bool enabled);
    void FocusActiveFlag();

    engine::Subscription _returnArrows;
    engine::Subscription _scrolled;
    engine::Subscription _energy;
    engine::Subscription _mapPlace;
    engine::Subscription _levelSelector;
    engine::Subscription _mapActivated;
};
