#pragma once
// The campaign map's rules: where it opens (on the active level, or a level short
// of it to glide there after a first win), the finger's drag with its coast after a
// fling, the glide back to the active level (the return arrows), the tiles' places
// and labels as the strip scrolls, the return arrows' need, and the flag taps.
//
// The drag follows the finger along the strip, so the map stays under it; a fling
// coasts on as a phone's list does (engine::ui::Inertia) and stops at the ends. While
// the key / pad focus is on a flag, the map brings that flag to the middle.
//
// A glide takes 1 s, and the map takes neither drags nor flag taps for one second
// more (two in all), whoever enables its scrolling meanwhile.
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Inertia.h"
#include "game/core/Controller.h"

#include <array>

class CampaignMapModel;
class CampaignMapView;
class GlobalContext;

class CampaignMapController : public Controller {
public:
    static constexpr float LERP_SECONDS = 1.0f;
    static constexpr float LERP_REST_UNTIL = 2.0f;
    // How fast the map follows the key focus: the share of the way it goes per second.
    static constexpr float FOCUS_FOLLOW_RATE = 8.0f;

    CampaignMapController(GlobalContext& globalContext, CampaignMapModel& model);

    // Opens the map on its view: the ticks, the position, the tiles' labels.
    void AddView(CampaignMapView& view);
    void Dispose();
    void Tick(float deltaTime);
    void LerpTick(float deltaTime);
    void LerpToCurrentLevelPosition();
    void OnCurrentPositionChanged();
    void OnFlagClicked(int id);
    void TryToStartCampaignLevel(int id);

    // Drags and flag taps count: scrolling is enabled and no glide runs.
    bool AcceptsInput() const;
    bool IsGliding() const { return lerpTime < LERP_REST_UNTIL; }
    // Where tile k's centre stands for position p (map units from the screen's
    // middle): the three tiles recycle around the screen, each within a tile and a
    // half of the middle, so both edges of any screen up to two tiles wide are covered.
    static std::array<float, 3> TilePlaces(float position);
    // The tile ids of the three tiles for position p: the tile under the screen's
    // middle and its two neighbours, each on the tile that stands where that id goes.
    static std::array<int, 3> TileIds(float position);

    float screenWidth = 1920.0f;
    float lerpTime = LERP_REST_UNTIL;
    float startPositionLerp = 0.0f;
    engine::Vec2 startPos{};
    float startValue = 0.0f;

private:
    void Drag(float deltaTime);
    void FollowFocus(float deltaTime);

    GlobalContext& _globalContext;
    CampaignMapModel& _model;
    engine::Handle<CampaignMapView> _view;
    engine::ui::Inertia _inertia;
    bool _dragging = false;
    bool _ignoringDrag = false;  // a drag that began while the map took none
    float _clock = 0.0f;  // seconds of ticks, for the fling's samples
    engine::Subscription _tick;
    engine::Subscription _lerpTick;
    engine::Subscription _positionChanged;
};
