#pragma once
// The recycle window: the piece to destroy, the gold it gives, and the accept button,
// which runs the two-second melt (sound, the piece fading into the furnace, the bar
// filling) and then hands the piece to the inventory controller. Neither button acts
// while it melts.
#include "engine/routines/Routine.h"
#include "engine/routines/ScopedRoutine.h"
#include "game/core/UIView.h"
#include "game/economy/ArmorModel.h"


namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class InventoryItem;

class InventoryRecycleWindow : public UIView {
public:
    static constexpr int TitleId = 58;
    static constexpr int WarningId = 59;
    static constexpr int AcceptId = 60;
    static constexpr int IncomeIconSize = 130;
    static constexpr int STEPS = 20;
    static constexpr float STEP_SECONDS = 0.1f;

    engine::ui::Text* TitleText = nullptr;
    engine::ui::Text* WarningText = nullptr;
    engine::ui::Text* IncomeText = nullptr;
    engine::ui::Text* AcceptText = nullptr;
    engine::ui::Button* AcceptButton = nullptr;
    engine::ui::Button* ExitButton = nullptr;
    engine::ui::Image* Progress = nullptr;
    InventoryItem* Cell = nullptr;
    bool isRecycling = false;

    void OnAttach() override;
    void OnInstall() override;
    void SetData(const ArmorModel& piece, ArmorType slotType, bool isWeared);
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    engine::Routine Recycling();
    void ShowStep(float x);

    ArmorModel _piece;
    ArmorType _slotType = ArmorType::Helmet;
    bool _isWeared = false;
    engine::ScopedRoutine _routine;
};
