#pragma once
// One of the three recycled tiles of the campaign map: the tile id it shows, its
// backdrop pieces side by side (one image per piece of the config's Backgrounds
// entry) and the flags of its levels, which stand on the path where the pieces draw
// it. The flags live in the map's flag layer (drawn over every tile), so the tile
// moves them with itself.
//
// Template: { "type": "CampaignMapPart", "BackImages": ["Image0", "Image1", "Image2"] }
// on a tile TILE_WIDTH wide, centred on the strip (BackTransform, the tile's rect,
// is what moves); its pieces split that width evenly.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui
class FlagPoint;

class CampaignMapPart : public engine::Component {
public:
    int ID = 0;
    std::vector<engine::ui::Image*> BackImages;
    engine::ui::RectTransform* BackTransform = nullptr;
    std::vector<FlagPoint*> FlagPoints;
    // Where flag j stands from the tile's centre (map units, y up).
    std::vector<engine::Vec2> FlagPlaces;

    std::vector<std::string> BackImagePaths;

    // Binds the backdrop images and the tile's transform.
    void Bind();
    // Puts the tile's centre at x on the strip, its flags with it.
    void PlaceAt(float x);
    float X() const { return _x; }

private:
    float _x = 0.0f;
};

void RegisterCampaignMapPartComponent();
