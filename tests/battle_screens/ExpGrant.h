#pragma once
// An experience grant as the end panel is handed it: from one level to another, the
// bar's fill before and after, and the experience added.
#include "game/progress/ExpAddData.h"

inline ExpAddData Grant(int from, int to, float before, float after, int added = 0) {
    ExpAddData d;
    d.PreviousLevel = from;
    d.ResultLevel = to;
    d.PreviousNormalizedExp = before;
    d.ResultNormalizedExp = after;
    d.AddedExp = added;
    return d;
}
