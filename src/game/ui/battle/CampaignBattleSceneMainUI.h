#pragma once
// The heads-up screen of a campaign battle (KillsHudScreen): the counter shows the
// level's progress in percent of its enemies killed. Shown with the UI state
// CampaignBattle; built from templates/ui/CampaignBattleSceneMainUI.json.
#include "game/ui/battle/KillsHudScreen.h"

#include <string>

class CampaignModeGameModel;

class CampaignBattleSceneMainUI : public KillsHudScreen {
public:
    static constexpr const char* TemplateName = "ui/CampaignBattleSceneMainUI";

    // Builds the template under `parent` (nullptr, logged, when it is missing).
    static CampaignBattleSceneMainUI* Create(engine::GameObject& parent);

    // "40%" for 4 kills of 10: the progress, truncated to a whole percent.
    static std::string KillsText(int kills, int enemiesCount);

protected:
    const char* HudTemplate() const override { return TemplateName; }
    engine::Event<>* KillsEvent() const override;
    std::string KillsShown() const override;

private:
    CampaignModeGameModel* Battle() const;
};
