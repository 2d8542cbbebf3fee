#!/usr/bin/env bash
# End-to-end checks of the outside services through the headless driver: the cloud
# save written from the settings menu and restored into a fresh installation (also
# when the service is slow), a corrupt record or a refused sign-in that leave the
# local progress as it is and the cloud slot as it was, and a remote "sets" value
# that turns the squid season on.
# Usage: tests/e2e/services.sh PATH/TO/anvilarc
set -u
source "$(dirname "$0")/lib.sh"

cloud="$work/cloud"

field() {  # field DUMP SECTION KEY
  python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]][sys.argv[3]])' "$1" "$2" "$3"
}
stored_gold() {
  "$game" prefs dump --data-dir "$1" | python3 -c '
import json, sys
e = [x for x in json.load(sys.stdin) if x["key"] == "gold_" and x["variant"] == "protected"]
print(e[0]["value"] if e else "none")'
}
# The record text in the slot file: the bytes after the file's header, inside the
# string object's envelope.
slot_gold() {
  python3 -c '
import json, sys
data = open(sys.argv[1], "rb").read()
body = data[data.index(b"\n\n") + 2:]
text = body[body.index(b"{"):-1].decode()
print([i["Value"] for i in json.loads(text)["Items"] if i["Key"] == "gold_"][0])' "$cloud/MainGlobalSave.slot"
}
# A fresh installation: the game runs FRAMES frames (the restore starts two seconds in)
# and dumps its state; extra driver options follow.
fresh_start() {  # fresh_start NAME FRAMES OPTIONS...
  local name="$1" frames="$2"; shift 2
  printf 'wait %s\ndump %s\nquit\n' "$frames" "$work/$name.json" >"$work/$name.txt"
  "$game" --headless --data-dir "$work/$name" --cloud-dir "$cloud" --script "$work/$name.txt" "$@"
}

# --- settings -> save progress: the slot holds the progress
save_from_settings() {
  "$game" prefs set --data-dir "$work/first" --protected gold_ int 777 || return 1
  cat >"$work/save.txt" <<SCRIPT
wait 20
tap-ui Canvas/LocalizedSample/SafeArea/Card/Settings
wait 20
tap-ui Canvas/SettingsMenu/Window/Buttons/SaveProgress
wait 5
dump $work/saved.json
quit
SCRIPT
  "$game" --headless --data-dir "$work/first" --scene ui-sample --cloud-dir "$cloud" --script "$work/save.txt" || return 1
  [ "$(field "$work/saved.json" Services CloudSignedIn)" = "True" ] || { echo "not signed in after the button"; return 1; }
  [ "$(slot_gold)" = "777" ] || { echo "slot gold: $(slot_gold)"; return 1; }
}
check "settings: the save button signs in and writes the progress to the cloud slot" save_from_settings

restored_into_fresh_install() {
  fresh_start restored 200 || return 1
  grep -q "the progress was restored from the cloud slot" "$work/restored/game.log" || return 1
  [ "$(field "$work/restored.json" Progress Gold)" = "777" ] || { echo "gold: $(field "$work/restored.json" Progress Gold)"; return 1; }
  [ "$(stored_gold "$work/restored")" = "777" ] || { echo "stored gold: $(stored_gold "$work/restored")"; return 1; }
}
check "a fresh installation restores the cloud save two seconds after start" restored_into_fresh_install

later_start_stays_local() {
  printf 'wait 200\ndump %s\nquit\n' "$work/later.json" >"$work/later.txt"
  "$game" --headless --data-dir "$work/restored" --cloud-dir "$cloud" --script "$work/later.txt" || return 1
  [ "$(field "$work/later.json" Services CloudSignedIn)" = "False" ] || { echo "signed in on a start with a save"; return 1; }
  # The log goes on from the first run, which restored once.
  [ "$(grep -c "restored from the cloud" "$work/restored/game.log")" = "1" ]
}
check "a start that finds a local save never signs in" later_start_stays_local

slow_restore() {
  fresh_start slow_early 200 --cloud slow || return 1
  [ "$(field "$work/slow_early.json" Progress Gold)" = "0" ] || { echo "restored before the answers came"; return 1; }
  [ "$(field "$work/slow_early.json" Services CloudRestoring)" = "True" ] || { echo "not restoring at 3 s"; return 1; }
  [ "$(slot_gold)" = "777" ] || { echo "the quit overwrote the slot being read"; return 1; }
  fresh_start slow 900 --cloud slow || return 1
  [ "$(field "$work/slow.json" Progress Gold)" = "777" ] || { echo "gold after 15 s: $(field "$work/slow.json" Progress Gold)"; return 1; }
}
check "a slow service restores later, and a quit meanwhile leaves the slot alone" slow_restore

# --- records that must not replace the local progress
corrupt_record() {
  fresh_start corrupt 200 --cloud corrupt || return 1
  grep -q "the restored record is refused" "$work/corrupt/game.log" || return 1
  [ "$(field "$work/corrupt.json" Progress Gold)" = "0" ] || return 1
  [ "$(slot_gold)" = "777" ] || { echo "the quit overwrote the good slot"; return 1; }
}
check "a corrupt cloud record is refused (logged), the local progress and the slot stay" corrupt_record

out_of_range_record() {
  # A record that reads but gives the player -5 gold: refused as a whole.
  python3 - "$cloud/MainGlobalSave.slot" "$work/range-cloud" <<'PY' || return 1
import json, os, struct, sys
data = open(sys.argv[1], "rb").read()
head, body = data[:data.index(b"\n\n") + 2], data[data.index(b"\n\n") + 2:]
record = json.loads(body[body.index(b"{"):-1].decode())
for item in record["Items"]:
    if item["Key"] == "gold_": item["Value"] = -5
text = json.dumps(record).encode()
n, length = len(text), b""
while True:
    b = n & 0x7F; n >>= 7
    length += bytes([b | (0x80 if n else 0)])
    if not n: break
envelope = bytes([0]) + struct.pack("<iiii", 1, -1, 1, 0) + bytes([6]) + struct.pack("<i", 1) + length + text + bytes([0x0B])
os.makedirs(sys.argv[2], exist_ok=True)
open(os.path.join(sys.argv[2], "MainGlobalSave.slot"), "wb").write(head + envelope)
PY
  printf 'wait 200\ndump %s\nquit\n' "$work/range.json" >"$work/range.txt"
  "$game" --headless --data-dir "$work/range" --cloud-dir "$work/range-cloud" --script "$work/range.txt" || return 1
  grep -q 'refused ("gold_" is -5, outside 0..' "$work/range/game.log" || return 1
  [ "$(field "$work/range.json" Progress Gold)" = "0" ]
}
check "a record with a value out of range is refused as a whole" out_of_range_record

signin_refused() {
  fresh_start nosignin 200 --cloud signin-fail || return 1
  grep -q "sign-in refused" "$work/nosignin/game.log" || return 1
  [ "$(field "$work/nosignin.json" Progress Gold)" = "0" ] || return 1
  [ "$(field "$work/nosignin.json" Services CloudSignedIn)" = "False" ]
}
check "a refused sign-in restores nothing and the game goes on" signin_refused

# --- the remote config
# remote_theme NAME SETTINGS STATE GIFT: a fresh start on those remote settings (no
# file for "-") shows that theme and offers the gift or not.
remote_theme() {
  local name="$1" settings="$2" state="$3" gift="$4"
  [ "$settings" = "-" ] || printf '%s' "$settings" >"$work/remote-$name.json"
  fresh_start "$name" 30 --remote-config "$work/remote-$name.json" || return 1
  [ "$(field "$work/$name.json" Services RemoteState)" = "$state" ] || return 1
  [ "$(field "$work/$name.json" Services SquidGiftAvailable)" = "$gift" ]
}
check "a remote \"sets\" of Squid turns the squid season and its gift on" remote_theme squid '{"sets": "Squid"}' Squid True
check "\"squid\" in lower case keeps the default theme" remote_theme lower '{"sets": "squid"}' Default False
no_settings() {
  remote_theme missing - Default False || return 1
  grep -q "the last good settings stay" "$work/missing/game.log"
}
check "no settings at all keep the default theme (logged)" no_settings

finish "e2e services: "
