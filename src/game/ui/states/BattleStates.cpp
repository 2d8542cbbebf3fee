#include "game/ui/states/BattleStates.h"

#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/ui/StateMachine.h"
#include "game/ui/battle/SpellUsePanel.h"
#include "game/ui/states/StateScreens.h"

namespace {

// The spell buttons of the campaign and infinity battles, bound to the first fighter
// while the battle is played.
void ShowSpellPanel(GlobalContext& context, bool shown) {
    UIMonoInstaller* screens = context.UIMonoInstaller;
    SpellUsePanel* panel = screens ? screens->SpellUsePanel : nullptr;
    if (!panel) return;
    Player* one = context.PlayerManager ? context.PlayerManager->PlayerOne.get() : nullptr;
    // A fighter without spells has nothing to show there.
    const bool wears = one && one->Model && !one->Model->Spells().empty();
    if (shown && wears) panel->SetPlayer(*one);
    else panel->Dispose();
    panel->SetActive(shown && wears);
}

void HideEndPanels(UIMonoInstaller* s) {
    if (!s) return;
    SetShown(s->BattleEndPanelWin, false, "BattleEndPanelWin");
    SetShown(s->BattleEndPanelDefeat, false, "BattleEndPanelDefeat");
}

}  // namespace

void StateUI_infinityBattle::On() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->InfinityBattleSceneMainUI, true, "InfinityBattleSceneMainUI");
    ShowSpellPanel(_globalContext, true);
}

void StateUI_infinityBattle::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->InfinityBattleSceneMainUI, false, "InfinityBattleSceneMainUI");
    ShowSpellPanel(_globalContext, false);
}

void StateUI_PauseBattle::On() {
    if (CurrentModeOf(_globalContext.ScenesManager) != Mode::PvP) SetTimeScale(0.0);
    if (UIMonoInstaller* s = Screens()) SetShown(s->BattlePausePanel, true, "BattlePausePanel");
}

void StateUI_PauseBattle::Off() {
    SetTimeScale(1.0);
    if (UIMonoInstaller* s = Screens()) SetShown(s->BattlePausePanel, false, "BattlePausePanel");
}

void StateUI_infinityEnd::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->BattleEndPanelWin, false, "BattleEndPanelWin");
}

void StateUI_SafeScreen::On() {
    SetTimeScale(0.0);
    if (UIMonoInstaller* s = Screens()) SetShown(s->BattleSafeScreen, true, "BattleSafeScreen");
}

void StateUI_SafeScreen::Off() {
    SetTimeScale(1.0);
    if (UIMonoInstaller* s = Screens()) SetShown(s->BattleSafeScreen, false, "BattleSafeScreen");
}

void StateUI_CampaignBattle::On() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->CampaignBattleSceneMainUI, true, "CampaignBattleSceneMainUI");
    ShowSpellPanel(_globalContext, true);
}

void StateUI_CampaignBattle::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->CampaignBattleSceneMainUI, false, "CampaignBattleSceneMainUI");
    ShowSpellPanel(_globalContext, false);
}

void StateUI_CampaignBattleEnd::Off() { HideEndPanels(Screens()); }

void StateUI_CampaignBattleWin::On() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->BattleEndPanelWin, true, "BattleEndPanelWin");
}

void StateUI_CampaignBattleWin::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->BattleEndPanelWin, false, "BattleEndPanelWin");
}

void StateUI_CampaignBattleLose::On() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->BattleEndPanelDefeat, true, "BattleEndPanelDefeat");
}

void StateUI_CampaignBattleLose::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->BattleEndPanelDefeat, false, "BattleEndPanelDefeat");
}

void StateUI_PvPBattle::On() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->PVPBattleSceneUI, true, "PVPBattleSceneUI");
}

void StateUI_PvPBattle::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->PVPBattleSceneUI, false, "PVPBattleSceneUI");
}

void StateUI_PvPBattleEnd::Off() { HideEndPanels(Screens()); }

void StateUI_Tutorial::On() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->TutorialUI, true, "TutorialUI");
}

void StateUI_Tutorial::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->TutorialUI, false, "TutorialUI");
}

void StateUI_TwoPlayersBattle::On() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->TwoPlayersBattleUI, true, "TwoPlayersBattleUI");
}

void StateUI_TwoPlayersBattle::Off() {
    if (UIMonoInstaller* s = Screens()) SetShown(s->TwoPlayersBattleUI, false, "TwoPlayersBattleUI");
}

void StateUI_TwoPlayersBattleEnd::Off() { HideEndPanels(Screens()); }
