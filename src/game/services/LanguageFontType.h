/*
 * Pairs each font family's number with its spelling in text through EnumInfo; the two lists have
 * to stay in step, so a family added to the enum also needs a row in Members and a larger array
 * size.
 */
#pragma once
// Font families by script; each has its own markup prefix.
#include "game/config/EnumNames.h"

enum class LanguageFontType {
    european = 0,
    asian_china = 1,
    asian_korea = 2,
    asian_japan = 3,
    asian_hindi = 4,
    asian_thai = 5,
};

template <>
struct EnumInfo<LanguageFontType> {
    static constexpr std::array<EnumMember<LanguageFontType>, 6> Members{{
        {LanguageFontType::european, "european"},
        {LanguageFontType::asian_china, "asian_china"},
        {LanguageFontType::asian_korea, "asian_korea"},
        {LanguageFontType::asian_japan, "asian_japan"},
        {LanguageFontType::asian_hindi, "asian_hindi"},
        {LanguageFontType::asian_thai, "asian_thai"},
    }};
};
