#pragma once
// Member names of ThrowObjectType, so the weapon catalogue can spell the hand in its
// data ("TwoHand") and analytics can send it.
#include "game/combat/ThrowObjectType.h"
#include "game/config/EnumNames.h"

template <>
struct EnumInfo<ThrowObjectType> {
    static constexpr std::array<EnumMember<ThrowObjectType>, 4> Members{{
        {ThrowObjectType::TwoHand, "TwoHand"},
        {ThrowObjectType::RightHand, "RightHand"},
        {ThrowObjectType::Magic, "Magic"},
        {ThrowObjectType::Bow, "Bow"},
    }};
};
