/*
 * Keeps a bar's handle and fill in step with its slider by checking the value on every Tick, and
 * registers a creator so that templates can add the component. The creator stores only the two
 * paths; the objects behind them are looked up later, from Apply.
 */
#include "game/ui/battle/SliderTop.h"

#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Slider.h"

void SliderTop::FindParts() {
    // The parts come later in the template than this component: found on first use.
    if (!slider) slider = Owner().GetComponent<engine::ui::Slider>();
    // A path that finds nothing leaves its pointer null, so the search is repeated on the next
    // Apply.
    if (!handle && !HandlePath.empty()) handle = Owner().Find(HandlePath);
    if (!fill && !FillPath.empty()) fill = Owner().Find(FillPath);
}

void SliderTop::Apply() {
    FindParts();
    if (!slider) return;
    const bool above = slider->Value() > 0.0f;
    for (engine::GameObject* part : {handle, fill})
        if (part && part->ActiveSelf() != above) part->SetActive(above);
}

namespace {

bool MakeSliderTop(engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
    engine::ComponentReader f(data, file, SliderTop::kTypeName);
    auto* top = obj.AddComponent<SliderTop>();
    f.Opt("fill", top->FillPath);
    f.Opt("handle", top->HandlePath);
    return f.Ok();
}

}  // namespace

void RegisterSliderTopComponent() { engine::PrefabLibrary::RegisterComponent(SliderTop::kTypeName, MakeSliderTop); }
