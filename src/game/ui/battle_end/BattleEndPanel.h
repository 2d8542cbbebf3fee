#pragma once
// The end panel of a battle, in two instances told apart by their object names:
// "BattleEndPanelWin" (a victory banner) and "BattleEndPanelDefeat" (a torn slate one).
// Each Set* operation plays the win or the defeat sound, picks what the panel shows
// (SetState), fills its texts, opens it, fills the reward line and prepares the
// experience routine. When the opening has played (OnStartAnimationEnded) the
// experience bar counts up, the stars land one after the other and the idle animation
// starts.
//
// Buttons: retry (a campaign level again, charged again), continue (a campaign level:
// back to the map), continue for every other end (the main menu; the PvP menu after a
// duel). Each plays the click. The back action presses the continue that is shown.
//
// Built from templates/ui/BattleEndPanel.json.
#include "engine/routines/ScopedRoutine.h"
#include "game/core/UIView.h"
#include "game/modes/Mode.h"
#include "game/progress/CurrecyAddData.h"
#include "game/progress/ExpAddData.h"
#include "game/services/AudioConfig.h"
#include "game/ui/battle_end/BattleEndPanelState.h"
#include "game/ui/battle_end/ExpBarSteps.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class PanelAnimator;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
class PanelIdleAnimation;
class StarsHolderController;

class BattleEndPanel : public UIView {
public:
    static constexpr const char* TemplateName = "ui/BattleEndPanel";
    static constexpr const char* WinName = "BattleEndPanelWin";
    static constexpr const char* DefeatName = "BattleEndPanelDefeat";
    static constexpr const char* VictoryIdle = "VictoryWindowIdleAnimation";
    static constexpr const char* DefeatIdle = "DefeatWindowIdleAnimation";
    static constexpr float SCALE_AMOUNT = EXP_LEVEL_SCALE_AMOUNT;
    static constexpr int RESULT_ICON_SIZE = 150;
    static constexpr int RATING_ARROW_SIZE = 125;

    static constexpr int InfinityId = 40;
    static constexpr int TwoPlayersId = 41;
    static constexpr int PvPId = 42;
    static constexpr int LevelId = 51;
    static constexpr int KillsId = 79;
    static constexpr int DefeatId = 80;
    static constexpr int VictoryId = 81;
    static constexpr int GameOverId = 82;
    static constexpr int ExpId = 83;
    static constexpr int ContinueId = 84;
    static constexpr int RewardId = 85;
    static constexpr int RetryId = 95;
    static constexpr int RatingId = 507;
    static constexpr int TutorialId = 537;
    static constexpr int TwoPlayersWinnerId = 1018;

    // Builds the template under `parent` as the instance `name` (WinName or DefeatName).
    static BattleEndPanel* Create(engine::GameObject& parent, const char* name);

    engine::ui::Text* endLabelText = nullptr;
    engine::ui::Text* levelText = nullptr;
    engine::ui::Text* resultTitleText = nullptr;
    engine::ui::Text* expTitleText = nullptr;
    engine::ui::Text* expFromLevelText = nullptr;
    engine::ui::Text* expToLevelText = nullptr;
    engine::ui::Text* twoPlayersNumberText = nullptr;
    engine::ui::Text* twoPlayersDescriptionText = nullptr;
    engine::GameObject* twoPlayersStarGo = nullptr;
    engine::GameObject* expHolderGo = nullptr;
    engine::GameObject* rewardsHolderGo = nullptr;
    engine::ui::Text* rewardTitleText = nullptr;
    engine::ui::Text* rewardsLabelText = nullptr;
    engine::ui::Text* retryButtonText = nullptr;
    engine::ui::Text* continueButtonText = nullptr;
    engine::ui::Text* continueButtonInfinityText = nullptr;
    engine::ui::Button* retryButton = nullptr;
    engine::ui::Button* continueButton = nullptr;
    engine::ui::Button* continueInfinityButton = nullptr;
    // The bars are sliders with a sliced fill, so their rounded ends keep their shape.
    engine::ui::Slider* expBarOldImage = nullptr;
    engine::ui::Slider* expBarNewImage = nullptr;
    StarsHolderController* starsHolder = nullptr;
    engine::ui::PanelAnimator* currentAnimator = nullptr;
    PanelIdleAnimation* IdleAnimation = nullptr;
    int starsRecieved = 0;

    void OnAttach() override;
    void OnInstall() override;
    void SetActive(bool isActive) override;

    void SetEndInfinityData(int kills, const ExpAddData& expData, const CurrecyAddData& currecyAddData);
    void SetWinCampaignData(int levelId, int starsRecieved, const ExpAddData& expData,
                            const CurrecyAddData& currecyAddData);
    void SetLoseCampaignData(int levelId, int starsRecievedBefore, const ExpAddData& expData,
                             const CurrecyAddData& currecyAddData);
    void SetWinPvPBattle(int ratingBefore, int ratingAfter, const ExpAddData& expData,
                         const CurrecyAddData& currecyAddData);
    void SetLosePvPBattle(int ratingBefore, int ratingAfter, const ExpAddData& expData,
                          const CurrecyAddData& currecyAddData);
    void SetTutorialEndData(int starsRecieved, const ExpAddData& expData, const CurrecyAddData& currecyAddData);
    void SetTwoPlayerEnd(bool firstPlayerWin);

    void SetState(BattleEndPanelState state);
    // The reward line of the currency won.
    void AddCurrency(const CurrecyAddData& currecyAddData);
    // Fills the experience line and prepares the routine that counts the bar up.
    void SetExpField(const ExpAddData& expData);
    // The opening has played: the bar counts up, the stars land, the idle animation starts.
    void OnStartAnimationEnded();

    bool IsWinPanel() const;
    BattleEndPanelState State() const { return _state; }
    // Whether the experience routine is still counting.
    bool IsExpRunning() const { return _expRoutine.IsRunning(); }
    // What the panel shows: its state, texts, stars and the buttons' labels.
    void DescribeState(nlohmann::ordered_json& facts) const override;

    // "Level 3" for level id 2.
    static std::string LevelTitle(const std::string& levelWord, int levelId);
    // "Retry <energy icon>5": a level again costs its energy again.
    static std::string RetryText(const std::string& retryWord);
    // "+12 XP".
    static std::string ExpTitle(int addedExp, const std::string& expWord);
    // The infinity run's kills under their yellow title.
    static std::string KillsTitle(const std::string& killsWord, int kills);
    // The rating before, an arrow and the rating after (green for a win, red for a defeat).
    static std::string RatingTitle(const std::string& ratingWord, int ratingBefore, int ratingAfter, bool isWin);

private:
    // What every fill but the two-player end does first: the sound and the state.
    void Begin(const AudioClip& sound, BattleEndPanelState state);
    // The texts every fill sets: the end label, the level text, the result title.
    void SetTexts(int endLabelId, const std::string& level, const std::string& result);
    // Shows the panel and plays its opening.
    void Open();
    void SetPvPData(bool isWin, int ratingBefore, int ratingAfter, const ExpAddData& expData,
                    const CurrecyAddData& currecyAddData);
    void ApplyExpStep(const ExpBarStep& step);
    engine::Routine ExpRoutine(std::vector<ExpBarStep> steps);
    void Bind(engine::ui::Button* button, std::function<void()> action);
    // Continue: newly opened items are told, then the mode switch.
    void Leave(Mode mode);
    std::string Word(int id) const;

    BattleEndPanelState _state = BattleEndPanelState::Campaign;
    // The stars land when the opening ends (a win); else they stand as they were set.
    bool _playStars = false;
    std::vector<ExpBarStep> _preparedExp;
    engine::ScopedRoutine _expRoutine;
};
