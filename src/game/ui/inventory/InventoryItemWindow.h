#pragma once
// The item window: one weapon, armour piece or spell with its name on the window's
// band (white: a rank's colour would vanish on a band of the same hue), its rank in
// the rank's colour, level, description, stat lines and what can be done with it
// (upgrade, rank up, wear or take off, recycle). Buttons that cannot act now are
// hidden, and those the player cannot pay for are greyed and do nothing; a locked
// item shows its unlock condition over its stats. The actions are the inventory
// controller's; the window opens and redraws when the controller says so.
#include "engine/events/Event.h"
#include "game/core/UIView.h"
#include "game/economy/InventoryItemParams.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class InventoryItem;
class InventoryRecycleWindow;
struct ArmorModel;
struct SpellModel;
struct ThrowObjectModel;

class InventoryItemWindow : public UIView {
public:
    static constexpr int LevelId = 51;
    static constexpr int UpgradeId = 50;
    static constexpr int BuyId = 511;
    static constexpr int StatsHeadingId = 52;
    static constexpr int WearId = 53;
    static constexpr int TakeOffId = 54;
    static constexpr int RankUpId = 56;
    static constexpr int RecycleId = 58;
    static constexpr int ButtonIconSize = 140;
    static constexpr int STAT_LINES = 4;
    // The button looks: 0 cannot pay, 1 upgrade, 2 wear, 3 rank up, 4 recycle.
    static constexpr std::array<const char*, 5> ButtonLooks{"ui/widgets/button_grey", "ui/widgets/button_green",
                                                            "ui/widgets/button_blue", "ui/widgets/button_purple",
                                                            "ui/widgets/button_red"};
    static constexpr std::array<const char*, 3> Backgrounds{
        "ui/inventory/window_weapon", "ui/inventory/window_armor", "ui/inventory/window_spell"};

    engine::ui::Image* WindowBackground = nullptr;
    engine::ui::Text* TitleText = nullptr;
    engine::ui::Text* RankText = nullptr;
    engine::ui::Text* LevelText = nullptr;
    engine::ui::Text* DescriptionText = nullptr;
    engine::ui::Text* HeadingText = nullptr;
    std::array<engine::ui::Text*, STAT_LINES> StatLines{};
    engine::ui::Text* SpellText = nullptr;
    engine::GameObject* LockCover = nullptr;
    engine::ui::Text* UnlockText = nullptr;
    engine::ui::Button* UpgradeButton = nullptr;
    engine::ui::Text* UpgradeLabel = nullptr;
    engine::ui::Button* RankUpButton = nullptr;
    engine::ui::Text* RankUpLabel = nullptr;
    engine::ui::Button* WearButton = nullptr;
    engine::ui::Text* WearLabel = nullptr;
    engine::ui::Button* RecycleButton = nullptr;
    engine::ui::Text* RecycleLabel = nullptr;
    engine::ui::Button* ExitButton = nullptr;
    InventoryItem* Cell = nullptr;
    InventoryRecycleWindow* Recycle = nullptr;

    void OnAttach() override;
    void OnInstall() override;

    void SetWeaponData(const ThrowObjectModel& weapon, ItemType type);
    void SetArmorData(const ArmorModel& piece, ItemType type, bool isWeared);
    void SetSpellData(const SpellModel& spell, ItemType type, bool isWeared);
    void Close();
    bool IsOpen() const;
    // What the window shows: the item's kind and id, worn or not.
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    // Opens (or redraws) the window on the record the params name; closes it when the
    // record is gone.
    void Show(const InventoryItemParams& item);
    void Open(int background);
    void ClearLines();
    void ShowLines(const std::vector<std::string>& lines);
    void SetButton(engine::ui::Button* button, engine::ui::Text* label, bool shown, bool payable, int look,
                   const std::string& text);
    void SetLock(const std::string& condition);
    void Bind(engine::ui::Button* button, void (InventoryItemWindow::*action)());
    void OnUpgrade();
    void OnRankUp();
    void OnWear();
    void OnRecycle();

    std::optional<InventoryItemParams> _item;
    std::vector<engine::Subscription> _subscriptions;  // the managers outlive the screen, or go first
};
