/*
 * Ties each tint to a text name through the EnumInfo table, so a new tint needs both an enumerator
 * and a row.
 */
#pragma once
// Background tints the settings menu cycles through.
#include "game/config/EnumNames.h"

// Names run one ahead of the values: color_1 is 0 and color_11 is 10.
enum class BackgroundColor {
    color_1 = 0,
    color_2 = 1,
    color_3 = 2,
    color_4 = 3,
    color_5 = 4,
    color_6 = 5,
    color_7 = 6,
    color_8 = 7,
    color_9 = 8,
    color_10 = 9,
    color_11 = 10,
};

template <>
struct EnumInfo<BackgroundColor> {
    // The 11 must grow with the rows, as a twelfth row would not compile.
    static constexpr std::array<EnumMember<BackgroundColor>, 11> Members{{
        {BackgroundColor::color_1, "color_1"},
        {BackgroundColor::color_2, "color_2"},
        {BackgroundColor::color_3, "color_3"},
        {BackgroundColor::color_4, "color_4"},
        {BackgroundColor::color_5, "color_5"},
        {BackgroundColor::color_6, "color_6"},
        {BackgroundColor::color_7, "color_7"},
        {BackgroundColor::color_8, "color_8"},
        {BackgroundColor::color_9, "color_9"},
        {BackgroundColor::color_10, "color_10"},
        {BackgroundColor::color_11, "color_11"},
    }};
};
