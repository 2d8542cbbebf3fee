#pragma once
// Who owns a character, a hit marker or a thrown object.
#include "game/config/EnumNames.h"

enum class ObjectSource {
    Player1 = 0,
    Player2 = 1,
    Enemy = 2,
};

template <>
struct EnumInfo<ObjectSource> {
    static constexpr std::array<EnumMember<ObjectSource>, 3> Members{{
        {ObjectSource::Player1, "Player1"},
        {ObjectSource::Player2, "Player2"},
        {ObjectSource::Enemy, "Enemy"},
    }};
};
