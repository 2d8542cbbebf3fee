#pragma once
// The heads-up screen of a two-players battle: both fighters' health bars and names
// ("Player 1" on the left, "Player 2" on the right), their lives (as many hearts as
// the scenario gives), the round countdown in the middle, the pause button, and the
// weapon strips at the bottom, back to back in the middle, each running out towards
// its own fighter.
//
// Shown with the UI state TwoPlayersBattle: it follows the battle's model (lives,
// countdown, a round's restore) and both fighters' health while shown, and lets go of
// all of it when hidden or when the mode is torn down. The pause button, Escape and a
// pad's B open the pause panel.
//
// Built from templates/ui/TwoPlayersBattleUI.json; the weapon strips are made into its
// "WeaponBarOne" and "WeaponBarTwo" slots.
#include "game/ui/battle/RoundHud.h"
#include "game/ui/battle/RoundHudScreen.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
class GlobalContext;
class LivesBarPvp;
class Player;
class TwoPlayersGameModeModel;
class WeaponsScrollView;

class TwoPlayersBattleUI : public RoundHudScreen {
public:
    static constexpr const char* TemplateName = "ui/TwoPlayersBattleUI";
    static constexpr int PlayerNameId = 1019;

    static TwoPlayersBattleUI* Create(engine::GameObject& parent);

    engine::ui::Text* healthBarPlayerOneText = nullptr;
    engine::ui::Text* enemyHealthText = nullptr;
    engine::ui::Text* playerNickname = nullptr;
    engine::ui::Text* playerTwoNickname = nullptr;
    engine::ui::Slider* healthBarPlayerOneSlider = nullptr;
    engine::ui::Slider* healthBarEnemySlider = nullptr;
    LivesBarPvp* playerLives = nullptr;
    LivesBarPvp* playerTwoLives = nullptr;
    WeaponsScrollView* WeaponsScrollViewPlayerOne = nullptr;
    WeaponsScrollView* WeaponsScrollViewPlayerTwo = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    // Both weapon strips laid out again (the fighters stand anew for a round).
    void ForceUpdate();
    // What the bars, hearts and countdown show.
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    TwoPlayersGameModeModel* Battle() const;
    Player* Fighter(bool second) const;
    void Bind() override;
    void Unbind() override;
    void BindFighter(bool second);
    void ShowNamesAndHearts(const GlobalContext& ctx);
    void DrawHealth(bool second);
    void DrawLives();
    void DrawStartTimer();

    HudWatches _watches;
    bool _bound = false;
};
