#pragma once
// One spell of the battle's spell panel: a cast button (its icon, a glow while it is
// ready, a dark radial cover that shrinks as the cooldown runs out, the seconds
// left), or one of the small timers by the fighter (icon and seconds while the spell
// lasts).
//
// The object's children: "Inner" (the content) with "Icon", "Ready" (buttons only),
// "Cover" (buttons only) and "Timer".
#include "engine/scene/Component.h"
#include "game/ui/battle/SpellItemState.h"

#include <string>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class SpellItemView : public engine::Component {
public:
    // Finds the parts below the object; a missing one is logged and left out.
    void Bind(const std::string& templateName, const std::string& path);

    // The content and the icon on or off.
    void SetActive(bool active);
    void SetIcon(const std::string& sprite);
    // On a cast button (isUsePanel): Ready shows the content without the cover or a
    // text; Cooldown shows the cover at normalizedTime with the seconds; Active shows
    // the whole cover without a text. On a timer: Active shows the icon and the
    // seconds; Ready and Cooldown hide it.
    void SetItemState(SpellItemState state, bool isUsePanel, float normalizedTime, int time);

    engine::ui::Button* Button = nullptr;  // cast buttons only
    engine::ui::Image* _itemImage = nullptr;
    engine::GameObject* _inner = nullptr;
    engine::ui::Image* _cooldownCover = nullptr;
    engine::ui::Image* _readyGlow = nullptr;
    engine::ui::Text* _timerUsePanelText = nullptr;
    engine::ui::Text* _timerPlayerPanelText = nullptr;

private:
    void SetInner(bool shown) const;
    void SetCover(bool shown, float fill) const;
    void SetGlow(bool shown) const;
};
