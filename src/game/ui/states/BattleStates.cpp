/*
 * Shows a battle's screen when its state is entered and hides it when the state is left. On() and
 * Off() work as pairs, so what one turns on the other has to undo. The pause and the safe screen
 * also set the game's time scale, and the infinity and campaign battles share one spell panel
 * through ShowSpellPanel.
 */
#include "game/ui/states/BattleStates.h"

#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/ui/battle/BattlePausePanel.h"
#include "game/ui/battle/BattleSafeScreen.h"
#include "game/ui/battle/CampaignBattleSceneMainUI.h"
#include "game/ui/battle/InfinityBattleSceneMainUI.h"
#include "game/ui/battle/SpellUsePanel.h"
#include "game/ui/pvp/PVPBattleSceneUI.h"
#include "game/ui/tutorial/TutorialUI.h"
#include "game/ui/two_players/TwoPlayersBattleUI.h"
#include "game/ui/states/StateScreens.h"

namespace {

// The spell buttons of the campaign and infinity battles, bound to the first fighter
// while the battle is played. A scene without the stage has none.
void ShowSpellPanel(GlobalContext& context, bool shown) {
    SpellUsePanel* panel = context.UIMonoInstaller->SpellUsePanel;
    if (!panel) return;
    Player* one = context.PlayerManager->PlayerOne.get();
    // A fighter without spells has nothing to show there.
    const bool wears = one && one->Model && !one->Model->Spells().empty();
    // SetPlayer needs a real fighter, which wears guarantees. Entering with two spells binds and
    // shows the panel; entering with none, or leaving, disposes and hides it.
    if (shown && wears) panel->SetPlayer(*one);
    else panel->Dispose();
    panel->SetActive(shown && wears);
}

}  // namespace

void StateUI_infinityBattle::On() {
    SetShown(Screens().InfinityBattleSceneMainUI, true);
    ShowSpellPanel(_globalContext, true);
}

void StateUI_infinityBattle::Off() {
    SetShown(Screens().InfinityBattleSceneMainUI, false);
    ShowSpellPanel(_globalContext, false);
}

void StateUI_PauseBattle::On() {
    if (_globalContext.ScenesManager->CurrentMode != Mode::PvP) SetTimeScale(0.0);
    SetShown(Screens().BattlePausePanel, true);
}

void StateUI_PauseBattle::Off() {
    // Sets the normal scale whatever the mode. It does not restore a remembered value, so a
    // different scale in force before the pause is not brought back.
    SetTimeScale(1.0);
    SetShown(Screens().BattlePausePanel, false);
}

void StateUI_SafeScreen::On() {
    // Unlike the pause, this stops time without looking at the mode.
    SetTimeScale(0.0);
    SetShown(Screens().BattleSafeScreen, true);
}

void StateUI_SafeScreen::Off() {
    SetTimeScale(1.0);
    SetShown(Screens().BattleSafeScreen, false);
}

void StateUI_CampaignBattle::On() {
    SetShown(Screens().CampaignBattleSceneMainUI, true);
    ShowSpellPanel(_globalContext, true);
}

void StateUI_CampaignBattle::Off() {
    SetShown(Screens().CampaignBattleSceneMainUI, false);
    // Without this the panel would stay on screen, bound to the first fighter, after the battle's
    // own screen is hidden.
    ShowSpellPanel(_globalContext, false);
}

// The duel, the tutorial and the two-players battle leave the spell panel alone.
void StateUI_PvPBattle::On() { SetShown(Screens().PVPBattleSceneUI, true); }

void StateUI_PvPBattle::Off() { SetShown(Screens().PVPBattleSceneUI, false); }

void StateUI_Tutorial::On() { SetShown(Screens().TutorialUI, true); }

void StateUI_Tutorial::Off() { SetShown(Screens().TutorialUI, false); }

void StateUI_TwoPlayersBattle::On() { SetShown(Screens().TwoPlayersBattleUI, true); }

void StateUI_TwoPlayersBattle::Off() { SetShown(Screens().TwoPlayersBattleUI, false); }
