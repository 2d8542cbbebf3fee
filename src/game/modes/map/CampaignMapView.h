#pragma once
// The campaign map as the player sees it: the strip of three recycled tiles
// (CampaignMapPart) with the level flags (FlagPoint) over them, laid out in map
// units (one a hundredth of a world unit, the map camera's zoom) across the whole
// screen, behind the campaign menu's buttons. The view also takes the finger that
// drags the map: anywhere on it, a flag included (a press that travels becomes a
// drag, not a tap), while the controller decides what the drag does.
//
// The flags' objects are named after the level they show ("Level12"), so the path
// of a level's flag stays the same whichever tile shows it.
//
// Template (CampaignMap): { "type": "CampaignMapView", "BackParts": [three paths],
// "Tiles": path, "Flags": path (the two layers in map units),
// "PathHeights": { CampaignBackgroundType name: [the path's height, in map units from
// the piece's top, under each flag that stands on that piece, left to right] } }.
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/ui/UiBehaviour.h"
#include "game/modes/CampaignBackgroundType.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine
class CampaignMapPart;
class FlagPoint;
class GlobalContext;
struct CampaignBackground;

class CampaignMapView : public engine::ui::UiBehaviour {
public:
    static constexpr const char* TemplateName = "CampaignMap";
    static constexpr int PARTS = 3;
    // Map units to world units: the map camera's zoom sets the strip's size.
    static constexpr float WORLD_UNITS_PER_MAP_UNIT = 0.01f;
    // A piece's height (map units), whose middle the tiles stand on.
    static constexpr float PIECE_HEIGHT = 1400.0f;

    // What the finger does on the map, for the controller to read on its tick.
    struct Finger {
        bool dragging = false;
        engine::Vec2 start{};  // where the press began (screen pixels)
        engine::Vec2 now{};
    };

    std::array<CampaignMapPart*, PARTS> BackParts{};
    // A flag was tapped: the level it shows (the controller decides).
    std::function<void(int)> OnFlagClicked;

    // Template data.
    std::array<std::string, PARTS> BackPartPaths{"Tiles/Part0", "Tiles/Part1", "Tiles/Part2"};
    std::string TilesPath = "Tiles";
    std::string FlagsPath = "Flags";
    std::map<CampaignBackgroundType, std::vector<float>> PathHeights;

    // Gives the view the context; binds the tiles and makes their flags.
    void Install(GlobalContext& globalContext);
    // Tile k shows tile id `id`: its flags and, for an id of the config, its pieces.
    void SetId(int objectNumber, int id);
    void RecalculateBack(int objectNumber, int id);
    void Destroy();

    // Puts tile k's centre at xs[k] (map units from the screen's middle), at the map
    // camera's zoom.
    void PlaceParts(const std::array<float, PARTS>& xs);
    // Screen pixels per map unit (0 before a layout).
    float PixelsPerMapUnit() const;

    const Finger& GetFinger() const { return _finger; }
    // Whether a finger landed on the map since the last ask (it stops a coasting map).
    bool TakeLanding();
    // The level of the flag the keys have the focus on while the focus shows.
    std::optional<int> FocusedLevel() const;
    // The flags shown, lowest level first.
    std::vector<const FlagPoint*> ShownFlags() const;
    // The flag showing that level, or nullptr.
    FlagPoint* FlagOf(int level) const;

    bool IsRaycastTarget() const override { return true; }
    bool AcceptsDrag() const override { return true; }
    void HandleInitializeDrag(const engine::ui::PointerEvent& e) override;
    void HandleBeginDrag(const engine::ui::PointerEvent& e) override;
    void HandleDrag(const engine::ui::PointerEvent& e) override;
    void HandleEndDrag(const engine::ui::PointerEvent& e) override;

private:
    void MakeFlags();
    // Where the tile's flags stand on the pieces of that backdrop.
    std::vector<engine::Vec2> FlagPlaces(const CampaignBackground* background) const;
    float PathHeight(CampaignBackgroundType piece, size_t slot) const;
    void ScaleLayers();

    GlobalContext* _globalContext = nullptr;
    engine::ui::RectTransform* _tiles = nullptr;
    engine::ui::RectTransform* _flags = nullptr;
    Finger _finger;
    bool _landed = false;
};

void RegisterCampaignMapComponents();
