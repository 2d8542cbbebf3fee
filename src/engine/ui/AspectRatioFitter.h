#pragma once
// Keeps a UI object at a width : height ratio. It does not store a size of its own:
// the RectTransform applies it whenever the rect is worked out, so it follows the
// parent and the anchors at once.
//   WidthControlsHeight  the width comes from the anchors/sizeDelta; height = width / ratio
//   HeightControlsWidth  the other way round
//   FitInParent          the largest rect of that ratio inside the parent, placed by the pivot
//   EnvelopeParent       the smallest rect of that ratio covering the parent (backdrops)
#include "engine/scene/Component.h"

namespace engine::ui {

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

class AspectRatioFitter : public Component {
public:
    static constexpr const char* kTypeName = "AspectRatioFitter";

    AspectRatioFitter() = default;
    AspectRatioFitter(AspectMode m, float ratio) : mode(m), aspectRatio(ratio) {}

    AspectMode mode = AspectMode::None;
    float aspectRatio = 1.0f;  // width / height

    void OnAttach() override;
    void OnDestroy() override;
};

}  // namespace engine::ui
