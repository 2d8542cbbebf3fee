#pragma once
// The campaign map's scroll: where the strip of tiles stands (in map units, 1920 to a
// tile, ten levels to a tile), how far it may go, where the active level is, and
// whether the return arrows are called for. Screens narrower than 1.7 : 1 show more
// of the strip's height, so the map may go further past both ends there.
//
// CurrentScrollPosition is kept within the limits and raises ScrollPositionChanged on
// every assignment; IsReturnButtonAvailable raises its event on every assignment
// (the controller assigns it only on a change).
#include "game/core/GuardedEvent.h"
#include "game/core/Interfaces.h"

class CampaignMapModel : public IModel {
public:
    static constexpr float TILE_WIDTH = 1920.0f;
    static constexpr int LEVELS_PER_TILE = 10;
    static constexpr float LEVEL_SPACING = TILE_WIDTH / LEVELS_PER_TILE;
    // The level that stands at the middle of the screen at position 0.
    static constexpr int CENTRED_LEVEL_AT_ZERO = 5;
    static constexpr float NARROW_ASPECT = 1.7f;
    static constexpr float EDGE = 100.0f;

    // `aspect`: screen width over height; `maxScrollPosition`: the last tile id.
    CampaignMapModel(float aspect, int maxScrollPosition);

    bool IsScrollEnabled = false;
    float MIN_SCROLL_VALUE = -EDGE;
    float MAX_SCROLL_VALUE = 0.0f;
    GuardedEvent<> ScrollPositionChanged{"CampaignMapModel.ScrollPositionChanged"};
    GuardedEvent<> OnReturnButtonAvailableChanged{"CampaignMapModel.OnReturnButtonAvailableChanged"};

    bool IsReturnButtonAvailable() const { return _isReturnButtonAvailable; }
    void SetIsReturnButtonAvailable(bool available);

    float CurrentLevelSavedPosition = 0.0f;

    float CurrentScrollPosition() const { return _currentScrollPosition; }
    void SetCurrentScrollPosition(float position);

    int MaxScrollPosition() const { return _maxScrollPosition; }
    void SetMaxScrollPosition(int lastTileId);

    // The position that puts level `level` at the middle of the screen.
    static float LevelPosition(int level) { return (level - CENTRED_LEVEL_AT_ZERO) * LEVEL_SPACING; }
    // How far past the strip's ends a screen of that aspect may look: 100 x aspect^4
    // below 1.7, else nothing.
    static float NarrowScreenMargin(float aspect);

private:
    float _aspect = 0.0f;
    bool _isReturnButtonAvailable = false;
    float _currentScrollPosition = 0.0f;
    int _maxScrollPosition = 0;
};
