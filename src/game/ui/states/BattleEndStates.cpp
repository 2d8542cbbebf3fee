/*
 * Fills the win or defeat panel when a battle's end state is entered and hides it when the state
 * is left. Each On() takes figures already held by the mode's controller or model and hands them
 * to the panel; no payout is worked out here. The mode therefore has to record its result before
 * the state is entered. If something On() needs is absent, it returns without filling a panel.
 */
#include "game/ui/states/BattleEndStates.h"

#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/modes/campaign/CampaignModeGameController.h"
#include "game/modes/campaign/CampaignModeGameModel.h"
#include "game/modes/infinity/InfinityModeGameController.h"
#include "game/modes/infinity/InfinityModeGameModel.h"
#include "game/modes/pvp/PvPModeGameController.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/modes/tutorial/TutorialGameModeController.h"
#include "game/modes/two_players/TwoPlayersGameModeModel.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/battle_end/BattleEndPanel.h"
#include "game/ui/states/StateScreens.h"

#include <optional>

namespace {

// Hides both without asking which was filled, because the states keep no record of the panel they
// used.
void HideBoth(const UIMonoInstaller& screens) {
    SetShown(screens.BattleEndPanelWin, false);
    SetShown(screens.BattleEndPanelDefeat, false);
}

// The best stars the level has now (a win never lowers them).
int SavedStars(GlobalContext& ctx, int levelId) {
    const std::vector<CampaignLevel>& levels = ctx.GlobalDataManager->Model.CurrentLevels();
    // The size is cast to int to keep the comparison signed. With 20 levels, ids 0 to 19 are
    // looked up, while -1 and 20 both give 0 stars.
    return levelId >= 0 && levelId < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(levelId)].StarsReceived
                                                                     : 0;
}

// A two-players battle's end names its winner on the win panel; false when the mode
// is not a finished two-players battle.
bool ShowTwoPlayersEnd(GlobalContext& ctx, const UIMonoInstaller& screens) {
    const GameplayManager& modes = *ctx.GameplayManager;
    if (ctx.ScenesManager->CurrentMode != Mode::TwoPlayers || !modes.TwoPlayerModel) return false;
    const std::optional<bool> firstWins = modes.TwoPlayerModel->FirstPlayerWins;
    // firstWins is an optional, so this tests whether a result exists, not who won. Empty means
    // the battle is unfinished; a held false means the second player won and still goes on to the
    // panel.
    if (!firstWins || !screens.BattleEndPanelWin) return false;
    screens.BattleEndPanelWin->SetTwoPlayerEnd(*firstWins);
    return true;
}

}  // namespace

void StateUI_infinityEnd::On() {
    const GameplayManager& modes = *_globalContext.GameplayManager;
    BattleEndPanel* panel = Screens().BattleEndPanelWin;
    if (!panel || !modes.InfinityController || !modes.InfinityModel) return;
    const InfinityModeGameController& run = *modes.InfinityController;
    panel->SetEndInfinityData(modes.InfinityModel->KilledEnemies(), run.LastExpData(), run.LastCurrencyData());
}

void StateUI_infinityEnd::Off() { SetShown(Screens().BattleEndPanelWin, false); }

void StateUI_CampaignBattleEnd::On() {
    BattleEndPanel* panel = Screens().BattleEndPanelWin;
    // Only the tutorial fills a panel here. A campaign battle's outcome is presented by the Win
    // and Lose states below.
    if (!panel || _globalContext.ScenesManager->CurrentMode != Mode::Tutorial) return;
    panel->SetTutorialEndData(TutorialGameModeController::END_STARS, TutorialGameModeController::EndExpData(),
                              TutorialGameModeController::EndCurrencyData());
}

void StateUI_CampaignBattleEnd::Off() { HideBoth(Screens()); }

void StateUI_CampaignBattleWin::On() {
    const GameplayManager& modes = *_globalContext.GameplayManager;
    BattleEndPanel* panel = Screens().BattleEndPanelWin;
    if (!panel || !modes.CampaignController || !modes.CampaignModel) return;
    const CampaignModeGameController& battle = *modes.CampaignController;
    const int levelId = modes.CampaignModel->LevelID;
    // The stars come from saved progress, not from this battle: a level saved with 3 stars passes
    // 3, whatever this win earned. The win has to be saved before this state is entered for its
    // stars to count.
    panel->SetWinCampaignData(levelId, SavedStars(_globalContext, levelId), battle.LastExpData(),
                              battle.LastCurrencyData());
}

void StateUI_CampaignBattleWin::Off() { SetShown(Screens().BattleEndPanelWin, false); }

void StateUI_CampaignBattleLose::On() {
    const GameplayManager& modes = *_globalContext.GameplayManager;
    BattleEndPanel* panel = Screens().BattleEndPanelDefeat;
    if (!panel || !modes.CampaignController || !modes.CampaignModel) return;
    const CampaignModeGameController& battle = *modes.CampaignController;
    // A defeat passes 0 stars, even for a level that has saved ones.
    panel->SetLoseCampaignData(modes.CampaignModel->LevelID, 0, battle.LastExpData(), battle.LastCurrencyData());
}

void StateUI_CampaignBattleLose::Off() { SetShown(Screens().BattleEndPanelDefeat, false); }

void StateUI_PvPBattleEnd::On() {
    // The two-players battle ends on this state too.
    if (ShowTwoPlayersEnd(_globalContext, Screens())) return;
    const PvPModeGameController* duel = _globalContext.GameplayManager->PvPController.get();
    // A duel without a recorded result fills nothing; the check also guards the dereference below.
    if (!duel || !duel->Result()) return;
    const PvPBattleResult& r = *duel->Result();
    // The panel check is nested inside the win branch on purpose of outcome: with no win panel, a
    // win shows nothing instead of falling through to the defeat panel.
    if (r.IsWin) {
        if (BattleEndPanel* panel = Screens().BattleEndPanelWin)
            panel->SetWinPvPBattle(r.RatingBefore, r.RatingAfter, r.Exp, r.Currency);
    } else if (BattleEndPanel* panel = Screens().BattleEndPanelDefeat) {
        panel->SetLosePvPBattle(r.RatingBefore, r.RatingAfter, r.Exp, r.Currency);
    }
}

void StateUI_PvPBattleEnd::Off() { HideBoth(Screens()); }

// The returned flag is ignored, as this state has no other kind of ending to try, unlike
// StateUI_PvPBattleEnd.
void StateUI_TwoPlayersBattleEnd::On() { ShowTwoPlayersEnd(_globalContext, Screens()); }

void StateUI_TwoPlayersBattleEnd::Off() { HideBoth(Screens()); }
