#!/usr/bin/env bash
# End-to-end checks of the localized sample scene through the headless driver: it
# draws, a tap on a language slot switches the language and stores the choice, the
# next start comes up in that language, and the safe-area setting is checked.
# Usage: tests/e2e/ui_sample.sh PATH/TO/anvilarc
set -u
source "$(dirname "$0")/lib.sh"

panel="Canvas/LocalizedSample/SafeArea/PanelSlot/LanguageSelectPanel"

# The value of saved_language_key in the store, or "none".
saved_language() {
  "$game" prefs dump --data-dir "$1" | python3 -c '
import json, sys
e = [x for x in json.load(sys.stdin) if x["key"] == "saved_language_key" and x["variant"] == "protected"]
print(e[0]["value"] if e else "none")'
}

# --- the scene draws, and a forced language is not stored as the player's choice
draws_without_storing() {
  local d="$work/draw"
  "$game" --headless --data-dir "$d" --scene ui-sample --lang ko --frames 30 --screenshot "$work/ko.png" || return 1
  python3 - "$work/ko.png" <<'PY' || return 1
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
assert struct.unpack(">II", data[16:24]) == (1560, 720)
PY
  [ "$(saved_language "$d")" = "none" ] || { echo "stored: $(saved_language "$d")"; return 1; }
}
check "--scene ui-sample draws a 1560x720 frame; --lang is not stored" draws_without_storing

# --- tapping the Japanese slot switches and stores ja (5); the next start shows it
tap_switches_language() {
  local d="$work/tap"
  # Slot order is the scenes config's: ja is the twelfth entry.
  printf 'wait 20\ntap-ui %s/Items/Slot11\nwait 5\nquit\n' "$panel" >"$work/tap.txt"
  "$game" --headless --data-dir "$d" --scene ui-sample --lang en --script "$work/tap.txt" || return 1
  [ "$(saved_language "$d")" = "5" ] || { echo "saved_language_key: $(saved_language "$d")"; return 1; }
  # A start without --lang takes the stored choice: the same frame as a run forced to ja.
  "$game" --headless --data-dir "$d" --scene ui-sample --frames 30 --screenshot "$work/next.png" || return 1
  "$game" --headless --data-dir "$work/ja" --scene ui-sample --lang ja --frames 30 --screenshot "$work/ja.png" || return 1
  "$game" --headless --data-dir "$work/en" --scene ui-sample --lang en --frames 30 --screenshot "$work/en.png" || return 1
  cmp -s "$work/next.png" "$work/ja.png" || { echo "the next start does not look like ja"; return 1; }
  ! cmp -s "$work/next.png" "$work/en.png" || { echo "ja looks like en"; return 1; }
}
check "tap-ui on a language slot stores ja and the next start shows it" tap_switches_language

# --- OK closes the panel: a tap on a slot afterwards finds nothing (exit code 3)
ok_closes_panel() {
  printf 'wait 20\ntap-ui %s/Ok\nwait 20\ntap-ui %s/Items/Slot3\n' "$panel" "$panel" >"$work/ok.txt"
  "$game" --headless --data-dir "$work/ok" --scene ui-sample --lang en --script "$work/ok.txt"
  local rc=$?
  [ "$rc" -eq 3 ] || { echo "exit code $rc"; return 1; }
  grep -q "tap-ui: no active UI object" "$work/ok/game.log" || return 1
  [ "$(saved_language "$work/ok")" = "none" ]
}
check "OK closes the panel without storing a language" ok_closes_panel

# --- the safe-area setting: accepted, and rejected when it leaves nothing
safe_area_flag() {
  "$game" --headless --data-dir "$work/safe" --scene ui-sample --safe-area 80,0 --frames 2 || return 1
  "$game" --headless --data-dir "$work/safe" --safe-area 80 --frames 1 2>/dev/null
  [ $? -eq 2 ] || { echo "--safe-area 80 was accepted"; return 1; }
  "$game" --headless --data-dir "$work/safe" --size 200x100 --safe-area 150,50 --frames 1 2>/dev/null
  [ $? -eq 2 ] || { echo "--safe-area wider than the screen was accepted"; return 1; }
}
check "--safe-area LEFT,RIGHT runs; bad values exit with 2" safe_area_flag

finish ""
