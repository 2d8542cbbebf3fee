#pragma once
// How a weapon is thrown; picks the fighters' swing animation.
enum class ThrowObjectType { TwoHand = 0, RightHand = 1, Magic = 2, Bow = 3 };
