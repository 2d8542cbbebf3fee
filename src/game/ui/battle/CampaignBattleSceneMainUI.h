#pragma once
// The heads-up screen of a campaign battle: the first fighter's health (number and
// bar), the level's progress in percent of its enemies killed, the pause button and
// the weapon strip. The spell buttons are the canvas's own panel, shown beside it by
// the battle's UI state.
//
// Shown with the UI state CampaignBattle: it follows the fighter's health and the
// battle's kills while shown, and lets go of both when hidden or when the mode is torn
// down. The pause button, Escape and a pad's B open the pause panel.
//
// Built from templates/ui/CampaignBattleSceneMainUI.json; the weapon strip is made
// into its "WeaponBar" slot.
#include "engine/events/Event.h"
#include "game/core/UIView.h"
#include "game/ui/battle/RoundHud.h"

#include <string>

namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui
class CampaignModeGameModel;
class WeaponsScrollView;

class CampaignBattleSceneMainUI : public UIView {
public:
    static constexpr const char* TemplateName = "ui/CampaignBattleSceneMainUI";

    // Builds the template under `parent` (nullptr, logged, when it is missing).
    static CampaignBattleSceneMainUI* Create(engine::GameObject& parent);

    engine::ui::Text* healthBarPlayerOneText = nullptr;
    engine::ui::Text* killCountText = nullptr;
    engine::ui::Slider* healthBarPlayerOneSlider = nullptr;
    engine::ui::Button* pauseButton = nullptr;
    ::WeaponsScrollView* WeaponsScrollView = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    void SetActive(bool isActive) override;
    // The weapon strip laid out again.
    void ForceUpdate();
    // What the health and the kill count show.
    void DescribeState(nlohmann::ordered_json& facts) const override;

    // "40%" for 4 kills of 10: the progress, truncated to a whole percent.
    static std::string KillsText(int kills, int enemiesCount);

private:
    CampaignModeGameModel* Battle() const;
    void Bind();
    void Unbind();
    void DrawHealth();
    void DrawKills();

    // The fighter's and the battle's events, while shown; the models may go before the
    // screen or after it.
    HudWatches _watches;
    bool _bound = false;
    engine::Subscription _modeChanging;
};
