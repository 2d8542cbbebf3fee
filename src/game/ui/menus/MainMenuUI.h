#pragma once
// The main menu over the field: the four modes (campaign, infinity, PvP, two
// players), the inventory and chest buttons with their badges, the energy shop, the
// player's level (in its range's colour) and nickname, and the seasonal gift while it
// is on offer (also when the season starts with the menu already shown). It shares the screen with the PvP, two-players and inventory screens:
// its layout state slides its button columns away for them (the animations
// "ToPvPState", "FromPvPState", "MainMenuStateUI", "InventoryStateUI").
//
// While a finger is on one of its buttons (or on the top panels' buttons, which are
// part of the same screen) the menu is "hovered", and the fighter on the field does
// not take that press as the start of a throw.
//
// Built from templates/ui/MainMenuUI.json.
#include "engine/events/Event.h"
#include "game/core/GuardedEvent.h"
#include "game/core/UIView.h"
#include "game/ui/menus/MainMenuState.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Button;
class PanelAnimator;
class Selectable;
class Text;
}  // namespace ui
}  // namespace engine
class LM;

class MainMenuUI : public UIView {
public:
    static constexpr const char* TemplateName = "ui/MainMenuUI";
    static constexpr int InfinityId = 40;
    static constexpr int TwoPlayersId = 41;
    static constexpr int PvPId = 42;
    static constexpr int CampaignId = 43;
    static constexpr int LevelId = 51;
    static constexpr int InventoryId = 91;
    static constexpr int ChestsId = 1009;
    static constexpr int LevelInfoId = 911;
    static constexpr int GiftId = 1105;

    static MainMenuUI* Create(engine::GameObject& parent);

    GuardedEvent<> OnButtonHovered{"MainMenuUI.OnButtonHovered"};
    bool IsHovered() const { return _isHovered; }
    void SetIsHovered(bool isHovered);
    MainMenuState CurrentState = MainMenuState::Full;

    // "Level 7".
    static std::string LevelText(const LM& lm, int level);
    // What a badge shows for a count; empty (the badge hidden) for none.
    static std::string BadgeText(int count);

    void OnAttach() override;
    // Binds the buttons, follows the progress, chests, inventory and language.
    void OnInstall() override;
    void SetActive(bool isActive) override;
    void SetMainMenuState(MainMenuState state);
    void OnLevelChanged();
    void OnNicknameChanged();
    void OnUncheckedChestCountChanged();
    void OnItemsUncheckedChanged();
    void OnPointerButtonEnter();
    void OnPointerButtonExit();
    // The layout state, the level and nickname shown, the badges and the gift.
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    void BindButtons();
    void FollowTexts();
    void Follow();
    void FollowHover(engine::ui::Selectable* button);
    // The gift button, shown while the gift is on offer.
    void RefreshGift();
    void PlayLayout(const char* clip);
    void SetBadge(engine::GameObject* badge, engine::ui::Text* count, int value);

    engine::GameObject* _chestCountObj = nullptr;
    engine::GameObject* _inventoryCountObj = nullptr;
    engine::ui::Button* _inventoryButton = nullptr;
    engine::ui::Text* _chestsButtonChestCountText = nullptr;
    engine::ui::Button* _chestsButton = nullptr;
    engine::ui::Text* _inventoryButtonCountText = nullptr;
    engine::ui::Button* _energyShopButton = nullptr;
    engine::ui::Button* _giftButton = nullptr;
    engine::ui::Button* _infinityModeButton = nullptr;
    engine::ui::Text* _infinityModeButtonText = nullptr;
    engine::ui::Button* _campaignModeButton = nullptr;
    engine::ui::Text* _campaignModeButtonText = nullptr;
    engine::ui::Button* _pvPModeButton = nullptr;
    engine::ui::Text* _pvPButtonText = nullptr;
    engine::ui::Button* _2pModeButton = nullptr;
    engine::ui::Text* _2pButtonText = nullptr;
    engine::ui::Button* _playerLevelTextButton = nullptr;
    engine::ui::Text* _playerLevelText = nullptr;
    engine::ui::Text* _playerNicknameText = nullptr;
    engine::GameObject* _playerPlates = nullptr;
    engine::ui::Text* _inventoryButtonText = nullptr;
    engine::ui::Text* _chestsButtonText = nullptr;
    engine::ui::Text* _giftButtonText = nullptr;
    // The layout's animations: the side buttons' column and the modes' column.
    std::vector<engine::ui::PanelAnimator*> _animator;

    bool _isHovered = false;
    std::vector<engine::Subscription> _subscriptions;
};
