#pragma once
// How the state objects show and hide the screens of the scene. A screen the scene
// does not hold (a sample scene builds only some) is skipped.
#include "game/core/UIView.h"

inline void SetShown(UIView* screen, bool shown) {
    if (screen) screen->SetActive(shown);
}
