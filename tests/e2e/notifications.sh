#!/usr/bin/env bash
# End-to-end checks of the local notifications through the headless driver: leaving
# the foreground schedules them (the energy one at the time of its last refill), coming
# back cancels all, and the settings menu's switch turns them off and, back on, asks
# the player's permission.
# Usage: tests/e2e/notifications.sh PATH/TO/anvilarc
set -u
source "$(dirname "$0")/lib.sh"

clock=2027-01-02T10:00:00
# run NAME ENERGY < SCRIPT: a new player past the tutorial with ENERGY points refilled
# last at the start clock; "@" in the script stands for $work/NAME-
run() {
  local name="$1" energy="$2"
  tutorial_done "$work/$name" &&
  "$game" prefs set --data-dir "$work/$name" --protected energy_ int "$energy" >/dev/null &&
  "$game" prefs set --data-dir "$work/$name" LAST_ENERGY_GIVE_TIME date "$clock" >/dev/null &&
  sed "s|@|$work/$name-|g" >"$work/$name.txt" &&
  "$game" --headless --data-dir "$work/$name" --clock "$clock" --script "$work/$name.txt"
}
# pending DUMP: the dump's scheduled notifications, one "Id Channel FireTime-to-the-second" a line
pending() {
  python3 -c '
import json, sys
for n in json.load(open(sys.argv[1]))["Notifications"]["Scheduled"]:
    print(n["Id"], n["Channel"], n["FireTime"][:19])' "$1"
}

energy_at_20() {
  run e20 20 <<'SCRIPT' || return 1
wait 5
focus lost
wait 1
dump @away.json
focus gained
wait 1
dump @back.json
quit
SCRIPT
  pending "$work/e20-away.json" >"$work/e20-away.txt"
  cat "$work/e20-away.txt"
  # (35 - 20) / 2 = 7 refills of 120 s: 14 minutes; the reminders at 1 h, 12 h, 1 day,
  # 1 week; a new player's chest timers start now, so the chests come free
  # after their ChestsConfig periods (4 hours, 1 day)
  diff - "$work/e20-away.txt" <<'EXPECTED' || return 1
0 Energy 2027-01-02T10:14:00
1 Time1 2027-01-02T11:00:00
2 Time2 2027-01-02T22:00:00
3 Time3 2027-01-03T10:00:00
4 Time4 2027-01-09T10:00:00
5 GoldChest 2027-01-02T14:00:00
6 DiamondChest 2027-01-03T10:00:00
EXPECTED
  # the title and text are the game's words without its font markup
  python3 -c '
import json, sys
n = json.load(open(sys.argv[1]))["Notifications"]["Scheduled"][0]
assert n["Title"] and "<" not in n["Title"] and n["Text"] and "<" not in n["Text"], n
assert n["LargeIcon"] == "big_icon_energy", n' "$work/e20-away.json" || return 1
  [ -z "$(pending "$work/e20-back.json")" ] || { echo "focus gained left some scheduled"; return 1; }
}
check "leaving with energy 20 schedules the energy notification 14 minutes ahead; focus regained cancels all" energy_at_20

file_after_quit() {
  # quitting schedules again; the data folder's file holds what the device would
  python3 -c '
import json, sys
d = json.load(open(sys.argv[1]))
ids = [n["Id"] for n in d["Scheduled"]]
assert ids == [0, 1, 2, 3, 4, 5, 6], ids
assert d["PermissionRequests"] == 1, d' "$work/e20/notifications.json"
}
check "quitting leaves the schedule in notifications.json, permission asked once at start-up" file_after_quit

energy_full() {
  run full 35 <<'SCRIPT' || return 1
wait 5
focus lost
wait 1
dump @away.json
quit
SCRIPT
  pending "$work/full-away.json" | tee "$work/full.txt"
  [ "$(cut -d' ' -f2 "$work/full.txt" | tr '\n' ' ')" = "Time1 Time2 Time3 Time4 GoldChest DiamondChest " ]
}
check "with full energy there is no energy notification" energy_full

settings_switch() {
  run sw 20 <<'SCRIPT' || return 1
wait 20
tap-ui Canvas/StartPanelWindow/Enter
wait 45
tap-ui Canvas/TopLeftPanel/SafeArea/Settings
wait 45
tap-ui Canvas/SettingsMenu/Window/Buttons/Notifications
wait 5
focus lost
wait 1
dump @off.json
focus gained
wait 1
tap-ui Canvas/SettingsMenu/Window/Buttons/Notifications
wait 5
focus lost
wait 1
dump @on.json
quit
SCRIPT
  python3 -c '
import json, sys
off, on = (json.load(open(p)) for p in sys.argv[1:3])
assert off["Settings"]["IsNotificationsOn"] is False and off["Notifications"]["Active"] is False, off["Notifications"]
assert off["Notifications"]["Scheduled"] == [], off["Notifications"]
assert on["Notifications"]["Active"] is True and len(on["Notifications"]["Scheduled"]) == 7, on["Notifications"]
assert json.load(open(sys.argv[3]))["PermissionRequests"] == 2' \
    "$work/sw-off.json" "$work/sw-on.json" "$work/sw/notifications.json"
}
check "switched off in the settings nothing is scheduled; back on, permission is asked and leaving schedules" settings_switch

finish "notifications: "
