/*
 * Keeps three tiles and their flags in step with the tile ids and strip positions a caller hands
 * in. Install comes first: it stores the context, binds the layers and tiles, then makes the flags
 * that the other methods walk. SetId changes what a tile shows and PlaceParts where it stands;
 * both move the flags through CampaignMapPart::PlaceAt. Drag events are merely recorded in _finger
 * and _landed for polling, while a tap on a flag goes straight out through OnFlagClicked.
 */
#include "game/modes/map/CampaignMapView.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/config/EnumNames.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/map/CampaignMapModel.h"
#include "game/modes/map/CampaignMapPart.h"
#include "game/modes/map/CampaignProgress.h"
#include "game/modes/map/FlagPoint.h"
#include "game/services/LM.h"

#include <algorithm>

namespace {
constexpr int kBossTextId = 89;
}  // namespace

// Meant to run once: MakeFlags appends to each tile's FlagPoints, so a second call would double
// them and change the level arithmetic in RecalculateBack.
void CampaignMapView::Install(GlobalContext& globalContext) {
    _globalContext = &globalContext;
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind(TilesPath, &_tiles);
    bind.Bind(FlagsPath, &_flags);
    for (int k = 0; k < PARTS; ++k) {
        bind.Bind(BackPartPaths[k], &BackParts[k]);
        if (BackParts[k]) BackParts[k]->Bind();
    }
    // Comes last because it needs both the flag layer and the tiles bound above.
    MakeFlags();
}

void CampaignMapView::MakeFlags() {
    if (!_flags) return;
    for (int k = 0; k < PARTS; ++k) {
        if (!BackParts[k]) continue;
        for (int j = 0; j < CampaignMapModel::LEVELS_PER_TILE; ++j) {
            engine::GameObject* obj = engine::ui::InstantiateScreen(_flags->Owner(), FlagPoint::TemplateName);
            FlagPoint* flag = obj ? obj->GetComponent<FlagPoint>() : nullptr;
            if (!flag) continue;
            // A temporary name by tile and slot, such as "Flag0_3"; RecalculateBack replaces it
            // with the level's name once the tile has an id.
            obj->SetName("Flag" + std::to_string(k) + "_" + std::to_string(j));
            flag->Bind();
            BackParts[k]->FlagPoints.push_back(flag);
        }
        // No backdrop is known yet, so the flags get their x places at the middle height (y = 0)
        // until SetId supplies the real ones.
        BackParts[k]->FlagPlaces = FlagPlaces(nullptr);
    }
}

// `slot` counts the flags on this piece from its left edge, not along the whole tile. A piece with
// no list, or with a list shorter than its flags, falls back to the middle, 700.
float CampaignMapView::PathHeight(CampaignBackgroundType piece, size_t slot) const {
    auto it = PathHeights.find(piece);
    if (it != PathHeights.end() && slot < it->second.size()) return it->second[slot];
    return PIECE_HEIGHT / 2;  // the seam's height: every piece's path starts and ends there
}

// Spreads ten flags 192 units apart, the first on the tile's left edge (x = -960) and the sixth at
// its centre (x = 0). With three pieces of 640 units, flags 0-3 fall on the first, 4-6 on the
// second and 7-9 on the third, so the pieces use four, three and three path heights.
std::vector<engine::Vec2> CampaignMapView::FlagPlaces(const CampaignBackground* background) const {
    constexpr float spacing = CampaignMapModel::LEVEL_SPACING;
    constexpr float half = CampaignMapModel::TILE_WIDTH / 2;
    const size_t pieces = background ? background->Parts.size() : 0;
    std::vector<engine::Vec2> places;
    std::vector<size_t> onPiece(pieces, 0);
    for (int j = 0; j < CampaignMapModel::LEVELS_PER_TILE; ++j) {
        const float fromLeft = spacing * static_cast<float>(j);
        float height = PIECE_HEIGHT / 2;
        if (pieces > 0) {
            const size_t piece = std::min(pieces - 1, static_cast<size_t>(fromLeft * pieces / CampaignMapModel::TILE_WIDTH));
            height = PathHeight(background->Parts[piece], onPiece[piece]++);
        }
        // Path heights count down from the piece's top while y counts up from its middle: a height
        // of 500 gives y = 200, and 1400 gives -700.
        places.push_back({fromLeft - half, PIECE_HEIGHT / 2 - height});
    }
    return places;
}

void CampaignMapView::SetId(int objectNumber, int id) {
    CampaignMapPart* part = objectNumber >= 0 && objectNumber < PARTS ? BackParts[objectNumber] : nullptr;
    if (!part || !_globalContext) return;
    part->ID = id;
    // Done before the range check below, so a tile pushed past either end still refreshes its
    // flags: id -1 yields levels -10 to -1, which are hidden.
    RecalculateBack(objectNumber, id);
    const CampaignConfig& config = *_globalContext->CampaignConfig;
    // An id without a backdrop leaves the tile with the sprites and flag places it had before.
    if (id < 0 || id >= static_cast<int>(config.Backgrounds.size())) return;
    const CampaignBackground& background = config.Backgrounds[static_cast<size_t>(id)];
    for (size_t i = 0; i < part->BackImages.size() && i < background.Parts.size(); ++i) {
        auto data = config.BackgroundsDataByType.find(background.Parts[i]);
        if (part->BackImages[i] && data != config.BackgroundsDataByType.end())
            part->BackImages[i]->sprite = data->second.Sprite;
    }
    part->FlagPlaces = FlagPlaces(&background);
    // Same x as before; the call is what carries the new flag places over to the flags' rects.
    part->PlaceAt(part->X());
}

// Refreshes the flags alone, leaving sprites and places as they are, so it also serves when
// progress changes but the tile id does not.
void CampaignMapView::RecalculateBack(int objectNumber, int id) {
    CampaignMapPart* part = objectNumber >= 0 && objectNumber < PARTS ? BackParts[objectNumber] : nullptr;
    if (!part || !_globalContext) return;
    const GlobalContext& ctx = *_globalContext;
    const int count = campaign_progress::LevelCount(ctx);
    const int active = campaign_progress::ActiveLevel(ctx);
    const int m = static_cast<int>(part->FlagPoints.size());
    for (int j = 0; j < m; ++j) {
        FlagPoint* flag = part->FlagPoints[static_cast<size_t>(j)];
        // Levels are counted from 0 across tiles: with ten flags, tile 1 and slot 2 give level 12,
        // whose object is "Level12" and whose banner reads 13.
        const int level = id * m + j;
        flag->Owner().SetName("Level" + std::to_string(level));
        const bool shown = level >= 0 && level < count;
        flag->Owner().SetActive(shown);
        // A hidden flag keeps the ID and data of the level it showed last, which is why ShownFlags
        // and FlagOf test ActiveSelf before they trust an ID.
        if (!shown) continue;
        flag->SetData(std::to_string(level + 1), ctx.LM->Word(kBossTextId), level,
                      campaign_progress::LevelType(ctx, level), FlagStateOf(level, active),
                      campaign_progress::SavedStars(ctx, level), [this](int level) {
                          // OnFlagClicked is looked up at the tap, so it may be assigned or
                          // replaced after the flags have their data.
                          if (OnFlagClicked) OnFlagClicked(level);
                      });
    }
}

void CampaignMapView::Destroy() { Owner().Destroy(); }

// At 100 pixels per world unit, one map unit is exactly one pixel.
float CampaignMapView::PixelsPerMapUnit() const {
    return _globalContext ? _globalContext->MainCamera->PixelsPerUnit() * WORLD_UNITS_PER_MAP_UNIT : 0.0f;
}

void CampaignMapView::ScaleLayers() {
    // The layers inherit this rect's scale, so it is divided out: with a parent scale of 2 and 0.5
    // pixels per map unit, the local scale is 0.25. The sign is dropped to keep the result
    // positive, and a zero scale is never divided by.
    const float parent = std::abs(GetRect().Frame().scale.y);
    const float scale = parent > 0 ? PixelsPerMapUnit() / parent : 1.0f;
    for (engine::ui::RectTransform* layer : {_tiles, _flags})
        if (layer) layer->Owner().GetTransform().localScale = {scale, scale};
}

void CampaignMapView::PlaceParts(const std::array<float, PARTS>& xs) {
    // Repeated on every placement, so a change of camera zoom or of the parent's scale takes
    // effect with the next one.
    ScaleLayers();
    for (int k = 0; k < PARTS; ++k)
        if (BackParts[k]) BackParts[k]->PlaceAt(xs[k]);
}

// Reading clears the mark, so a second ask without a new landing gets false.
bool CampaignMapView::TakeLanding() { return std::exchange(_landed, false); }

std::optional<int> CampaignMapView::FocusedLevel() const {
    const engine::ui::UiSystem* ui = _globalContext ? _globalContext->Platform->Ui : nullptr;
    if (!ui || !ui->Navigation().Shown() || !_flags) return std::nullopt;
    const engine::ui::Selectable* focus = ui->Navigation().Focused();
    // The focus may be on one of the menu's buttons; a flag is recognised by being a direct child
    // of the flag layer.
    if (!focus || focus->Owner().Parent() != &_flags->Owner()) return std::nullopt;
    const FlagPoint* flag = focus->Owner().GetComponent<FlagPoint>();
    return flag ? std::optional<int>(flag->ID) : std::nullopt;
}

std::vector<const FlagPoint*> CampaignMapView::ShownFlags() const {
    std::vector<const FlagPoint*> shown;
    for (const CampaignMapPart* part : BackParts)
        if (part)
            for (const FlagPoint* flag : part->FlagPoints)
                if (flag->Owner().ActiveSelf()) shown.push_back(flag);
    // Tiles are reused in any order along the strip, so walking them by index does not give rising
    // levels.
    std::sort(shown.begin(), shown.end(), [](const FlagPoint* a, const FlagPoint* b) { return a->ID < b->ID; });
    return shown;
}

FlagPoint* CampaignMapView::FlagOf(int level) const {
    for (CampaignMapPart* part : BackParts)
        if (part)
            for (FlagPoint* flag : part->FlagPoints)
                if (flag->Owner().ActiveSelf() && flag->ID == level) return flag;
    return nullptr;
}

void CampaignMapView::HandleInitializeDrag(const engine::ui::PointerEvent&) { _landed = true; }

void CampaignMapView::HandleBeginDrag(const engine::ui::PointerEvent& e) {
    // Starts from the press, not from where the drag was recognised: pressed at x = 100 and
    // recognised at 112, the finger has already travelled 12.
    _finger = {true, e.pressPosition, e.position};
}

void CampaignMapView::HandleDrag(const engine::ui::PointerEvent& e) { _finger.now = e.position; }

void CampaignMapView::HandleEndDrag(const engine::ui::PointerEvent& e) {
    _finger.now = e.position;
    // Start and now stay as they are, so the last stretch of the drag can still be read after the
    // release.
    _finger.dragging = false;
}

namespace {

bool ReadPathHeights(engine::ComponentReader& f, CampaignMapView& view) {
    const nlohmann::json* heights = f.Find("PathHeights");
    // The heights are optional; without them PathHeight answers with the middle for every piece.
    if (!heights) return true;
    if (!heights->is_object()) {
        f.WrongType(f.Path("PathHeights"), "an object of backdrop piece names");
        return false;
    }
    bool ok = true;
    for (const auto& [name, list] : heights->items()) {
        const std::string path = f.Path("PathHeights") + "." + name;
        const auto piece = EnumFromName<CampaignBackgroundType>(name);
        if (!piece) {
            f.BadAt(path, "is not a CampaignBackgroundType");
            ok = false;
            // Reading goes on after a bad entry, so one load reports every faulty one; valid
            // entries are stored even when the result is false.
            continue;
        }
        std::vector<float> values;
        if (f.Read(list, values, path, engine::Between(0.0f, CampaignMapView::PIECE_HEIGHT)))
            view.PathHeights[*piece] = std::move(values);
        else
            ok = false;
    }
    return ok;
}

bool MakeCampaignMapView(engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
    engine::ComponentReader f(data, file, "CampaignMapView");
    auto* view = obj.AddComponent<CampaignMapView>();
    std::vector<std::string> parts;
    if (f.Opt("BackParts", parts, engine::Entries(CampaignMapView::PARTS, CampaignMapView::PARTS)))
        std::copy(parts.begin(), parts.end(), view->BackPartPaths.begin());
    f.Opt("Tiles", view->TilesPath);
    f.Opt("Flags", view->FlagsPath);
    // Read before the return, because `f.Ok() && ...` would skip the heights, and their error
    // reports, once an earlier key had failed.
    const bool heights = ReadPathHeights(f, *view);
    return f.Ok() && heights;
}

}  // namespace

void RegisterCampaignMapComponents() {
    engine::PrefabLibrary::RegisterComponent("CampaignMapView", MakeCampaignMapView);
    RegisterCampaignMapPartComponent();
    RegisterFlagPointComponent();
}
