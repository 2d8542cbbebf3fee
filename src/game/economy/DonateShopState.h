/*
 * Names the two tile layouts, currency alone or with armour, and maps each to its text through
 * EnumInfo.
 */
#pragma once
// How a big donate-shop tile is drawn.
#include "game/config/EnumNames.h"

enum class DonateShopState {
    CurrencyOnly = 0,
    CurrencyPlusArmor = 1,
};

template <>
struct EnumInfo<DonateShopState> {
    static constexpr std::array<EnumMember<DonateShopState>, 2> Members{{
        {DonateShopState::CurrencyOnly, "CurrencyOnly"},
        {DonateShopState::CurrencyPlusArmor, "CurrencyPlusArmor"},
    }};
};
