#pragma once
// The forge above the inventory grid: three sockets for the pieces picked in the bag,
// the result socket, and the forge button, ready once three are placed. Forging plays
// its timed sequence (about 1.8 s: the inputs fade into the bars, the hammer strikes,
// the forged piece appears in its rank's light), compares the best input's stats with
// the forged piece's and hands the merge to the inventory controller. A placed piece
// is taken out again with a tap while nothing is forging.
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/routines/ScopedRoutine.h"
#include "game/core/UIView.h"
#include "game/economy/ArmorModel.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class InfoWindow;
class InventoryItem;

class ForgeWindow : public UIView {
public:
    static constexpr int TitleId = 143;
    static constexpr int ForgeButtonId = 144;
    static constexpr int InfoTitleId = 705;
    static constexpr int InfoTextId = 704;
    static constexpr int INPUTS = 3;
    static constexpr int STAT_LINES = 4;
    // The forge button's looks: 0 ready, 1 not ready.
    static constexpr std::array<const char*, 2> ButtonLooks{"ui/widgets/button_yellow", "ui/widgets/button_grey"};

    // Cells 0 to 2: the inputs, 3: the result.
    std::array<InventoryItem*, INPUTS + 1> slots{};
    std::array<engine::ui::Image*, 3> Bars{};
    std::array<engine::ui::Text*, STAT_LINES> StatLines{};
    engine::ui::Text* TitleText = nullptr;
    engine::ui::Button* ForgeButton = nullptr;
    engine::ui::Text* ForgeButtonText = nullptr;
    engine::ui::Button* InfoButton = nullptr;
    engine::ui::Button* ExitButton = nullptr;
    engine::GameObject* Pointer = nullptr;
    engine::GameObject* PointerRays = nullptr;
    engine::ui::Image* Particles = nullptr;
    engine::GameObject* Rays = nullptr;
    // The comparison's plate, shown once a piece is forged.
    engine::GameObject* Stats = nullptr;
    InfoWindow* Information = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    // Opening switches the inventory to the forge tab, closing back to the armour tab;
    // both empty the forge and its selection.
    void SetActive(bool isActive) override;
    bool IsOpen() const;
    // Puts the piece into the first empty input socket.
    void InsertItem(const ArmorModel& piece);
    int ActiveItems() const { return _activeItems; }
    void SetActiveItems(int count);
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    void ResetWindow();
    void EmptyInput(size_t index);
    void OnInputTapped(size_t index);
    void StartForging();
    engine::Routine Forging();
    void ShowResult(const ArmorModel& forged);
    void SetStats(const ArmorModel& forged);
    void SetBars(float first, float second, float third);

    std::array<ArmorModel, INPUTS> _inputs{};
    int _activeItems = 0;
    engine::ScopedRoutine _routine;
    std::vector<engine::Subscription> _subscriptions;  // the managers outlive the screen, or go first
};
