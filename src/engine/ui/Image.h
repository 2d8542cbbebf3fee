#pragma once
// A sprite (or a plain colour rect when no sprite is set) filling the object's rect.
//   Simple  stretched over the rect (or fitted inside it with preserveAspect)
//   Sliced  nine-slice: `border` (sprite units) keeps corners crisp at any size;
//           one sprite unit is one canvas unit times pixelsPerUnitMultiplier
//   Filled  shows fillAmount (0..1) of the sprite: Horizontal (origin Left/Right),
//           Vertical (Bottom/Top) or Radial360 (starting at the Bottom/Right/Top/Left
//           edge, clockwise or not) for cooldown rings and timers
// Selectables (buttons...) show their states through stateColor and overrideSprite,
// so the colour and sprite set here stay what the template said.
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiPainter.h"

#include <string>

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public UiBehaviour {
public:
    static constexpr const char* kTypeName = "Image";

    Image() = default;
    explicit Image(std::string spriteName, Color tint = Color::White()) : sprite(std::move(spriteName)), color(tint) {}

    std::string sprite;  // assets/sprites/<sprite>.svg; empty: a plain rect of `color`
    Color color = Color::White();
    bool preserveAspect = false;
    ImageType type = ImageType::Simple;
    Border border;
    float pixelsPerUnitMultiplier = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool raycastTarget = true;  // takes touches even when fully transparent (invisible hit areas)

    Color stateColor = Color::White();
    std::string overrideSprite;

    const std::string& ShownSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }

    bool IsRaycastTarget() const override { return raycastTarget; }
    void Draw(UiPainter& p) override;
    // Where the sprite lands inside `rect` (preserveAspect fits it, centred).
    Rect Placement(UiPainter& p, Rect rect);
};

}  // namespace engine::ui
