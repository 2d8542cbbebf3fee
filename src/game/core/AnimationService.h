#pragma once
// Maps a weapon's throw kind to the value of the fighters' animator parameter "Swing",
// written before every throw.
#include "game/combat/ThrowObjectType.h"

class AnimationService {
public:
    // TwoHand 2, RightHand 1, Magic 3, Bow 4; anything else the one-hand swing, 1.
    static int GetAnimationType(ThrowObjectType type);
};
