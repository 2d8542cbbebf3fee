/*
 * Ties each currency to a fixed number and text name; EnumInfo offers the pairs as a compile-time
 * table in value order.
 */
#pragma once
// The player's currencies and the energy pool.
#include "game/config/EnumNames.h"

enum class CurrencyType {
    Gold = 0,
    Jewels = 1,
    Energy = 2,
    Honor = 3,
};

template <>
struct EnumInfo<CurrencyType> {
    static constexpr std::array<EnumMember<CurrencyType>, 4> Members{{
        {CurrencyType::Gold, "Gold"},
        {CurrencyType::Jewels, "Jewels"},
        {CurrencyType::Energy, "Energy"},
        {CurrencyType::Honor, "Honor"},
    }};
};
