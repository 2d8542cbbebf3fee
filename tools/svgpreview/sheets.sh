#!/usr/bin/env bash
# Build the preview tool and write a contact sheet per sprite group, plus rig and scene
# previews, into OUT (default: build-art/sheets). Run from the repository root.
set -euo pipefail
OUT=${1:-build-art/sheets}
S=assets/sprites
cmake -S tools/svgpreview -B build-art >/dev/null
cmake --build build-art -j4 >/dev/null
P=build-art/svgpreview
mkdir -p "$OUT"
$P lint -r $S --allow-edge
$P sheet -o "$OUT/weapons.png" -s 150 -c 6 $S/weapons >/dev/null
$P sheet -o "$OUT/weapons_64.png" -s 64 -c 11 -b sky $S/weapons >/dev/null
$P sheet -o "$OUT/backdrops.png" -W 651 -H 300 -c 2 $S/backdrops/{meadow,desert,castle,night}.svg >/dev/null
$P sheet -o "$OUT/floors.png" -W 800 -H 200 -c 1 -b sky $S/backdrops/floor*.svg >/dev/null
$P sheet -o "$OUT/emblem.png" -s 256 $S/backdrops/title_logo_emblem.svg >/dev/null
for set in default knight military pubg adik biker squid squid_guard; do
  $P sheet -o "$OUT/parts_$set.png" -s 110 -c 12 $S/characters/$set >/dev/null
done
$P sheet -o "$OUT/heads.png" -s 140 -c 11 $S/characters/*/head.svg $S/characters/enemy_heads >/dev/null
$P rig -o "$OUT/rig_sets.png" --ppu 90 --poses idle,windup,throw,walk --mirror --wrap 8 \
  default knight military pubg adik biker squid squid_guard >/dev/null
$P rig -o "$OUT/rig_enemies.png" --ppu 90 --poses idle --mirror --wrap 6 \
  default:enemy_heads/grunt military:enemy_heads/brute knight:enemy_heads/boss >/dev/null
$P sheet -o "$OUT/effects.png" -s 160 -c 7 -b grey $S/effects >/dev/null
$P sheet -o "$OUT/ui.png" -s 160 -c 8 -b grey $S/ui >/dev/null
$P sheet -o "$OUT/widgets.png" -s 150 -c 8 -b grey $S/ui/widgets >/dev/null
$P sheet -o "$OUT/helmets_shields_melee.png" -s 140 -c 7 $S/helmets $S/shields $S/melee >/dev/null
$P sheet -o "$OUT/icons_96.png" -s 96 -c 8 -b white $S/icons >/dev/null
$P sheet -o "$OUT/icons_24.png" -s 24 -c 24 -b white --no-labels $S/icons >/dev/null
# The screens' art at the size a 1560 x 720 canvas draws it on 1334 x 750 (x0.944) and
# on 2400 x 1080 (x1.52); the map tiles in a row, seams touching, as the map chains them.
for dir in $S/ui/*/; do
  screen=$(basename "$dir")
  $P sheet -o "$OUT/screen_${screen}_1334.png" --scale 0.944 -w 1334 -b sky "$dir" >/dev/null
  $P sheet -o "$OUT/screen_${screen}_2400.png" --scale 1.52 -w 2400 -b sky "$dir" >/dev/null
done
T=$S/ui/campaign_map/tiles
$P sheet -o "$OUT/map_tiles.png" -W 213 -H 466 -c 9 -p 0 --no-labels \
  $T/common_{0,1,2}.svg $T/water_{0,1,2}.svg $T/rocks_{0,1,2}.svg >/dev/null
$P sheet -o "$OUT/icons_inventory.png" -s 120 -c 12 -b grey $S/icons/armor $S/icons/spells >/dev/null
$P scene -o "$OUT/scene_meadow.png" --backdrop meadow --floor floor --player default --enemy knight --weapons anvil >/dev/null
$P scene -o "$OUT/scene_desert.png" --backdrop desert --floor floor_sand --player pubg --enemy military --weapons spear --span 40 >/dev/null
$P scene -o "$OUT/scene_castle.png" --backdrop castle --floor floor_stone --player adik --enemy squid_guard --weapons fireball --span 40 >/dev/null
$P scene -o "$OUT/scene_night.png" --backdrop night --floor floor --player biker --enemy squid --weapons frostball --span 40 >/dev/null
ls "$OUT"
