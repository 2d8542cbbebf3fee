#include "game/ui/pvp/PvPMenu.h"

#include "engine/log/Log.h"
#include "engine/platform/Network.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/core/RandomSource.h"
#include "game/core/StringExtentions.h"
#include "game/core/TimeService.h"
#include "game/core/UIMonoInstaller.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/PvPConfig.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/AudioConfig.h"
#include "game/services/LM.h"
#include "game/ui/dialogs/InfoDialogueWindow.h"
#include "game/ui/ModeMenus.h"
#include "game/ui/State.h"
#include "game/ui/StateMachine.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

Icons RewardIcon(RewardType type) {
    switch (type) {
        case RewardType::Jewels: return Icons::Jewels;
        case RewardType::Honor: return Icons::Honor;
        default: return Icons::Gold;
    }
}

// The radar breathes while the search runs.
constexpr float kRadarPulse = 0.06f;
constexpr float kRadarPulsesPerSecond = 1.2f;

}  // namespace

std::string PvPMenu::LeagueTitle(const LM& lm, int nameAdjective, int name) {
    return lm.Word(LeagueId) + " " + lm.Word(nameAdjective) + " " + lm.Word(name);
}

PvPMenu* PvPMenu::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    return root ? root->AddComponent<PvPMenu>() : nullptr;
}

void PvPMenu::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    const std::string left = "SafeArea/Left/", right = "SafeArea/Right/";
    bind.Bind("", &_animator);
    bind.Bind("SafeArea/Left", &_aspectRatioLeft);
    bind.Bind("SafeArea/Right", &_aspectRatioRight);
    bind.Bind(left + "RatingHeader/Title", &_yourRatingTitleText);
    bind.Bind(left + "RatingCount", &_yourRatingCountText);
    bind.Bind(left + "RewardsTitle", &_rewardsTitleText);
    bind.Bind(left + "RewardsLine/Text", &_rewardsCurrencyLineText);
    bind.Bind(left + "GoBattle", &_goBattleButton);
    bind.Bind(left + "GoBattle/Label", &_goBattleButtonText);
    bind.Bind(left + "Back", &_backButton);
    bind.Bind(left + "Back/Label", &_backButtonText);
    bind.Bind(right + "RankingHeader/Title", &_playersRatingTitleText);
    bind.Bind(right + "League/Title", &_leaderBoardLeagueTitleText);
    bind.Bind(right + "Table", &_leaderBoardList);
    bind.BindObject("Searching", &_searchingPvpPanel);
    bind.BindObject("Searching/Window/Radar", &_searchingRadar);
    bind.Bind("Searching/Window/Title", &_searchingPvpTitleText);
    bind.Bind("Searching/Window/Cancel", &_backSearchingButton);
    bind.Bind("Searching/Window/Cancel/Label", &_backSearchingButtonText);
}

void PvPMenu::OnInstall() {
    LeaderBoardAdapter.Install(*_globalContext);
    if (_leaderBoardList) _leaderBoardList->SetAdapter(&LeaderBoardAdapter);
    GlobalContext* ctx = _globalContext;
    Bind(_backButton, [ctx] { ctx->StateMachine->SetState(State::MainMenu); });
    Bind(_goBattleButton, [this] { OnGoBattle(); });
    Bind(_backSearchingButton, [this] { SetActiveSearching(false); });
    engine::ui::BackPresses(Owner(), _backButton);
    if (_searchingPvpPanel) {
        _searchingPvpPanel->AddComponent<engine::ui::FocusScope>();
        engine::ui::BackPresses(*_searchingPvpPanel, _backSearchingButton);
    }
    FixAspect();
}

void PvPMenu::Bind(engine::ui::Button* button, std::function<void()> action) {
    if (_globalContext) BindClicked(button, *_globalContext, std::move(action));
}

void PvPMenu::FixAspect() {
    ModeMenus::FixAspect(_globalContext ? _globalContext->MainCamera : nullptr, {_aspectRatioLeft, _aspectRatioRight});
}

void PvPMenu::SetActive(bool isActive) {
    SetActiveSearching(false);
    if (isActive) Fill();
    UIView::SetActive(isActive);
    if (isActive) RefreshTable();
}

void PvPMenu::Fill() {
    if (!_globalContext) return;
    const LM& lm = *_globalContext->LM;
    if (_playersRatingTitleText) _playersRatingTitleText->text = lm.Word(PlayersRatingTitleId);
    if (_yourRatingTitleText) _yourRatingTitleText->text = lm.Word(YourRatingTitleId);
    if (_rewardsTitleText) _rewardsTitleText->text = lm.Word(RewardsTitleId);
    if (_goBattleButtonText) _goBattleButtonText->text = ModeMenus::GoBattleText(lm, GlobalConstants::ENERGY_PVP_MODE_COST);
    if (_backButtonText) _backButtonText->text = ModeMenus::BackText(lm);
    const PvPModel& pvp = _globalContext->PvPManager->Model;
    if (_yourRatingCountText) _yourRatingCountText->text = std::to_string(pvp.Rating);
    if (_leaderBoardLeagueTitleText)
        _leaderBoardLeagueTitleText->text =
            pvp.CurrentLeague ? LeagueTitle(lm, pvp.CurrentLeague->NameAdjective, pvp.CurrentLeague->Name) : std::string();
    if (_rewardsCurrencyLineText) _rewardsCurrencyLineText->text = RewardsLine();
}

std::string PvPMenu::RewardsLine() const {
    const LeagueRange* band = _globalContext->PvPManager->Model.CurrentLeagueRange();
    std::string line = _globalContext->LM->Decorate("");
    if (!band) return line;
    for (const RewardModel& reward : band->Rewards) {
        if (reward.Type != RewardType::Gold && reward.Type != RewardType::Jewels && reward.Type != RewardType::Honor)
            continue;
        line += " " + StringExtentions::GetCurrencyTextSprite(RewardIcon(reward.Type), REWARD_ICON_SIZE) +
                std::to_string(reward.Count);
    }
    return line;
}

// The table follows the league the state brought up to date, and opens on the
// player's row with the rows just above it in view: whom there is to overtake.
void PvPMenu::RefreshTable() {
    if (!_leaderBoardList) return;
    _leaderBoardList->Refresh();
    const int own = LeaderBoardAdapter.PlayerIndex();
    if (own >= 0) _leaderBoardList->ScrollToIndex(std::max(0, own - ROWS_ABOVE_PLAYER));
}

void PvPMenu::PlayAnimationToPvPMenu(bool open) {
    if (open) {
        SetActive(true);
        if (_animator) _animator->Play("PvPMenuOpen");
        return;
    }
    SetActiveSearching(false);
    if (!_animator || !Owner().ActiveSelf() || !_animator->Play("PvPMenuClose", [this] { AfterPlayCloseAnimation(); }))
        AfterPlayCloseAnimation();
}

void PvPMenu::AfterPlayCloseAnimation() { SetActive(false); }

void PvPMenu::OnGoBattle() {
    if (!_globalContext) return;
    GlobalContext& ctx = *_globalContext;
    if (!engine::platform::HasNetworkConnection()) {
        ShowInfo(ctx.LM->Word(NoNetworkId));
        return;
    }
    if (ctx.EnergyManager->Energy() < GlobalConstants::ENERGY_PVP_MODE_COST) {
        // Asked for and refused, as a battle's entry is: the energy shop opens for PvP.
        ctx.EnergyManager->TryRemoveEnergy(GlobalConstants::ENERGY_PVP_MODE_COST, Mode::PvP);
        return;
    }
    ctx.AudioManager->PlayClip(ctx.AudioConfig->PvPInTheBattle);
    SetActiveSearching(true);
}

void PvPMenu::SetActiveSearching(bool searching) {
    _searchTick.Reset();
    const bool wasSearching = IsSearching();
    _searchingTimeTmp = 0.0f;
    AnalyticsManager* ads = _globalContext ? _globalContext->AnalyticsManager : nullptr;
    if (!searching) {
        if (_searchingPvpPanel) _searchingPvpPanel->SetActive(false);
        if (wasSearching && ads) ads->HideBanner();
        return;
    }
    if (_globalContext) {
        if (_backSearchingButtonText) _backSearchingButtonText->text = _globalContext->LM->Word(CancelSearchId);
        if (_searchingPvpTitleText) _searchingPvpTitleText->text = _globalContext->LM->Word(SearchingTitleId);
    }
    _searchingTimeTmp = GameRandom(RandomConcern::Leagues).Float(SEARCH_SECONDS_MIN, SEARCH_SECONDS_MAX);
    if (_globalContext)
        _searchTick = _globalContext->TimeService->OnTick.Subscribe([this](float dt) { OnSearchTick(dt); });
    if (ads) ads->ShowBanner();
    if (_searchingPvpPanel) _searchingPvpPanel->SetActive(true);
}

void PvPMenu::OnSearchTick(float deltaTime) {
    _searchingTimeTmp -= deltaTime;
    if (_searchingRadar) {
        const float phase = std::sin(_searchingTimeTmp * kRadarPulsesPerSecond * 6.2831853f);
        _searchingRadar->GetTransform().localScale = {1.0f + kRadarPulse * phase, 1.0f + kRadarPulse * phase};
    }
    if (_searchingTimeTmp > 0.0f) return;
    SetActiveSearching(false);
    if (_globalContext) _globalContext->ScenesManager->ActivateGameMode(Mode::PvP);
}

void PvPMenu::ShowInfo(const std::string& info) {
    InfoDialogueWindow* window = _globalContext ? _globalContext->UIMonoInstaller->InfoDialogueWindow : nullptr;
    if (window) window->SetInfo(info);
    else engine::Log::Warning("PvPMenu: no info window for: " + info);
}

void PvPMenu::DescribeState(nlohmann::ordered_json& facts) const {
    facts["Searching"] = IsSearching();
    facts["SearchSecondsLeft"] = _searchingTimeTmp;
    const int own = LeaderBoardAdapter.PlayerIndex();
    facts["PlayerRowShown"] = own >= 0 && _leaderBoardList && _leaderBoardList->RowFor(own) != nullptr;
}
