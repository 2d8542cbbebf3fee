#pragma once
// The base of the heads-up screens of the battles scored by kills (the campaign level,
// the infinity run): the first fighter's health (number and bar), the kill counter, the
// pause button and the weapon strip. The spell buttons are the canvas's own panel,
// shown beside it by the battle's UI state.
//
// Shown, the screen follows the fighter's health and the battle's kills; hidden, or
// when the mode is torn down, it lets go of both. The pause button, Escape and a pad's
// B open the pause panel. Each screen is built from its template (the same layout: the
// pieces at "SafeArea/Health", "SafeArea/Kills/Text", "SafeArea/Pause"), the weapon
// strip made into its "SafeArea/WeaponBar" slot.
#include "engine/events/Event.h"
#include "engine/scene/GameObject.h"
#include "game/core/UIView.h"
#include "game/ui/battle/RoundHud.h"

#include <string>

namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui
class WeaponsScrollView;

class KillsHudScreen : public UIView {
public:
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

protected:
    // Builds the template `templateName` under `parent` with a Screen component on it
    // (nullptr, logged, when the template is missing).
    template <class Screen>
    static Screen* CreateFrom(engine::GameObject& parent, const char* templateName) {
        engine::GameObject* root = Instantiate(parent, templateName);
        if (!root) return nullptr;
        auto* screen = root->AddComponent<Screen>();
        screen->MakeWeaponBar();
        return screen;
    }

    virtual const char* HudTemplate() const = 0;
    // The running battle's kill event, or nullptr when there is no such battle.
    virtual engine::Event<>* KillsEvent() const = 0;
    // The counter's text for the running battle ("" without one).
    virtual std::string KillsShown() const = 0;

private:
    static engine::GameObject* Instantiate(engine::GameObject& parent, const char* templateName);
    void MakeWeaponBar();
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
