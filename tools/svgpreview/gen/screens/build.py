#!/usr/bin/env python3
"""Lays out the screens' art: assets/sprites/ui/<screen>/, the inventory icons and the
main menu's field. Running it rewrites those files, so change the scripts, not the
output.

    python3 tools/svgpreview/gen/screens/build.py [MODULE...]
"""
import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit  # noqa: E402

MODULES = ["title_field", "widgets", "campaign_map", "main_menu", "battle_hud", "battle_end",
           "tutorial", "world_map", "icons", "chests", "inventory",
           "forge", "recycle", "gold_shop", "donate_shop", "pvp",
           "two_players", "dialogs", "energy_shop", "advert"]

if __name__ == "__main__":
    for name in sys.argv[1:] or MODULES:
        importlib.import_module(name).build()
    print("wrote %d sprites" % len(kit.written))
