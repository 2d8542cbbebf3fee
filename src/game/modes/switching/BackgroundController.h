#pragma once
// The battlefield backdrop: a random picture per mode switch, tinted with the
// player's background colour (the shine behind the main-menu fighter takes the same
// colour, faded), shown at its base scale in the main menu and the campaign map (the
// map covers it; the inventory opened from the map shows it) and five times larger in
// every other mode (their cameras show five times more); the shine and the shadow
// appear only on the main menu screen. The base scale is larger on narrow screens,
// which show more height than the picture has.
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "game/config/Vector3.h"

#include <string>
#include <vector>

class GlobalContext;
namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class BackgroundController : public engine::Component {
public:
    static constexpr float NARROW_SCREEN_ASPECT = 1.77f;
    static constexpr float NARROW_SCREEN_SCALE = 1.3f;
    static constexpr float OUTSIDE_MAIN_MENU_SCALE = 5.0f;
    static constexpr float SHINE_ALPHA = 0.45f;

    ~BackgroundController() override;

    // Set in the scene.
    engine::GameObject* Shine = nullptr;
    engine::SpriteRenderer* ShineSR = nullptr;
    engine::GameObject* Shadow = nullptr;
    engine::SpriteRenderer* BackSR = nullptr;
    std::vector<std::string> BackSprites;
    // A scene template names the shine and the shadow (objects beside the backdrop,
    // under the same parent); Install finds them when they were not set directly.
    std::string ShineName;
    std::string ShadowName;

    // Listens to UI state and background-colour changes, fixes the base scale by the
    // screen's aspect, places the shadow and applies the colour.
    void Install(GlobalContext& globalContext);
    void SetRandomBack();

    void OnStateChanged();
    void OnBackgroundColorChanged();

    const Vector3& BaseScale() const { return _baseScale; }

private:
    float ScreenAspect() const;
    void FindNamedObjects();

    GlobalContext* _globalContext = nullptr;
    Vector3 _baseScale{1.0f, 1.0f, 1.0f};
    // The scene may free the backdrop before or after the state machine and the settings.
    engine::Subscription _stateChanged;
    engine::Subscription _colorChanged;
};

// Lets scene templates carry a BackgroundController: "BackSprites" (sprite names),
// "Shine" and "Shadow" (names of objects beside the backdrop). The backdrop's sprite
// is the one on the controller's own object, the shine's the one on the shine.
void RegisterBackgroundControllerComponent();
