/*
 * Ties one tile of the strip to its scene objects and moves it together with its flags. The
 * factory reads the image paths, Bind later turns them into pointers, and PlaceAt then positions
 * whatever was bound, skipping a missing rect.
 */
#include "game/modes/map/CampaignMapPart.h"

#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/modes/map/FlagPoint.h"

namespace {
constexpr const char* kTemplate = "CampaignMap";

engine::ui::RectTransform* RectOf(engine::GameObject& obj) { return obj.GetComponent<engine::ui::RectTransform>(); }
}  // namespace

void CampaignMapPart::Bind() {
    engine::ui::ScreenBinder bind(Owner(), kTemplate);
    bind.Bind("", &BackTransform);
    // Sized and nulled first, so that image i keeps the index of path i, the index under which
    // SetId hands out the backdrop's pieces.
    BackImages.assign(BackImagePaths.size(), nullptr);
    for (size_t i = 0; i < BackImagePaths.size(); ++i) bind.Bind(BackImagePaths[i], &BackImages[i]);
}

void CampaignMapPart::PlaceAt(float x) {
    // Kept even without a rect, since SetId passes X() back here to re-seat the flags after their
    // places change.
    _x = x;
    if (BackTransform) BackTransform->anchoredPosition = {x, 0.0f};
    // With x = 1920, a flag whose place is -960 lands at 960; a flag without a matching place is
    // not moved.
    for (size_t j = 0; j < FlagPoints.size() && j < FlagPlaces.size(); ++j)
        if (engine::ui::RectTransform* rect = RectOf(FlagPoints[j]->Owner()))
            rect->anchoredPosition = {x + FlagPlaces[j].x, FlagPlaces[j].y};
}

namespace {

bool MakeCampaignMapPart(engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
    engine::ComponentReader f(data, file, "CampaignMapPart");
    auto* part = obj.AddComponent<CampaignMapPart>();
    f.Opt("BackImages", part->BackImagePaths, engine::Entries(1, 16));
    return f.Ok();
}

}  // namespace

void RegisterCampaignMapPartComponent() {
    engine::PrefabLibrary::RegisterComponent("CampaignMapPart", MakeCampaignMapPart);
}
