#pragma once
// Store products. The member name is the store's product id: the money packs are jewel
// packs (mini tiles), the sets are the big tiles.
#include "game/config/EnumNames.h"

enum class PurchasesList {
    zelvansmoney1 = 0,
    zelvansmoney2 = 1,
    zelvansmoney3 = 2,
    zelvansmoney4 = 3,
    zelvansmoney5 = 4,
    zelvansmoney6 = 5,
    zelvansset1 = 6,
    zelvansset2 = 7,
    zelvansset3 = 8,
    zelvansset4 = 9,
    zelvansset5 = 10,
    zelvansset6 = 11,
};

template <>
struct EnumInfo<PurchasesList> {
    static constexpr std::array<EnumMember<PurchasesList>, 12> Members{{
        {PurchasesList::zelvansmoney1, "zelvansmoney1"},
        {PurchasesList::zelvansmoney2, "zelvansmoney2"},
        {PurchasesList::zelvansmoney3, "zelvansmoney3"},
        {PurchasesList::zelvansmoney4, "zelvansmoney4"},
        {PurchasesList::zelvansmoney5, "zelvansmoney5"},
        {PurchasesList::zelvansmoney6, "zelvansmoney6"},
        {PurchasesList::zelvansset1, "zelvansset1"},
        {PurchasesList::zelvansset2, "zelvansset2"},
        {PurchasesList::zelvansset3, "zelvansset3"},
        {PurchasesList::zelvansset4, "zelvansset4"},
        {PurchasesList::zelvansset5, "zelvansset5"},
        {PurchasesList::zelvansset6, "zelvansset6"},
    }};
};
