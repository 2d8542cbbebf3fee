/*
 * Scrolls an endless-looking strip made of three recycled tiles. The model's scroll position is
 * the shared state: the drag, the coast, the focus following and the glide all write it, and
 * OnCurrentPositionChanged, subscribed to the model's event, then places and labels the tiles.
 * AddView starts the ticks and Dispose ends them. While a glide runs or scrolling is disabled,
 * Tick drops the finger's input and LerpTick alone moves the map.
 */
#include "game/modes/map/CampaignMapController.h"

#include "engine/log/Log.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/modes/map/CampaignMapManager.h"
#include "game/modes/map/CampaignMapModel.h"
#include "game/modes/map/CampaignMapPart.h"
#include "game/modes/map/CampaignMapView.h"
#include "game/modes/map/CampaignProgress.h"
#include "game/modes/switching/ScenesManager.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kTile = CampaignMapModel::TILE_WIDTH;
constexpr int kTiles = CampaignMapView::PARTS;
// Closer than this (map units) the focus-following map stands still.
constexpr float kFollowSnap = 0.5f;
}  // namespace

CampaignMapController::CampaignMapController(GlobalContext& globalContext, CampaignMapModel& model)
    : _globalContext(globalContext), _model(model) {}

std::array<float, 3> CampaignMapController::TilePlaces(float position) {
    std::array<float, 3> xs{};
    const float span = kTile * kTiles;
    for (int k = 0; k < kTiles; ++k) {
        // With tile width T and position 0, the remainders are T/2, 3T/2 and 5T/2, which puts
        // tiles 0, 1 and 2 at T, 0 and -T. A tile that runs off one side wraps by 3T to the other.
        float r = std::fmod(kTile * static_cast<float>(k) + position + kTile / 2, span);
        // fmod keeps the sign of its first argument, so negative positions need shifting into the
        // span.
        if (r < 0) r += span;
        xs[static_cast<size_t>(k)] = span / 2 - r;
    }
    return xs;
}

std::array<int, 3> CampaignMapController::TileIds(float position) {
    // Half a tile is added so that the nearest tile centre counts; floor keeps that right below
    // zero, where a cast would round up.
    const int id = static_cast<int>(std::floor((position + kTile / 2) / kTile));
    // The order must match TilePlaces: at position 0 the ids are 1, 0, -1, for the tiles at right,
    // middle and left. The second + kTiles covers negative ids: -1 gives 2, not -1.
    switch (((id % kTiles) + kTiles) % kTiles) {
        case 0: return {id + 1, id, id - 1};
        case 1: return {id, id - 1, id + 1};
        default: return {id - 1, id + 1, id};
    }
}

void CampaignMapController::AddView(CampaignMapView& view) {
    IsInitialized = true;
    _view = &view;
    view.OnFlagClicked = [this](int id) { OnFlagClicked(id); };
    // 1. The ticks and the position.
    _tick = _globalContext.TimeService->OnTick.Subscribe([this](float dt) { Tick(dt); });
    // Subscribed after _view is set and before the first position is written, so that write can
    // already reach the tiles.
    _positionChanged = _model.ScrollPositionChanged.Subscribe([this] { OnCurrentPositionChanged(); });
    // 2. On the active level; after a first win, a level short of it, to glide there.
    const int active = campaign_progress::ActiveLevel(_globalContext);
    ScenesManager& scenes = *_globalContext.ScenesManager;
    // The glide below reads this as its target, so it is set before the glide starts.
    _model.CurrentLevelSavedPosition = CampaignMapModel::LevelPosition(active);
    if (scenes.IsMapTransitionActivated) {
        scenes.IsMapTransitionActivated = false;
        _model.SetCurrentScrollPosition(CampaignMapModel::LevelPosition(active - 1));
        LerpToCurrentLevelPosition();
    } else {
        _model.SetCurrentScrollPosition(_model.CurrentLevelSavedPosition);
    }
    // 3. The tiles' first labels; 4. their places and the labels of this position.
    for (int k = 0; k < kTiles; ++k) view.SetId(k, 1 - k);
    OnCurrentPositionChanged();
    _model.IsScrollEnabled = true;
}

void CampaignMapController::Dispose() {
    _tick.Reset();
    _lerpTick.Reset();
    _positionChanged.Reset();
    _view.Reset();
}

// Both tests are needed: AddView enables scrolling at its end even when it has just started a
// glide, and then only the glide's clock keeps input out.
bool CampaignMapController::AcceptsInput() const { return _model.IsScrollEnabled && !IsGliding(); }

void CampaignMapController::Tick(float deltaTime) {
    _clock += deltaTime;
    CampaignMapView* view = _view.Get();
    if (!view) return;
    const bool landed = view->TakeLanding();
    if (!AcceptsInput()) {
        _dragging = false;
        // A finger still down when input returns must not start a drag: its start point is old,
        // and the map would jump by the whole way it has moved since.
        _ignoringDrag = view->GetFinger().dragging;
        _inertia.Stop();
        return;
    }
    if (landed) _inertia.Stop();  // a finger on a coasting map holds it
    Drag(deltaTime);
}

// Called by Tick with a live view and input accepted. The finger comes first, then the coast, and
// the focus is followed only when neither moves the map.
void CampaignMapController::Drag(float deltaTime) {
    CampaignMapView& view = *_view.Get();
    const CampaignMapView::Finger& finger = view.GetFinger();
    if (!finger.dragging) _ignoringDrag = false;
    if (finger.dragging && !_ignoringDrag) {
        const float pixelsPerUnit = view.PixelsPerMapUnit();
        if (pixelsPerUnit <= 0) return;
        if (!_dragging) {
            _dragging = true;
            // Measured from where the finger went down. At 2 pixels per unit, a finger moving from
            // x 600 to 500 takes the position from 300 to 350.
            startPos = finger.start;
            startValue = _model.CurrentScrollPosition();
            _inertia.Grab();
        }
        // The strip follows the finger: a finger going right brings the levels on the left.
        _model.SetCurrentScrollPosition(startValue - (finger.now.x - startPos.x) / pixelsPerUnit);
        _inertia.Sample(_clock, {_model.CurrentScrollPosition(), 0.0f});
        return;
    }
    if (_dragging) {
        _dragging = false;
        // A fling released here can already coast in this same tick, through the check below.
        _inertia.Release(_clock, {_model.CurrentScrollPosition(), 0.0f});
    }
    if (_inertia.Moving()) {
        const float position = _model.CurrentScrollPosition();
        const engine::Vec2 next = _inertia.Coast({position, 0.0f}, deltaTime, {_model.MIN_SCROLL_VALUE, 0.0f},
                                                 {_model.MAX_SCROLL_VALUE, 0.0f});
        _model.SetCurrentScrollPosition(next.x);
        return;
    }
    FollowFocus(deltaTime);
}

void CampaignMapController::FollowFocus(float deltaTime) {
    const std::optional<int> level = _view.Get()->FocusedLevel();
    if (!level) return;
    // std::clamp requires its low bound not to exceed the high one; the max holds that even if the
    // scroll range is inverted.
    const float target =
        std::clamp(CampaignMapModel::LevelPosition(*level), _model.MIN_SCROLL_VALUE, std::max(_model.MIN_SCROLL_VALUE, _model.MAX_SCROLL_VALUE));
    const float position = _model.CurrentScrollPosition();
    if (std::abs(target - position) < kFollowSnap) return;
    // A tick of 0.0125 s covers a tenth of the remaining way, so the map slows as it nears the
    // flag. The cap stops ticks longer than 0.125 s from overshooting.
    const float share = std::min(1.0f, deltaTime * FOCUS_FOLLOW_RATE);
    const float next = position + (target - position) * share;
    _model.SetCurrentScrollPosition(std::abs(target - next) < kFollowSnap ? target : next);
}

void CampaignMapController::LerpToCurrentLevelPosition() {
    lerpTime = 0.0f;
    startPositionLerp = _model.CurrentScrollPosition();
    _model.IsScrollEnabled = false;
    _inertia.Stop();
    _lerpTick = _globalContext.TimeService->OnTick.Subscribe([this](float dt) { LerpTick(dt); });
}

void CampaignMapController::LerpTick(float deltaTime) {
    if (lerpTime < LERP_REST_UNTIL) {
        lerpTime += deltaTime;
        // Going from 0 to 200, the map is at 100 after 0.5 s. From 1 s on the share stays 1, so
        // the rest period holds the map on the target.
        const float t = std::clamp(lerpTime / LERP_SECONDS, 0.0f, 1.0f);
        _model.SetCurrentScrollPosition(startPositionLerp + (_model.CurrentLevelSavedPosition - startPositionLerp) * t);
    }
    if (lerpTime < LERP_REST_UNTIL) return;
    _model.IsScrollEnabled = true;
    _lerpTick.Reset();
}

void CampaignMapController::OnCurrentPositionChanged() {
    CampaignMapView* view = _view.Get();
    if (!view) return;
    const float position = _model.CurrentScrollPosition();
    view->PlaceParts(TilePlaces(position));
    const std::array<int, 3> ids = TileIds(position);
    // A tile is relabelled only when its id changes, which happens as it wraps round, not on every
    // scroll step.
    for (int k = 0; k < kTiles; ++k)
        if (view->BackParts[k] && view->BackParts[k]->ID != ids[static_cast<size_t>(k)]) view->SetId(k, ids[static_cast<size_t>(k)]);
    const bool away = std::abs(position - _model.CurrentLevelSavedPosition) > screenWidth;
    if (away != _model.IsReturnButtonAvailable()) _model.SetIsReturnButtonAvailable(away);
}

void CampaignMapController::OnFlagClicked(int id) {
    if (!AcceptsInput()) return;
    _globalContext.CampaignMapManager->OpenLevelSelector.Ask(id);
}

void CampaignMapController::TryToStartCampaignLevel(int id) {
    const GameLevelModel* level = campaign_progress::GameLevel(_globalContext, id);
    if (!level) {
        engine::Log::Error("CampaignMapController: the current world has no level " + std::to_string(id) +
                           "; no battle starts");
        return;
    }
    ScenesManager& scenes = *_globalContext.ScenesManager;
    // The level is handed over before the mode switch, so the battle's mode starts with it already
    // chosen.
    scenes.SetCampaignLevel(*level, id);
    scenes.ActivateGameMode(Mode::Campaign);
}
