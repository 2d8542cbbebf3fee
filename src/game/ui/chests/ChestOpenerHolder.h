#pragma once
// The chest opener (UI state ChestOpener): the chest shakes and its lid flies open,
// the piece it held pops out with its rank and name in the rank's colour, and the
// offer to open the same chest again appears (from the stock, for free or at the
// next price; the price a tap charges is the one shown). The ten-chest bundle shows
// its pieces one after another, the guaranteed Mythic first. Back returns to the
// chest menu.
//
// Built from templates/ui/ChestOpener.json.
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/routines/ScopedRoutine.h"
#include "game/core/UIView.h"
#include "game/economy/ArmorModel.h"
#include "game/economy/ChestItem.h"

#include <string>
#include <vector>

class InventoryItem;
namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class ChestOpenerHolder : public UIView {
public:
    static constexpr const char* TemplateName = "ui/ChestOpener";
    static constexpr int AgainTitleId = 380;
    static constexpr int StockId = 379;
    static constexpr int OpenId = 378;
    static constexpr int FreeId = 88;
    static constexpr int BackId = 92;
    static constexpr int PriceIconSize = 120;
    // The opening: the chest shakes, then the lid opens and the piece shows.
    static constexpr float SHAKE_SECONDS = 0.6f;
    static constexpr float REVEAL_SECONDS = 0.5f;
    // One piece of the bundle's chain.
    static constexpr float CHAIN_STEP_SECONDS = 0.7f;

    static ChestOpenerHolder* Create(engine::GameObject& parent);

    engine::ui::Image* ChestPicture = nullptr;
    engine::GameObject* Glow = nullptr;
    engine::GameObject* Reward = nullptr;
    InventoryItem* RewardCell = nullptr;
    engine::ui::Text* RankText = nullptr;
    engine::ui::Text* NameText = nullptr;
    engine::ui::Text* AgainTitle = nullptr;
    engine::ui::Button* AgainButton = nullptr;
    engine::ui::Text* AgainLabel = nullptr;
    engine::ui::Button* BackButton = nullptr;
    engine::ui::Text* BackLabel = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    // Hides the open-again offer, plays the chest sound and shows the closed chest.
    void SetChest(const std::string& closed, const std::string& opened);
    void ChangeChestToOpen();
    void SetReward(const ArmorModel& piece);
    // The bundle: the pieces from the last drawn to the first.
    void StartAnimationChain(const std::vector<ArmorModel>& pieces);
    void OnEndStartAnimation();
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    void OnChestOpened(ChestItem chest, const std::vector<ArmorModel>& pieces);
    void SetRewardInternal(const ArmorModel& piece);
    void ShowNext();
    void ShowAgainOffer();
    void ShowAgain(bool shown);
    engine::Routine Opening(float shake);

    ChestItem _chest = ChestItem::GoldChest;
    std::string _opened;
    std::vector<ArmorModel> _chain;
    int _chainCounter = 0;
    ArmorModel _shown;
    bool _animating = false;
    engine::ScopedRoutine _routine;
    std::vector<engine::Subscription> _subscriptions;  // the managers outlive the screen, or go first
};
