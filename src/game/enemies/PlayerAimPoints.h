#pragma once
// Where enemies throw: player one's aim points in world space, numbered 0 to 5.
#include "engine/core/Math.h"

#include <vector>

class GlobalContext;

// The queries' hook when set, else the points player one's view carries; empty when
// there is no fighter.
std::vector<engine::Vec2> PlayerAimPoints(const GlobalContext& globalContext);
