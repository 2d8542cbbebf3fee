#pragma once
// The heads-up screen of an infinity run (KillsHudScreen): the counter shows the run's
// kills, its score. Shown with the UI state InfinityBattle (also back from the pause
// panel and after the continue); built from templates/ui/InfinityBattleSceneMainUI.json.
#include "game/ui/battle/KillsHudScreen.h"

#include <string>

class InfinityModeGameModel;

class InfinityBattleSceneMainUI : public KillsHudScreen {
public:
    static constexpr const char* TemplateName = "ui/InfinityBattleSceneMainUI";

    // Builds the template under `parent` (nullptr, logged, when it is missing).
    static InfinityBattleSceneMainUI* Create(engine::GameObject& parent);

protected:
    const char* HudTemplate() const override { return TemplateName; }
    engine::Event<>* KillsEvent() const override;
    std::string KillsShown() const override;

private:
    InfinityModeGameModel* Run() const;
};
