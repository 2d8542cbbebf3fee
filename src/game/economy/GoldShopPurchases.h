/*
 * Numbers the gold-shop items and pairs each with its key as text, in value order.
 */
#pragma once
// Gold-shop catalogue keys; the member name is the analytics value.
#include "game/config/EnumNames.h"

// The suffix is not the value: gold_shop_mini_item_2 is 3, and the mini items start at suffix 2.
enum class GoldShopPurchases {
    gold_shop_big_item_1 = 0,
    gold_shop_big_item_2 = 1,
    gold_shop_video_ads_item = 2,
    gold_shop_mini_item_2 = 3,
    gold_shop_mini_item_3 = 4,
    gold_shop_mini_item_4 = 5,
};

template <>
struct EnumInfo<GoldShopPurchases> {
    // The strings are separate literals; renaming a member does not change its key.
    static constexpr std::array<EnumMember<GoldShopPurchases>, 6> Members{{
        {GoldShopPurchases::gold_shop_big_item_1, "gold_shop_big_item_1"},
        {GoldShopPurchases::gold_shop_big_item_2, "gold_shop_big_item_2"},
        {GoldShopPurchases::gold_shop_video_ads_item, "gold_shop_video_ads_item"},
        {GoldShopPurchases::gold_shop_mini_item_2, "gold_shop_mini_item_2"},
        {GoldShopPurchases::gold_shop_mini_item_3, "gold_shop_mini_item_3"},
        {GoldShopPurchases::gold_shop_mini_item_4, "gold_shop_mini_item_4"},
    }};
};
