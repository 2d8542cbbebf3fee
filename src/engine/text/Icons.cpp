/*
 * Builds a fresh list of icon file names on each call; where it serves as the sprite table, order
 * is meaning, so new names belong at the end.
 */
#include "engine/text/Icons.h"

namespace engine::text {

std::vector<std::string> DefaultIconNames() {
    return {"gold",          "jewels",       "honor",        "energy",         "video",       "hp",
            "armor",         "shield",       "helmet",       "headshot",       "regeneration", "damage_blunt",
            "damage_pierce", "damage_fire",  "damage_frost", "magic_cooldown", "penetration", "arrow",
            "gold_chest",    "diamond_chest", "star",        "clock",          "skull",       "color_box"};
}

}  // namespace engine::text
