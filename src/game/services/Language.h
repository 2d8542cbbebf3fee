#pragma once
// The game's languages; the member name is the translation resource's name
// ("Translations/en") and the number is what the settings store.
#include "game/config/EnumNames.h"

enum class Language {
    ru = 0,
    en = 1,
    es = 2,
    de = 3,
    zh = 4,
    ja = 5,
    ko = 6,
    fr = 7,
    it = 8,
    pt = 9,
    hi = 10,
    id = 11,
    tr = 12,
    th = 13,
    nl = 14,
};

template <>
struct EnumInfo<Language> {
    static constexpr std::array<EnumMember<Language>, 15> Members{{
        {Language::ru, "ru"},
        {Language::en, "en"},
        {Language::es, "es"},
        {Language::de, "de"},
        {Language::zh, "zh"},
        {Language::ja, "ja"},
        {Language::ko, "ko"},
        {Language::fr, "fr"},
        {Language::it, "it"},
        {Language::pt, "pt"},
        {Language::hi, "hi"},
        {Language::id, "id"},
        {Language::tr, "tr"},
        {Language::th, "th"},
        {Language::nl, "nl"},
    }};
};
