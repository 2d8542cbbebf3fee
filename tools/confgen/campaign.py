#!/usr/bin/env python3
"""Writes assets/config/CampaignConfig.json: world 0 with its 60 levels, worlds 1 and 2
as "coming soon". The curve lives here so a rebalance stays one edit: every tenth
level is a boss fight, each block of ten levels brings in tougher enemy kinds, and
within a block the share of the tougher kinds, the enemy count and the multipliers
rise level by level. Enemy health is read from EnemyConfig.json beside the output,
and every common level is at least as tough in total as the one before. Run it from
the repository root; the JSON it writes is what ships (edit the curve here and rerun it; `anvilarc balance` measures the result)."""
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import jsonfmt  # noqa: E402

LEVELS = 60

# One block per ten levels: the common pool, the kinds that take over towards the end
# of the block, the boss, its escort, armour sets and helmets enemies may wear.
BLOCKS = [
    dict(early=["FoolSmall", "ThrowerSmall", "Thrower"], late=["Thrower", "FoolMedium"],
         melee=["MeleeSwordsman"], boss=["BossSmall"], escort=["ThrowerSmall", "Thrower"],
         sets=["Biker"], helmets=["HELMET_BIKER"]),
    dict(early=["Thrower", "FoolMedium", "ThrowerMedium"], late=["ThrowerMedium", "ThrowerSniper"],
         melee=["MeleeSwordsman", "MeleeSwordsmanWithShied"], boss=["BossMedium"], escort=["ThrowerMedium", "Thrower"],
         sets=["Biker", "Knight"], helmets=["HELMET_BIKER", "HELMET_KNIGHT"]),
    dict(early=["ThrowerMedium", "FoolMedium", "ThrowerSniper"], late=["ThrowerSemiHard", "ThrowerSniper"],
         melee=["MeleeSwordsmanWithShied", "MeleeSwordsmanWithBigShied"], boss=["BossSemiHard"],
         escort=["ThrowerSemiHard", "ThrowerSniper"], sets=["Knight", "Military"],
         helmets=["HELMET_KNIGHT", "HELMET_MILITARY"]),
    dict(early=["ThrowerSemiHard", "FoolHard", "ThrowerSniper"], late=["ThrowerHard", "ThrowerHardSniper"],
         melee=["MeleeSwordsmanWithBigShied", "MeleeHammerMan"], boss=["BossHard"],
         escort=["ThrowerHard", "ThrowerHardSniper"], sets=["Military", "Pubg"],
         helmets=["HELMET_MILITARY", "HELMET_PUBG"]),
    dict(early=["ThrowerHard", "FoolHard", "ThrowerHardSniper"], late=["ThrowerSuperHard", "ThrowerHardSniper"],
         melee=["MeleeSwordsmanWithBiggestShied", "MeleeHammerMan"], boss=["BossSemiHard", "BossHard"],
         escort=["ThrowerSuperHard", "ThrowerHardSniper"], sets=["Pubg", "Adik"],
         helmets=["HELMET_PUBG", "HELMET_ADIK"]),
    dict(early=["ThrowerSuperHard", "ThrowerHardSniper", "FoolHard"],
         late=["ThrowerImpossible", "ThrowerImpossibleSniper"],
         melee=["MeleeSwordsmanWithBiggestShied", "MeleeHammerMan"], boss=["BossHard", "BossImpossible"],
         escort=["ThrowerImpossible", "ThrowerImpossibleSniper"], sets=["Adik", "Military", "Pubg"],
         helmets=["HELMET_ADIK", "HELMET_PUBG", "HELMET_MILITARY"]),
]

NONE, MAYBE, AVAILABLE = "None", "Maybe", "Available"


# The curve, measured with `anvilarc balance` (docs/balance/): the enemies' total
# health on a level is HEALTH_START on the first and grows by HEALTH_GROWTH a level
# (compounded; LATE_GROWTH from level 40), whatever kinds carry it; a boss level is BOSS_STEP above the common
# curve there. Their hits start at DAMAGE_START of the catalogue's and grow by
# DAMAGE_GROWTH a level; a boss hits at BOSS_DAMAGE of that (its own weapons are the
# heavy ones already). Their mean armour is ARMOR_START on the first level and grows
# by ARMOR_GROWTH a level, so a block's new kinds bring no jump.
HEALTH_START = 40.0
HEALTH_GROWTH = 0.065
LATE_GROWTH = 0.03
BOSS_STEP = 1.1
BOSS_DAMAGE = 0.65
ARMOR_START = 2.0
ARMOR_GROWTH = 0.08
DAMAGE_START = 0.9
DAMAGE_GROWTH = 0.012


def target_health(i):
    # The last block grows slower: the weapons' levels come at a price that rises faster.
    common = HEALTH_START * (1 + HEALTH_GROWTH) ** min(i, 40) * (1 + LATE_GROWTH) ** max(0, i - 40)
    return common * (BOSS_STEP if i % 10 == 9 else 1.0)


def enemy_count(i):
    # 3 enemies on level 1, 10 on level 59; boss levels add the escort below.
    return 3 + i * 7 // (LEVELS - 1)


def common_level(i, health, floor):
    """The level's enemies, never weaker in total health than `floor` (the previous
    common level, multipliers included) so the campaign only gets harder."""
    block = BLOCKS[i // 10]
    step = i % 10
    n = enemy_count(i)
    # The late kinds take over through the block: 10 % on its first level, 64 % on its ninth.
    late_share = 0.1 + 0.06 * step
    melee_count = 0 if i < 8 else min(1 + step // 5 + i // 20, max(1, n // 5))
    ranged_count = n - melee_count
    late_count = round(ranged_count * late_share)
    early = [block["early"][(i + k) % len(block["early"])] for k in range(ranged_count - late_count)]
    late = [block["late"][(i + k) % len(block["late"])] for k in range(late_count)]
    melee = [block["melee"][min(k, len(block["melee"]) - 1) if step >= 5 else 0] for k in range(melee_count)]
    multiplier = health_multiplier(i)

    def total(ranged):
        return sum(health[e] for e in ranged + melee) * multiplier

    toughest_late = max(block["late"], key=lambda e: health[e])
    while total(early + late) < floor and early:
        weakest = min(range(len(early)), key=lambda k: health[early[k]])
        early.pop(weakest)
        late.append(toughest_late)
    ranged = early + late  # tough ones towards the end, so a level builds up
    # Walkers arrive spread over the level, not all at once.
    enemies = list(ranged)
    for k, name in enumerate(melee):
        enemies.insert(min(len(enemies), (k + 1) * len(enemies) // (melee_count + 1) + k), name)
    return enemies, total(ranged)


def boss_level(i, rng):
    block = BLOCKS[i // 10]
    escorts = 1 + i // 10
    enemies = [rng.choice(block["escort"]) for _ in range(escorts)]
    if i >= 20:
        enemies.insert(escorts // 2, block["melee"][-1])
    return enemies + block["boss"]


def dress(i):
    block = BLOCKS[i // 10]
    helmet = NONE if i < 5 else (MAYBE if i < 40 else AVAILABLE)
    body = NONE if i < 3 else (MAYBE if i < 15 else AVAILABLE)
    legs = NONE if i < 8 else (MAYBE if i < 25 else AVAILABLE)
    boots = NONE if i < 12 else (MAYBE if i < 30 else AVAILABLE)
    return helmet, body, legs, boots, block["helmets"], block["sets"]


def rewards(i):
    is_boss = i % 10 == 9
    block = i // 10
    out = [{"Count": 80 + 12 * i, "Type": "Gold"}]
    if i % 5 == 4:
        out.append({"Count": 20 if is_boss else 5, "Type": "Jewels"})
    if is_boss:
        out.append({"Count": 25 * (block + 1), "Type": "Honor"})
        out.append({"Count": 1, "Type": "GoldChest" if block % 2 == 0 else "DiamondChest"})
    elif i % 3 == 2:
        out.append({"Count": 5 * (block + 1), "Type": "Honor"})
    return out


def health_multiplier(i, enemies=None, health=None):
    """What brings the enemies' catalogue health to the level's target."""
    if enemies is None:
        return 1.0
    return round(target_health(i) / sum(health[e] for e in enemies), 3)


def armor_multiplier(i, enemies, armor):
    return round((ARMOR_START + ARMOR_GROWTH * i) * len(enemies) / sum(armor[e] for e in enemies), 3)


def level(i, enemies, health, armor):
    helmet, body, legs, boots, helmets, sets = dress(i)
    t = i / (LEVELS - 1)
    return {
        "MaxEnemyCountAtScene": 2 if i < 10 else (3 if i < 40 else 4),
        "StartSpawnDelay": round(4.0 - 2.0 * t, 1),
        "EnemiesList": enemies,
        "HealthMultiplier": health_multiplier(i, enemies, health),
        "ArmorMultiplier": armor_multiplier(i, enemies, armor),
        "DamageMultiplier": round((DAMAGE_START + DAMAGE_GROWTH * i) * (BOSS_DAMAGE if i % 10 == 9 else 1.0), 3),
        "PenetrationMultiplier": round(1.0 + 0.01 * i, 3),
        "Rewards": rewards(i),
        "StarRewards": [
            {"Gold": 20 + 2 * i, "Exp": 30 + 3 * i},
            {"Gold": 30 + 3 * i, "Exp": 40 + 4 * i},
            {"Gold": 50 + 4 * i, "Exp": 60 + 5 * i},
        ],
        "HelmetChance": helmet,
        "BodyChance": body,
        "LegsChance": legs,
        "BootsChance": boots,
        "AvailableHelmets": helmets,
        "AvailableSets": sets,
        "CAMPAIGN_ONE_STAR_ACCURACY_PERCENT": 0,
        "CAMPAIGN_TWO_STAR_ACCURACY_PERCENT": 40 + i // 4,
        "CAMPAIGN_THREE_STAR_ACCURACY_PERCENT": 70 + i // 4,
    }


def levels(health, armor):
    out, floor = [], 0.0
    for i in range(LEVELS):
        if i % 10 == 9:
            enemies = boss_level(i, random.Random(7919 * (i + 1)))
        else:
            enemies, floor = common_level(i, health, floor)
        out.append(level(i, enemies, health, armor))
    return out


def config(health, armor):
    parts = ["WoodlandsCommon", "WoodlandsWater", "WoodlandsRocks"]
    # The map tiles drawn for each part of a background (the art in ui/campaign_map/tiles).
    sprites = {f"Woodlands{kind.capitalize()}_{k}": f"ui/campaign_map/tiles/{kind}_{k}"
               for kind in ("common", "water", "rocks") for k in range(3)}
    # One map tile per ten levels.
    backgrounds = [{"Parts": [f"{parts[t % 3]}_{k}" for k in range(3)]} for t in range(LEVELS // 10)]
    world0 = {
        "LocalizationID": 2400, "Icon": "ui/world_map/world_woodlands", "IsLockedByDefault": False, "IsComingSoon": False,
        "Levels": [{"Type": "Boss" if i % 10 == 9 else "Common"} for i in range(LEVELS)],
        "CampaignGameLevels": levels(health, armor),
    }
    soon = [
        {"LocalizationID": 2400 + w, "Icon": icon, "IsLockedByDefault": True, "IsComingSoon": True,
         "Levels": [], "CampaignGameLevels": []}
        for w, icon in ((1, "ui/world_map/world_desert"), (2, "ui/world_map/world_castle"))
    ]
    return {
        "Config": "CampaignConfig",
        "_about": "Generated by tools/confgen/campaign.py; world 0 rises steadily, a boss every tenth level.",
        "CAMPAIGN_SAFE_SCREEN_PERCENT": 50,
        "Backgrounds": backgrounds,
        "BackgroundsData": [{"Type": k, "Sprite": v} for k, v in sprites.items()],
        "CampaignWorlds": [world0] + soon,
    }


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/config/CampaignConfig.json"
    # The catalogue's health and armour per kind, which the multipliers bring to the curve.
    with open(os.path.join(os.path.dirname(out), "EnemyConfig.json"), encoding="utf-8") as f:
        enemies = json.load(f)["EnemyDatas"]
    health = {e["Name"]: e["HealthDefault"] for e in enemies}
    armor = {e["Name"]: e["Armor"] for e in enemies}
    jsonfmt.write(out, config(health, armor))
    print("wrote", out)
