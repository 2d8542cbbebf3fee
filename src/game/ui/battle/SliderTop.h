#pragma once
// A bar whose handle and fill show only while its value is above 0: an empty health
// or experience bar shows the bare trough, not a sliver of fill rounded at both ends.
//
// Template: { "type": "SliderTop", "fill": path, "handle": path } beside the Slider;
// either path may be left out. Paths name objects below the component's own object.
#include "engine/ui/UiBehaviour.h"

#include <string>

namespace engine {
class GameObject;
namespace ui {
class Slider;
}
}  // namespace engine

class SliderTop : public engine::ui::UiBehaviour {
public:
    static constexpr const char* kTypeName = "SliderTop";

    engine::ui::Slider* slider = nullptr;
    engine::GameObject* handle = nullptr;
    engine::GameObject* fill = nullptr;
    std::string HandlePath, FillPath;

    // Shows or hides the handle and the fill by the value now.
    void Apply();
    void Tick(float) override { Apply(); }

private:
    void FindParts();
};

void RegisterSliderTopComponent();
