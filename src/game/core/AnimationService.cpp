#include "game/core/AnimationService.h"

int AnimationService::GetAnimationType(ThrowObjectType type) {
    switch (type) {
        case ThrowObjectType::TwoHand: return 2;
        case ThrowObjectType::RightHand: return 1;
        case ThrowObjectType::Magic: return 3;
        case ThrowObjectType::Bow: return 4;
    }
    return 1;  // a value from newer data than this build knows
}
