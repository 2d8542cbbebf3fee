#!/usr/bin/env bash
# Exact replays through the headless driver: --record FILE writes a run's tape and
# --replay FILE plays it back without the script or the bots, to the same state.
# Usage: tests/e2e/replay.sh PATH/TO/anvilarc
set -u
source "$(dirname "$0")/lib.sh"

# Records a run (extra options after the name), replays it into a fresh folder and
# compares the two final state dumps byte for byte.
record_and_replay() {  # record_and_replay NAME SCRIPT-TEXT OPTIONS...
  local name="$1" script="$2"; shift 2
  local d="$work/$name"
  mkdir -p "$d"
  printf '%s\n' "$script" >"$d/script.txt"
  "$game" --headless --data-dir "$d/data" --script "$d/script.txt" --dump-state "$d/recorded.json" \
    --record "$d/run.tape" "$@" >"$d/record.log" 2>&1 || { cat "$d/record.log"; return 1; }
  "$game" --headless --replay "$d/run.tape" --dump-state "$d/replayed.json" >"$d/replay.log" 2>&1 ||
    { cat "$d/replay.log"; return 1; }
  cmp "$d/recorded.json" "$d/replayed.json"
}

bot_battle() {
  record_and_replay bot "$(printf 'wait 40\nmode campaign 3\nwait 2400')" --seed 11 --bot --bot-skill 0.7 || return 1
  # The tape holds the bot's touches, and the battle it played was a real one.
  grep -q '^e [0-9]* touch 7 down ' "$work/bot/run.tape" || return 1
  python3 - "$work/bot/recorded.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
c = d["CampaignBattle"]
assert c["Player"]["ThrowsCount"] >= 5 and c["KilledEnemies"] >= 1, c
PY
}
check "a recorded bot battle replays to a byte-identical state dump" bot_battle

two_fingers() {
  record_and_replay fingers "$(cat <<'S'
wait 40
mode two-players 2
wait 300
finger 1 down 400 300
finger 2 down 1160 300
wait 1
finger 1 move 300 380
finger 2 move 1260 340
wait 30
finger 1 up
finger 2 up
wait 200
finger 2 down 1100 320
finger 1 down 420 310
wait 1
finger 2 move 1250 400
finger 1 move 280 360
wait 24
finger 2 up
wait 3
finger 1 up
wait 300
S
)" --seed 4 || return 1
  grep -q '^e [0-9]* touch 1 move ' "$work/fingers/run.tape" && grep -q '^e [0-9]* touch 2 move ' "$work/fingers/run.tape" ||
    return 1
  python3 - "$work/fingers/recorded.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
throws = {f["Source"]: f["ThrowsCount"] for f in d["Battle"]["Fighters"]}
assert throws == {"Player1": 2, "Player2": 2}, throws
PY
}
check "a recorded two-finger battle replays to a byte-identical state dump" two_fingers

# The bot tape again, with one of the bot's drags moved: the replay names the frame
# where it parts from the recording, at or after the changed act.
diverging_act() {
  local d="$work/bot" frame
  frame=$(grep -m1 -n '^e [0-9]* touch 7 move ' "$d/run.tape" | sed 's/^\([0-9]*\):e \([0-9]*\) .*/\2/')
  awk -v f="$frame" '!done && $1 == "e" && $2 == f && $4 == "7" && $5 == "move" { $6 = $6 - 60; done = 1 } { print }' \
    "$d/run.tape" >"$d/moved.tape"
  ! cmp -s "$d/run.tape" "$d/moved.tape" || return 1
  "$game" --headless --replay "$d/moved.tape" --dump-state "$d/moved.json" >"$d/moved.log" 2>&1
  local rc=$?
  [ "$rc" -eq 4 ] || { echo "exit $rc"; cat "$d/moved.log"; return 1; }
  local at
  at=$(sed -n 's/.*diverges from the recording at frame \([0-9]*\).*/\1/p' "$d/moved.log")
  [ -n "$at" ] && [ "$at" -ge "$frame" ] && [ "$at" -le $((frame + 3)) ] || { echo "act $frame, diverged at '$at'"; return 1; }
  [ ! -e "$d/moved.json" ]
}
check "a replay whose act was changed reports the frame where it diverges" diverging_act

# The same tape against a data set with one enemy's health changed: refused before it plays.
changed_config() {
  local d="$work/bot" assets="$work/assets"
  mkdir -p "$assets"
  for f in "$PWD"/assets/*; do ln -s "$f" "$assets/"; done
  rm "$assets/config" && cp -r "$PWD/assets/config" "$assets/config"
  python3 - "$assets/config/EnemyConfig.json" <<'PY'
import json, re, sys
path = sys.argv[1]
text = open(path).read()
new = re.sub(r'("Health": )([0-9.]+)', lambda m: m.group(1) + str(float(m.group(2)) + 1), text, count=1)
assert new != text
open(path, "w").write(new)
PY
  GAME_ASSETS="$assets" "$game" --headless --replay "$d/run.tape" --dump-state "$d/changed.json" >"$d/changed.log" 2>&1
  local rc=$?
  [ "$rc" -eq 1 ] && grep -q "recorded with another data set" "$d/changed.log" && [ ! -e "$d/changed.json" ] ||
    { echo "exit $rc"; cat "$d/changed.log"; return 1; }
}
check "a replay with a changed config is refused with a clear message" changed_config

# Refusals before the game starts: another build, other saves, a tape that does not read.
refusals() {
  local d="$work/bot" rc
  sed 's/^build .*/build 0123456789abcdef/' "$d/run.tape" >"$d/other-build.tape"
  printf 'anvilarc-replay 1\nseed 3\nd 0 12\ne 5 touch 7 down 1 2\n' >"$d/gap.tape"
  printf 'anvilarc-replay 1\nseed x\n' >"$d/bad-seed.tape"
  while IFS='|' read -r tape extra want; do
    # shellcheck disable=SC2086
    "$game" --headless --replay "$d/$tape" $extra >"$d/refused.log" 2>&1
    rc=$?
    [ "$rc" -eq 1 ] && grep -q -- "$want" "$d/refused.log" || { echo "$tape: exit $rc"; cat "$d/refused.log"; return 1; }
  done <<T
other-build.tape||recorded by another build of the game
run.tape|--data-dir $d/data|started from other saves
gap.tape||line 4: act at frame 5 where frame 1 was due
bad-seed.tape||line 2: bad seed 'x'
T
  "$game" --headless --replay "$d/run.tape" --bot >"$d/refused.log" 2>&1
  [ $? -eq 2 ] && grep -q -- "--replay takes the run's settings" "$d/refused.log"
}
check "a replay from another build, other saves or a broken tape is refused" refusals

# In a window the replay keeps the recorded pace: 90 frames of 1/60 s take 1.5 s or more.
window_pace() {
  local d="$work/window"
  mkdir -p "$d"
  printf 'wait 40\nmode campaign 0\nwait 50\n' >"$d/script.txt"
  "$game" --headless --data-dir "$d/data" --seed 2 --bot --script "$d/script.txt" --dump-state "$d/recorded.json" \
    --record "$d/run.tape" >/dev/null 2>&1 || return 1
  local start end
  start=$(date +%s%N)
  "$game" --replay "$d/run.tape" --dump-state "$d/replayed.json" >"$d/replay.log" 2>&1 || { cat "$d/replay.log"; return 1; }
  end=$(date +%s%N)
  [ $(((end - start) / 1000000)) -ge 1500 ] || { echo "took $(((end - start) / 1000000)) ms"; return 1; }
  cmp "$d/recorded.json" "$d/replayed.json"
}
check "a replay in a window plays at the recorded pace and ends in the same state" window_pace

finish "replay: "
