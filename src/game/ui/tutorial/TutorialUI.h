#pragma once
// The tutorial battle's screen: the kill count, the skip button, the weapon bar and
// the hint of each lesson. Swinging shows the press hint (entry 0 of
// TutorialAnimations), the angle shows the drag hint (entry 1); both hide the weapon
// bar, which the weapon queue's lesson shows, laid out anew at once.
//
// Shown with the UI state Tutorial: it follows the tutorial's kills and step while
// shown and lets go of them when hidden or when the mode is torn down. The skip
// button (also Escape / B) ends the tutorial for good and goes to the main menu.
//
// Built from templates/ui/TutorialUI.json; the weapon strip is made into its
// "WeaponBar" slot.
#include "engine/events/Event.h"
#include "game/combat/input/TutorialStep.h"
#include "game/core/UIView.h"
#include "game/ui/battle/RoundHud.h"

#include <array>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class TutorialGameModeModel;
class TutorialHintAnimation;
class WeaponsScrollView;

class TutorialUI : public UIView {
public:
    static constexpr const char* TemplateName = "ui/TutorialUI";
    static constexpr int SkipId = 536;
    static constexpr int SwingHintId = 1131;
    static constexpr int AngleHintId = 1132;

    // Builds the template under `parent` (nullptr, logged, when it is missing).
    static TutorialUI* Create(engine::GameObject& parent);

    engine::ui::Text* killCountText = nullptr;
    engine::ui::Text* skipTutorialText = nullptr;
    engine::ui::Button* skipTutorialButton = nullptr;
    ::WeaponsScrollView* WeaponsScrollView = nullptr;
    // 0: the throw (press, hold, let go); 1: the angle (drag).
    std::array<TutorialHintAnimation*, 2> TutorialAnimations{};

    void OnAttach() override;
    void OnInstall() override;
    void SetActive(bool isActive) override;
    // Shows the step's hint or the weapon bar.
    void SetState(TutorialStep step);
    // The weapon strip laid out again at once.
    void ForceUpdate();
    // The kills, the hint shown (Swing, Angle or "") and whether the bar shows.
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    TutorialGameModeModel* Tutorial() const;
    void Bind();
    void Unbind();
    void DrawKills();
    void ShowHint(int index);

    HudWatches _watches;
    bool _bound = false;
    engine::Subscription _modeChanging;
};
