#include "game/modes/map/CampaignMapModel.h"

#include <algorithm>

float CampaignMapModel::NarrowScreenMargin(float aspect) {
    if (aspect >= NARROW_ASPECT) return 0.0f;
    const float squared = aspect * aspect;
    return EDGE * squared * squared;
}

CampaignMapModel::CampaignMapModel(float aspect, int maxScrollPosition) : _aspect(aspect) {
    const float margin = NarrowScreenMargin(aspect);
    MIN_SCROLL_VALUE = margin > 0.0f ? -margin : -EDGE;
    SetMaxScrollPosition(maxScrollPosition);
}

void CampaignMapModel::SetIsReturnButtonAvailable(bool available) {
    _isReturnButtonAvailable = available;
    OnReturnButtonAvailableChanged.Raise();
}

void CampaignMapModel::SetCurrentScrollPosition(float position) {
    // A world shorter than a screen leaves the upper limit below the lower one: the
    // lower one wins, so the strip rests at its start.
    _currentScrollPosition = std::max(MIN_SCROLL_VALUE, std::min(position, MAX_SCROLL_VALUE));
    ScrollPositionChanged.Raise();
}

void CampaignMapModel::SetMaxScrollPosition(int lastTileId) {
    _maxScrollPosition = lastTileId;
    MAX_SCROLL_VALUE = static_cast<float>(lastTileId) * TILE_WIDTH + NarrowScreenMargin(_aspect);
}
