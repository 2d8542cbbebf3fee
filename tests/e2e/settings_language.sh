#!/usr/bin/env bash
# End-to-end check of the settings menu's language panel through the headless driver,
# on the ui-sample scene: the sample's settings button opens the settings menu (UI
# state Settings), its language button opens the language panel, a tap on Japanese
# switches and stores ja; the menu then looks exactly as it does on a start in ja,
# so no text was left in English. Screenshots: settings_en.png, settings_ja.png.
# Usage: tests/e2e/settings_language.sh PATH/TO/anvilarc [OUT_DIR]
set -u
source "$(dirname "$0")/lib.sh"
out="${2:-$work}"
mkdir -p "$out"

menu="Canvas/SettingsMenu"
panel="$menu/PanelSlot/LanguageSelectPanel"

saved_language() {
  "$game" prefs dump --data-dir "$1" | python3 -c '
import json, sys
e = [x for x in json.load(sys.stdin) if x["key"] == "saved_language_key" and x["variant"] == "protected"]
print(e[0]["value"] if e else "none")'
}
state_in() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["State"])' "$1"; }

# --- settings -> language -> Japanese, as the player does it
switch_from_settings() {
  local d="$work/switch"
  # Slot order is the scenes config's: ja is the twelfth entry.
  cat >"$work/switch.txt" <<SCRIPT
wait 20
tap-ui Canvas/LocalizedSample/SafeArea/Card/Settings
wait 20
dump $work/open.json
screenshot $out/settings_en.png
tap-ui $menu/Window/Buttons/ChangeLanguage
wait 20
tap-ui $panel/Items/Slot11
wait 5
tap-ui $panel/Ok
wait 30
screenshot $out/settings_ja.png
tap-ui $menu/Window/Exit
wait 5
dump $work/closed.json
quit
SCRIPT
  "$game" --headless --data-dir "$d" --scene ui-sample --lang en --script "$work/switch.txt" || return 1
  [ "$(state_in "$work/open.json")" = "Settings" ] || { echo "state after the settings button: $(state_in "$work/open.json")"; return 1; }
  [ "$(state_in "$work/closed.json")" = "MainMenu" ] || { echo "state after exit: $(state_in "$work/closed.json")"; return 1; }
  [ "$(saved_language "$d")" = "5" ] || { echo "saved_language_key: $(saved_language "$d")"; return 1; }
  ! cmp -s "$out/settings_en.png" "$out/settings_ja.png" || { echo "the menu did not change"; return 1; }
  # The same menu on a start in ja: every text of the switched menu is in Japanese.
  printf 'wait 20\ntap-ui Canvas/LocalizedSample/SafeArea/Card/Settings\nwait 55\nscreenshot %s\nquit\n' \
    "$work/fresh_ja.png" >"$work/fresh.txt"
  "$game" --headless --data-dir "$work/fresh" --scene ui-sample --lang ja --script "$work/fresh.txt" || return 1
  cmp -s "$out/settings_ja.png" "$work/fresh_ja.png" || { echo "the switched menu differs from a start in ja"; return 1; }
}
check "settings: language button, Japanese slot: switched, stored, nothing left in English" switch_from_settings

# --- the language panel starts closed; exit leaves the menu (its buttons are gone)
panel_closed_at_open() {
  printf 'wait 20\ntap-ui Canvas/LocalizedSample/SafeArea/Card/Settings\nwait 20\ntap-ui %s/Items/Slot11\n' "$panel" \
    >"$work/closed.txt"
  "$game" --headless --data-dir "$work/closed" --scene ui-sample --lang en --script "$work/closed.txt"
  local rc=$?
  [ "$rc" -eq 3 ] || { echo "exit code $rc"; return 1; }
  grep -q "tap-ui: no active UI object" "$work/closed/game.log" || return 1
  [ "$(saved_language "$work/closed")" = "none" ]
}
check "settings open with the language panel closed" panel_closed_at_open

finish "e2e settings language: "
