#pragma once
// Inline text icons. The value is the sprite's index in the text icon atlas, so the
// order here is the atlas order: append new icons before ColorBox only together with
// the atlas, and never renumber.
enum class Icons {
    Gold = 0,
    Jewels = 1,
    Energy = 2,
    Honor = 3,
    Video = 4,
    Hp = 5,
    Armor = 6,
    Shield = 7,
    Helmet = 8,
    Headshot = 9,
    Regeneration = 10,
    Damage = 11,
    FireDamage = 12,
    FrostDamage = 13,
    Skull = 14,
    MagicCooldown = 15,
    Penetration = 16,
    Arrow = 17,
    GoldChest = 18,
    DiamondChest = 19,
    Star = 20,
    Clock = 21,
    Experience = 22,
    ColorBox = 23,
};
