#!/usr/bin/env bash
# End-to-end checks of the keyboard and the gamepad through the driver's `key` and
# `pad` lines, and of the state dump's Screens section: on the ui-sample scene the
# back action closes the language panel, a key shows the focus, Enter opens the
# settings menu and back leaves it (and the same with pad buttons only); a test finds
# a button by its path and presses it; in a battle Space and a trigger charge and
# throw; every text of the sample and the settings menu fits in every language.
# Usage: tests/e2e/keys_pads.sh PATH/TO/anvilarc
set -u
source "$(dirname "$0")/lib.sh"

sample="Canvas/LocalizedSample/SafeArea/Card/Settings"

# field FILE EXPR: a value of the dump, by a Python expression over it (d).
field() { python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); print(eval(sys.argv[2]))' "$1" "$2"; }
views() { field "$1" '" ".join(v["View"] for v in d["Screens"]["Views"])'; }
expect() {  # expect WHAT GOT WANT
  [ "$2" = "$3" ] || { echo "$1: got '$2', want '$3'"; return 1; }
}

# menus SCRIPT_LINES...: the back, show, press, back walk with the given lines.
menus() {
  local name="$1" back="$2" step="$3" press="$4"
  local d="$work/$name"
  mkdir -p "$d"
  cat >"$d/script.txt" <<SCRIPT
wait 20
$back
wait 5
dump $d/closed.json
$step
wait 2
dump $d/shown.json
$press
wait 20
dump $d/settings.json
$step
wait 2
dump $d/moved.json
$back
wait 5
dump $d/left.json
SCRIPT
  "$game" --headless --data-dir "$d/data" --scene ui-sample --lang en --script "$d/script.txt" || return 1
  expect "after back" "$(views "$d/closed.json")" "LocalizedSampleScreen" || return 1
  expect "focus before a key" "$(field "$d/closed.json" 'd["Screens"]["FocusShown"]')" "False" || return 1
  expect "the first key shows" "$(field "$d/shown.json" 'd["Screens"]["Focused"]')" "$sample" || return 1
  expect "shown" "$(field "$d/shown.json" 'd["Screens"]["FocusShown"]')" "True" || return 1
  expect "state after the press" "$(field "$d/settings.json" 'd["State"]')" "Settings" || return 1
  expect "views over the sample" "$(views "$d/settings.json")" "LocalizedSampleScreen SettingsMenu" || return 1
  # The menu covers the sample: none of its buttons can be pressed now.
  expect "sample buttons under the menu" "$(field "$d/settings.json" 'len(d["Screens"]["Views"][0]["Buttons"])')" "0" || return 1
  expect "focus in the menu" "$(field "$d/settings.json" 'd["Screens"]["Focused"].startswith("Canvas/SettingsMenu/")')" "True" || return 1
  local before after
  before="$(field "$d/settings.json" 'd["Screens"]["Focused"]')"
  after="$(field "$d/moved.json" 'd["Screens"]["Focused"]')"
  [ "$before" != "$after" ] || { echo "the step did not move the focus from $before"; return 1; }
  expect "state after back" "$(field "$d/left.json" 'd["State"]')" "MainMenu" || return 1
  expect "focus back on the button that opened it" "$(field "$d/left.json" 'd["Screens"]["Focused"]')" "$sample"
}
check "keys: Escape closes the panel, a key shows the focus, Enter opens the menu, Escape leaves it" \
  menus keys "key escape" "key down" "key enter"
check "pad: B closes the panel, the D-pad shows the focus, A opens the menu, B leaves it" \
  menus pad "pad b" "pad dpad-down" "pad a"

# --- a test finds "the button whose path names Settings" in the dump and taps it
tap_by_path() {
  local d="$work/paths"
  mkdir -p "$d"
  printf 'wait 20\ndump %s/a.json\n' "$d" >"$d/a.txt"
  "$game" --headless --data-dir "$d/data" --scene ui-sample --lang de --script "$d/a.txt" || return 1
  local path
  path="$(field "$d/a.json" '[p for v in d["Screens"]["Views"] for p in v["Buttons"] if p.endswith("/Settings")][0]')" || return 1
  expect "the path" "$path" "$sample" || return 1
  expect "the panel's facts" \
    "$(field "$d/a.json" '[v for v in d["Screens"]["Views"] if v["View"] == "LanguageSelectPanel"][0]["Facts"]["Language"]')" \
    "de" || return 1
  printf 'wait 20\ntap-ui %s\nwait 20\ndump %s/b.json\n' "$path" "$d" >"$d/b.txt"
  "$game" --headless --data-dir "$d/data" --scene ui-sample --lang de --script "$d/b.txt" || return 1
  expect "state" "$(field "$d/b.json" 'd["State"]')" "Settings" || return 1
  expect "the menu's facts" "$(field "$d/b.json" '[v for v in d["Screens"]["Views"] if v["View"] == "SettingsMenu"][0]["Facts"]')" \
    "{'InfoPanel': False, 'NamePanel': False, 'LanguagePanel': False}"
}
check "Screens: the paths of the buttons that can be pressed now; one found by name is tapped" tap_by_path

# --- battle: Space charges and its release throws; the stick aims and a trigger throws
battle_throws() {
  local d="$work/battle"
  mkdir -p "$d"
  cat >"$d/script.txt" <<SCRIPT
wait 30
key-down up
wait 30
key-up up
key-down space
wait 20
dump $d/aim.json
key-up space
wait 60
dump $d/thrown.json
pad left-stick 0.6 0.6
pad right-trigger 1
wait 20
dump $d/pad.json
pad right-trigger 0
wait 60
dump $d/padthrown.json
SCRIPT
  "$game" --headless --data-dir "$d/data" --scene sandbox --seed 5 --script "$d/script.txt" || return 1
  local me='d["Battle"]["Fighters"][0]'
  expect "angle after Up for half a second" "$(field "$d/aim.json" "round($me[\"Angle\"])")" "60" || return 1
  expect "charging" "$(field "$d/aim.json" "$me[\"Force\"] > 0")" "True" || return 1
  expect "throws after Space" "$(field "$d/thrown.json" "$me[\"ThrowsCount\"]")" "1" || return 1
  expect "angle from the stick" "$(field "$d/pad.json" "round($me[\"Angle\"])")" "45" || return 1
  expect "throws after the trigger" "$(field "$d/padthrown.json" "$me[\"ThrowsCount\"]")" "2"
}
check "battle: Up turns, Space charges and throws; the left stick aims and a trigger throws" battle_throws

# --- an unknown key name is a bad script line (exit 3, named in the log)
bad_key() {
  printf 'wait 1\nkey return\n' >"$work/bad.txt"
  "$game" --headless --data-dir "$work/bad" --script "$work/bad.txt" 2>"$work/bad.err"
  local rc=$?
  [ "$rc" -eq 3 ] || { echo "exit code $rc"; return 1; }
  grep -q "unknown key 'return'" "$work/bad.err"
}
check "a script naming an unknown key fails with exit code 3" bad_key

# --- every text of the sample and the settings menu with its panels fits, in every language
fits_one() {  # fits_one LANG: prints the unfit texts of each screen, nothing when all fit
  local l="$1" d="$work/fit/$1"
  mkdir -p "$d"
  cat >"$d/script.txt" <<SCRIPT
wait 30
dump $d/sample.json
tap-ui $sample
wait 40
dump $d/settings.json
tap-ui Canvas/SettingsMenu/Window/Buttons/Support
wait 40
dump $d/info.json
tap-ui Canvas/SettingsMenu/InfoPanel/Ok
wait 20
tap-ui Canvas/SettingsMenu/Window/Buttons/ChangeName
wait 40
dump $d/name.json
tap-ui Canvas/SettingsMenu/NamePanel/Exit
wait 20
tap-ui Canvas/SettingsMenu/Window/Buttons/ChangeLanguage
wait 40
dump $d/language.json
SCRIPT
  "$game" --headless --data-dir "$d/data" --scene ui-sample --lang "$l" --script "$d/script.txt" >/dev/null 2>&1 ||
    { echo "$l: the run failed"; return; }
  for f in "$d"/*.json; do
    field "$f" '"\n".join("'"$l"' " + u["Path"] + " " + str(u["Needed"]) + " in " + str(u["Box"]) for u in d["Screens"]["UnfitTexts"])' |
      grep . || true
  done
}
all_texts_fit() {
  export -f fits_one field
  export game work sample
  local unfit
  unfit="$(printf '%s\n' ru en es de zh ja ko fr it pt hi id tr th nl | xargs -P 3 -I{} bash -c 'fits_one {}')"
  [ -z "$unfit" ] || { echo "$unfit"; return 1; }
}
check "every text of the sample and the settings menu fits its rect in all 15 languages" all_texts_fit

finish "e2e keys and pads: "
