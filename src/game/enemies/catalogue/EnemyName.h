/*
 * Lists the kinds of computer enemy and pairs each value with its text name. The values are the
 * keys of EnemyConfig's map, where a kind's attack type, shield and numbers are set, so a name
 * such as MeleeSwordsmanWithShied grants no shield by itself.
 */
#pragma once
// Kinds of computer enemy (the spelling "Shied" is the catalogue's own).
#include "game/config/EnumNames.h"

// The numbers run from 0 to 23 without gaps. A new kind needs its value here, a row in Members and
// a larger array size.
enum class EnemyName {
    // Being 0, this is also what a zero-initialised EnemyName holds.
    Buddy = 0,
    Thrower = 1,
    MeleeSwordsman = 2,
    MeleeSwordsmanWithShied = 3,
    MeleeSwordsmanWithBigShied = 4,
    MeleeSwordsmanWithBiggestShied = 5,
    MeleeHammerMan = 6,
    ThrowerSmall = 7,
    ThrowerMedium = 8,
    ThrowerSemiHard = 9,
    ThrowerHard = 10,
    ThrowerSuperHard = 11,
    ThrowerImpossible = 12,
    ThrowerSniper = 13,
    ThrowerHardSniper = 14,
    ThrowerImpossibleSniper = 15,
    BossSmall = 16,
    BossMedium = 17,
    BossSemiHard = 18,
    BossHard = 19,
    BossImpossible = 20,
    FoolSmall = 21,
    FoolMedium = 22,
    FoolHard = 23,
};

template <>
struct EnumInfo<EnemyName> {
    // The size must match the rows: one row too many does not compile, but one too few does and
    // leaves a default-filled entry at the end.
    static constexpr std::array<EnumMember<EnemyName>, 24> Members{{
        {EnemyName::Buddy, "Buddy"},
        {EnemyName::Thrower, "Thrower"},
        {EnemyName::MeleeSwordsman, "MeleeSwordsman"},
        {EnemyName::MeleeSwordsmanWithShied, "MeleeSwordsmanWithShied"},
        {EnemyName::MeleeSwordsmanWithBigShied, "MeleeSwordsmanWithBigShied"},
        {EnemyName::MeleeSwordsmanWithBiggestShied, "MeleeSwordsmanWithBiggestShied"},
        {EnemyName::MeleeHammerMan, "MeleeHammerMan"},
        {EnemyName::ThrowerSmall, "ThrowerSmall"},
        {EnemyName::ThrowerMedium, "ThrowerMedium"},
        {EnemyName::ThrowerSemiHard, "ThrowerSemiHard"},
        {EnemyName::ThrowerHard, "ThrowerHard"},
        {EnemyName::ThrowerSuperHard, "ThrowerSuperHard"},
        {EnemyName::ThrowerImpossible, "ThrowerImpossible"},
        {EnemyName::ThrowerSniper, "ThrowerSniper"},
        {EnemyName::ThrowerHardSniper, "ThrowerHardSniper"},
        {EnemyName::ThrowerImpossibleSniper, "ThrowerImpossibleSniper"},
        {EnemyName::BossSmall, "BossSmall"},
        {EnemyName::BossMedium, "BossMedium"},
        {EnemyName::BossSemiHard, "BossSemiHard"},
        {EnemyName::BossHard, "BossHard"},
        {EnemyName::BossImpossible, "BossImpossible"},
        {EnemyName::FoolSmall, "FoolSmall"},
        {EnemyName::FoolMedium, "FoolMedium"},
        {EnemyName::FoolHard, "FoolHard"},
    }};
};
