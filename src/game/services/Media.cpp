/*
 * Builds the analytics sender on Start, or on first request if none exists.
 */
#include "game/services/Media.h"

void Media::Start() {
    InitAnalytics();
}

void Media::InitAnalytics() {
    _aMAnalytics = std::make_unique<AMAnalatics>(_analyticsClient);
}

AMAnalatics* Media::AMAnalytics() {
    if (!_aMAnalytics) InitAnalytics();
    return _aMAnalytics.get();
}
