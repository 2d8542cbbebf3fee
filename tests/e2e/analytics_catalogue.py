"""The keys and value kinds of every analytics event the game sends, as the analytics
service receives them in analytics.jsonl. `check(events)` raises AssertionError naming
the event and the key for the first line that differs: an unknown event, a key missing,
extra or out of order, or a value of the wrong kind.
"""

INT, TEXT, DOUBLE = "int", "text", "double"
# A map of texts ({"armor_name": ..., "armor_rank": ...}).
TEXTS = "texts"
# name -> {"rank": text, "level": text}, as the gear builders give it.
GEAR = "gear"
# The worn armour: the same, or the text "none" when nothing is worn.
ARMORS = "armors"
# Any JSON object (the campaign win's nested statistics).
OBJECT = "object"

_MODE_START = {
    "Campaign": [("mode", TEXT), ("worldId", INT), ("levelId", INT), ("openedWeapons", GEAR), ("armors", ARMORS)],
    "Infinity": [("mode", TEXT), ("openedWeapons", GEAR), ("armors", ARMORS)],
    "PvP": [("mode", TEXT), ("rating", INT), ("openedWeapons", GEAR), ("armors", ARMORS)],
    "TwoPlayers": [("mode", TEXT)],
}

_LEVEL_HEAD = [("level_name", TEXT), ("level_count", INT), ("game_mode", TEXT), ("level_diff", TEXT),
               ("level_random", TEXT), ("level_type", TEXT)]
_FINISH_TAIL = [("result", TEXT), ("time", DOUBLE), ("progress", TEXT)]
# The campaign reports its level number as an int; the other battles the text "1".
_LEVEL_FINISH = {
    "Campaign": [("level_number", INT)] + _LEVEL_HEAD + _FINISH_TAIL + [("continue", TEXT)],
    "Infinity": [("level_number", TEXT)] + _LEVEL_HEAD + _FINISH_TAIL + [("continue", TEXT)],
    "PvP": [("level_number", TEXT)] + _LEVEL_HEAD + _FINISH_TAIL,
    "TwoPlayers": [("level_number", TEXT)] + _LEVEL_HEAD + _FINISH_TAIL,
}

CATALOGUE = {
    "first_game_start": [],
    "entries_count_today": [("entriesCountToday", INT), ("entriesCountAll", INT), ("gold", INT), ("jewels", INT),
                            ("honor", INT)],
    "match_started": lambda p: _MODE_START[p["mode"]],
    "levelstart": lambda p: [("level_number", INT)] + _LEVEL_HEAD,
    "levelfinish": lambda p: _level_finish(p),
    "campaign_level_win": [("levels", OBJECT)],
    "campaign_ended_by": [("ended_by", TEXT)],
    "infinity_battle_end": [("kills", INT)],
    "infinity_battle_leave": [("kills", INT)],
    "pvp_battle_end": [("new_rating", INT), ("old_rating", INT), ("status", TEXT), ("armors", ARMORS),
                       ("weapons", GEAR), ("league", TEXT), ("pvp_matches_played", INT)],
    "tutorial_complete": [],
    "mortally_wounded": [("player_action", TEXT), ("mode", TEXT)],
    "inventory_opened": [],
    "inventory_armors_state_on": [],
    "inventory_spells_state_on": [],
    "inventory_opened_weapon_clicked": [("name", TEXT)],
    "inventory_closed_weapon_clicked": [("name", TEXT)],
    "inventory_spell_clicked": [("spell_name", TEXT), ("status", TEXT)],
    "inventory_item_upgrade_for_gold": [("name", TEXT), ("level", INT), ("cost", INT)],
    "inventory_item_upgrade_for_honor": [("name", TEXT), ("rank", TEXT), ("cost_honor", INT)],
    "inventory_item_forged": [("name", TEXT), ("new_rank", TEXT)],
    "inventory_item_recycled": [("name", TEXT), ("rank", TEXT), ("level", TEXT), ("recycle_income", INT)],
    "inventory_armor_weared": [("name", TEXT), ("rank", TEXT), ("level", TEXT)],
    "inventory_spell_weared": [("name", TEXT)],
    "inventory_spell_remove": [("name", TEXT)],
    "chest_opened": [("chestName", TEXT), ("chestReward", TEXTS)],
    "chest_opened_again": [("chestName", TEXT), ("count", INT)],
    "not_enought_energy_result": [("mode", TEXT), ("result", TEXT)],
    "gold_shop_item_buyed": [("name", TEXT), ("gold_count", INT), ("cost_jewels", INT)],
    "donate_shop_item_buyed": [("name", TEXT)],
    "donate_shop_item_buy_failure": [("name", TEXT), ("failureReason", TEXT)],
    "RewardWatched": [("type", TEXT)],
}


def _level_finish(p):
    keys = _LEVEL_FINISH[p["game_mode"]]
    # A left infinity run has no continue to report.
    if p["game_mode"] == "Infinity" and p.get("result") == "leave":
        keys = keys[:-1]
    return keys


def _is_texts(v):
    return isinstance(v, dict) and all(isinstance(x, str) for x in v.values())


def _is_gear(v):
    return isinstance(v, dict) and all(
        isinstance(x, dict) and list(x) == ["rank", "level"] and all(isinstance(y, str) for y in x.values())
        for x in v.values())


_KINDS = {
    INT: lambda v: isinstance(v, int) and not isinstance(v, bool),
    TEXT: lambda v: isinstance(v, str),
    # A whole-number double may be written without a fraction.
    DOUBLE: lambda v: isinstance(v, (int, float)) and not isinstance(v, bool),
    TEXTS: _is_texts,
    GEAR: _is_gear,
    ARMORS: lambda v: v == "none" or (_is_gear(v) and len(v) > 0),
    OBJECT: lambda v: isinstance(v, dict),
}


def expected_keys(event):
    entry = CATALOGUE.get(event["name"])
    assert entry is not None, f"an event outside the catalogue: {event}"
    return entry(event["parameters"]) if callable(entry) else entry


def check(events):
    for event in events:
        keys = expected_keys(event)
        params = event["parameters"]
        assert list(params) == [k for k, _ in keys], (event["name"], list(params), [k for k, _ in keys])
        for key, kind in keys:
            assert _KINDS[kind](params[key]), (event["name"], key, kind, params[key])


def load(path):
    import json
    return [json.loads(line) for line in open(path) if line.strip()]
