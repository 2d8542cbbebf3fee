/*
 * Feeds the kills screen from the current infinity run: the plain number of kills, and the event
 * that says it changed. Outside a run there is no event and the text is empty.
 */
#include "game/ui/battle/InfinityBattleSceneMainUI.h"

#include "game/core/GlobalContext.h"
#include "game/modes/infinity/InfinityModeGameModel.h"
#include "game/modes/switching/GameplayManager.h"

InfinityBattleSceneMainUI* InfinityBattleSceneMainUI::Create(engine::GameObject& parent) {
    return CreateFrom<InfinityBattleSceneMainUI>(parent, TemplateName);
}

// Borrowed from GameplayManager and fetched anew each time, so a new run is picked up without
// keeping a pointer to the old one.
InfinityModeGameModel* InfinityBattleSceneMainUI::Run() const {
    return _globalContext->GameplayManager->InfinityModel.get();
}

engine::Event<>* InfinityBattleSceneMainUI::KillsEvent() const {
    InfinityModeGameModel* run = Run();
    return run ? &run->OnKillsCountChanged : nullptr;
}

std::string InfinityBattleSceneMainUI::KillsShown() const {
    const InfinityModeGameModel* run = Run();
    return run ? std::to_string(run->KilledEnemies()) : std::string();
}
