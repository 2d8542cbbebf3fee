/*
 * Supplies the kills screen with its counter text and the event that announces a change, both
 * taken from the campaign model of the moment.
 */
#include "game/ui/battle/CampaignBattleSceneMainUI.h"

#include "game/core/GlobalContext.h"
#include "game/modes/campaign/CampaignModeGameModel.h"
#include "game/modes/switching/GameplayManager.h"

std::string CampaignBattleSceneMainUI::KillsText(int kills, int enemiesCount) {
    // The cast cuts the fraction off, so 2 kills of 3 give 66.67 and read "66%", and 100% waits
    // for the last enemy. A level without enemies reads "0%" instead of dividing by zero.
    const float progress =
        enemiesCount > 0 ? static_cast<float>(kills) / static_cast<float>(enemiesCount) * 100.0f : 0.0f;
    return std::to_string(static_cast<int>(progress)) + "%";
}

CampaignBattleSceneMainUI* CampaignBattleSceneMainUI::Create(engine::GameObject& parent) {
    return CreateFrom<CampaignBattleSceneMainUI>(parent, TemplateName);
}

// Looked up on each call and not owned: GameplayManager holds the model, and there may be none.
CampaignModeGameModel* CampaignBattleSceneMainUI::Battle() const {
    return _globalContext->GameplayManager->CampaignModel.get();
}

engine::Event<>* CampaignBattleSceneMainUI::KillsEvent() const {
    CampaignModeGameModel* battle = Battle();
    // The event lives inside the model, so the pointer must not be used after that model is gone.
    return battle ? &battle->OnKillsCountChanged : nullptr;
}

std::string CampaignBattleSceneMainUI::KillsShown() const {
    const CampaignModeGameModel* battle = Battle();
    return battle ? KillsText(battle->KilledEnemies(), battle->EnemiesCount()) : std::string();
}
