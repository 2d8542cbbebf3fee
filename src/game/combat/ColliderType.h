#pragma once
// What a marked collider is, for the hit resolution: a fighter's head (or the helmet
// on it), body or shield, the floor, the magic dome or the healing totem.
#include "game/config/EnumNames.h"

enum class ColliderType {
    Head = 0,
    Body = 1,
    Shield = 2,
    Helmet = 3,
    Floor = 4,
    MagicDome = 5,
    Totem = 6,
};

template <>
struct EnumInfo<ColliderType> {
    static constexpr std::array<EnumMember<ColliderType>, 7> Members{{
        {ColliderType::Head, "Head"},
        {ColliderType::Body, "Body"},
        {ColliderType::Shield, "Shield"},
        {ColliderType::Helmet, "Helmet"},
        {ColliderType::Floor, "Floor"},
        {ColliderType::MagicDome, "MagicDome"},
        {ColliderType::Totem, "Totem"},
    }};
};
