#pragma once
// The inventory screen (UI state Inventory): the weapons, armour and spells tabs as a
// scrolling grid of three cells a row, the fighter panel beside the fighter, the forge
// above the grid on the armour and forge tabs, and the item, recycle and information
// windows over it all. The windows only show and forward taps; the rules are the
// inventory controller's, whose refreshes it follows.
//
// Keys and pads: the arrows move the focus over the grid, the tabs and the panel;
// the back action closes the front-most window, then the forge, then the screen.
//
// Built from templates/ui/InventoryWindow.json.
#include "engine/events/Event.h"
#include "game/core/UIView.h"
#include "game/economy/InventoryState.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class RecyclingList;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
class BasicListAdapter;
class ForgeWindow;
class InfoWindow;
class InventoryItemWindow;
class InventoryPlayerWindow;
class InventoryRecycleWindow;
class InventoryStateSelector;

class InventoryWindow : public UIView {
public:
    static constexpr const char* TemplateName = "ui/InventoryWindow";

    static constexpr int BackId = 92;
    static constexpr std::array<int, 3> TabIds{140, 141, 142};
    static constexpr int ForgeId = 143;
    static constexpr int InfoTitleId = 61;
    static constexpr int ForgeInfoId = 62;
    // Share of the grid area's height the forge takes on the armour and forge tabs.
    static constexpr float FORGE_PANEL_SHARE = 0.24f;
    static constexpr std::array<const char*, 3> GridBackgrounds{
        "ui/inventory/background_weapons", "ui/inventory/background_armor", "ui/inventory/background_spells"};

    // The screen with its windows under `parent` (nullptr, logged, without its template).
    static InventoryWindow* Create(engine::GameObject& parent);

    engine::ui::Button* BackButton = nullptr;
    engine::ui::Text* BackLabel = nullptr;
    std::array<InventoryStateSelector*, 3> Tabs{};
    engine::ui::Button* ForgeButton = nullptr;
    engine::ui::Text* ForgeButtonLabel = nullptr;
    engine::ui::Button* ForgeInfoButton = nullptr;
    engine::GameObject* ForgeArea = nullptr;
    engine::GameObject* ForgeBackground = nullptr;
    engine::ui::RectTransform* GridArea = nullptr;
    engine::ui::Image* GridBackground = nullptr;
    engine::ui::RecyclingList* List = nullptr;
    InventoryPlayerWindow* PlayerWindow = nullptr;
    InventoryItemWindow* ItemWindow = nullptr;
    ForgeWindow* Forge = nullptr;
    InventoryRecycleWindow* RecycleWindow = nullptr;
    InfoWindow* Information = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    // Opening: the texts, the forge closed, the opening animation; closing: the
    // closing animation, which hides the screen at its end.
    void SetActive(bool isActive) override;
    // The chosen tab's selector grows and comes to the front, the grid takes the tab's
    // backing and makes room for the forge on the armour and forge tabs.
    void SetInventoryState(InventoryState state);
    // The grid and the fighter panel draw the model again.
    void Refresh();
    // The open tab, the grid's cell count and whether the forge is open.
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    void InstallParts();
    void BindButtons();
    void OnBack();
    void OnForgeButton();

    std::shared_ptr<BasicListAdapter> _adapter;
    std::vector<engine::Subscription> _subscriptions;  // the managers outlive the screen, or go first
    bool _installed = false;
};
