#pragma once
// What the mode menus share (the PvP menu, the two-players menu): the texts of their
// back and fight buttons, and how their two side panels fit the screen.
#include <initializer_list>
#include <string>

namespace engine {
class Camera;
namespace ui {
class AspectRatioFitter;
}
}  // namespace engine
class LM;

namespace ModeMenus {

// Wider than this (width / height), the side panels take their size from the height.
inline constexpr float WIDE_SCREEN_ASPECT = 1.77f;
inline constexpr int GoBattleId = 384;
inline constexpr int BackId = 92;

// "<" and the back word.
std::string BackText(const LM& lm);
// The fight word (or another text id), the energy icon and the battle's energy cost.
std::string GoBattleText(const LM& lm, int energyCost, int wordId = GoBattleId);
// Height controls width on a screen wider than WIDE_SCREEN_ASPECT, else width
// controls height; nothing without a camera. Null fitters are skipped.
void FixAspect(const engine::Camera* camera, std::initializer_list<engine::ui::AspectRatioFitter*> panels);

}  // namespace ModeMenus
