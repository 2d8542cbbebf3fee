#pragma once
// The heads-up screen of a PvP duel: both fighters' health bars and nicknames, the
// lives of both sides, the round countdown in the middle, the pause button and the
// first fighter's weapon strip.
//
// Shown with the UI state PvPBattle: it follows the duel's model (lives, countdown,
// the opponent coming onto the field, a round's restore) and both fighters' health
// while shown, and lets go of all of it when hidden or when the mode is torn down.
// The pause button, Escape and a pad's B open the pause panel.
//
// Built from templates/ui/PVPBattleSceneUI.json; the weapon strip is made into its
// "WeaponBar" slot.
#include "game/ui/battle/RoundHud.h"
#include "game/ui/battle/RoundHudScreen.h"

#include <string>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
class LivesBarPvp;
class PvPModeGameModel;
class WeaponsScrollView;

class PVPBattleSceneUI : public RoundHudScreen {
public:
    static constexpr const char* TemplateName = "ui/PVPBattleSceneUI";

    // Builds the template under `parent` (nullptr, logged, when it is missing).
    static PVPBattleSceneUI* Create(engine::GameObject& parent);

    engine::ui::Text* healthBarPlayerOneText = nullptr;
    engine::ui::Text* enemyHealthText = nullptr;
    engine::ui::Text* playerNickname = nullptr;
    engine::ui::Text* enemyNickname = nullptr;
    engine::ui::Slider* healthBarPlayerOneSlider = nullptr;
    engine::ui::Slider* healthBarEnemySlider = nullptr;
    LivesBarPvp* playerLives = nullptr;
    LivesBarPvp* enemyLives = nullptr;
    ::WeaponsScrollView* WeaponsScrollView = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    // The weapon strip laid out again (both fighters stand anew for a round).
    void ForceUpdate();
    // Follows the opponent's health and shows its name.
    void InstallEnemy();
    void SetEnemyNickname(const std::string& nickname);
    // What the bars, hearts and countdown show.
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    PvPModeGameModel* Duel() const;
    void Bind() override;
    void Unbind() override;
    void DrawPlayerHealth();
    void DrawEnemyHealth();
    void DrawLives();
    void DrawStartTimer();

    HudWatches _watches;
    HudWatches _enemyWatches;
    bool _bound = false;
};
