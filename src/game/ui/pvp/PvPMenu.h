#pragma once
// The PvP menu, the screen of UI state PvPMenu: the player's rating, the win reward of
// the league the player is in, the league's table (scrolled to the player's row when
// the menu opens), back to the main menu, and the fight button, which runs a pretended
// opponent search of 4 to 10 s (game time) before the duel starts. Without a network
// the fight button only says so; with less than a duel's energy it opens the energy
// shop instead.
//
// Every button plays the button click. The back action (Escape, a pad's B) cancels a
// running search, else leaves the menu as its back button does.
//
// Built from templates/ui/PvPMenu.json (rows: templates/ui/LeaderBoardRow.json).
#include "engine/events/Event.h"
#include "game/core/UIView.h"
#include "game/ui/pvp/PvPLeaderBoardAdapter.h"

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

class PvPMenu : public UIView {
public:
    static constexpr const char* TemplateName = "ui/PvPMenu";
    static constexpr float SEARCH_SECONDS_MIN = 4.0f;
    static constexpr float SEARCH_SECONDS_MAX = 10.0f;

    static constexpr int PlayersRatingTitleId = 381;
    static constexpr int YourRatingTitleId = 382;
    static constexpr int RewardsTitleId = 383;
    static constexpr int LeagueId = 500;
    static constexpr int CancelSearchId = 386;
    static constexpr int SearchingTitleId = 387;
    static constexpr int NoNetworkId = 1022;
    static constexpr int REWARD_ICON_SIZE = 125;
    static constexpr int ROWS_ABOVE_PLAYER = 2;

    static PvPMenu* Create(engine::GameObject& parent);

    engine::ui::Text* _yourRatingCountText = nullptr;
    engine::ui::Text* _yourRatingTitleText = nullptr;
    engine::ui::Text* _rewardsTitleText = nullptr;
    engine::ui::Text* _rewardsCurrencyLineText = nullptr;
    engine::ui::Text* _goBattleButtonText = nullptr;
    engine::ui::Text* _playersRatingTitleText = nullptr;
    engine::ui::Text* _leaderBoardLeagueTitleText = nullptr;
    engine::ui::Text* _backButtonText = nullptr;
    engine::ui::Button* _goBattleButton = nullptr;
    engine::ui::Button* _backButton = nullptr;
    PvPLeaderBoardAdapter LeaderBoardAdapter;
    engine::ui::RecyclingList* _leaderBoardList = nullptr;
    engine::ui::PanelAnimator* _animator = nullptr;
    engine::ui::AspectRatioFitter* _aspectRatioLeft = nullptr;
    engine::ui::AspectRatioFitter* _aspectRatioRight = nullptr;
    engine::GameObject* _searchingPvpPanel = nullptr;
    engine::ui::Text* _searchingPvpTitleText = nullptr;
    engine::ui::Text* _backSearchingButtonText = nullptr;
    engine::ui::Button* _backSearchingButton = nullptr;
    engine::GameObject* _searchingRadar = nullptr;
    // Seconds left in the search; 0 when none runs.
    float _searchingTimeTmp = 0.0f;

    void OnAttach() override;
    void OnInstall() override;
    // Fills every text and the table, closes a search; then shows or hides the menu.
    void SetActive(bool isActive) override;
    // Opening shows the menu and plays "PvPMenuOpen"; closing plays "PvPMenuClose",
    // after which the menu hides.
    void PlayAnimationToPvPMenu(bool open);
    void AfterPlayCloseAnimation();
    void SetActiveSearching(bool searching);
    void FixAspect();
    // The fight button: the network, then the energy, then the search.
    void OnGoBattle();
    bool IsSearching() const { return _searchingTimeTmp > 0.0f; }
    // Whether a search runs and its seconds left; whether the table shows the player's row.
    void DescribeState(nlohmann::ordered_json& facts) const override;

    // The league's title, in the current language.
    static std::string LeagueTitle(const LM& lm, int nameAdjective, int name);

private:
    void Bind(engine::ui::Button* button, std::function<void()> action);
    void Fill();
    void RefreshTable();
    std::string RewardsLine() const;
    void OnSearchTick(float deltaTime);
    void ShowInfo(const std::string& info);

    engine::Subscription _searchTick;  // the time service may outlive the menu, or go first
};
