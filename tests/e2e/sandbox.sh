#!/usr/bin/env bash
# End-to-end checks of aiming, throwing and hits in the sandbox battle (--scene sandbox):
# the fighter on its spot against target dummies at the enemy places (Range1 frail,
# Range2 sturdy, Range3 helmeted, Melee shield bearer), driven by touches as a player
# plays, read back from the state dump's Battle section.
# Usage: tests/e2e/sandbox.sh PATH/TO/anvilarc
#
# The throws are fixed drags (re-picked by sweeping angle and hold, seeds 1 to 5 each,
# when the field or the weapons' physics changed): press at (780, 300), move 120 px down
# and to the left at the throw angle, hold for the charge frames, release. The runs are
# headless at a fixed 1/60 s with a fixed seed (the spin of a thrown anvil is random),
# so each throw replays exactly; the angle and hold of each were picked so that its arc
# passes where the check needs it whatever the seed, with neighbouring throws doing the
# same.
set -u
source "$(dirname "$0")/lib.sh"

# Script lines of one throw at ANGLE degrees after HOLD charge frames.
throw_lines() {
  python3 - "$1" "$2" <<'PY'
import math, sys
angle, hold = float(sys.argv[1]), int(sys.argv[2])
r = math.radians(angle)
print("down 780 300\nwait 1")
print(f"move {780 - math.cos(r) * 120:.1f} {300 + math.sin(r) * 120:.1f}")
print(f"wait {hold}\nup")
PY
}

# run_sandbox NAME SCENE SCRIPT-FILE: one headless run in its own data directory
# (SANDBOX_SEED picks another seed, to re-check the throws).
run_sandbox() {
  "$game" --headless --seed "${SANDBOX_SEED:-1}" --data-dir "$work/$1" --scene "$2" --script "$3" \
    --screenshot "$work/$1.png"
}

# --- the sandbox stands: one fighter with a weapon in hand, four dummies of the roster
sandbox_stands() {
  printf 'wait 30\ndump %s\nquit\n' "$work/stand.json" >"$work/stand.txt"
  run_sandbox stand sandbox "$work/stand.txt" || return 1
  python3 - "$work/stand.json" "$work/stand.png" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
assert d["Mode"] == "Campaign" and d["State"] == "CampaignBattle", (d["Mode"], d["State"])
b = d["Battle"]
assert len(b["Fighters"]) == 1, b["Fighters"]
f = b["Fighters"][0]
assert f["Source"] == "Player1" and f["ThrowObjectName"] and f["ThrowsCount"] == 0 and f["HitsCount"] == 0, f
assert f["Health"] == f["FullHealth"] > 0, f
places = {e["Position"]: e for e in b["Enemies"]}
assert sorted(places) == ["Melee", "Range1", "Range2", "Range3"], places
assert sorted(e["ID"] for e in b["Enemies"]) == [1, 2, 3, 4], b["Enemies"]
assert not any(e["IsDestroyed"] for e in b["Enemies"]), b["Enemies"]
assert places["Range3"]["Helmet"] and places["Melee"]["Helmet"] and places["Melee"]["Shield"], places
assert places["Range1"]["Helmet"] is None and places["Range2"]["Shield"] is None, places
assert open(sys.argv[2], "rb").read()[:8] == b"\x89PNG\r\n\x1a\n"
PY
}
check "the sandbox has the fighter and four dummies in the roster" sandbox_stands

# --- a drag straight down aims at the largest angle; a release before any charge keeps the weapon
drag_down_and_release_uncharged() {
  {
    printf 'wait 30\ndown 780 300\nwait 1\nmove 780 420\nwait 30\ndump %s\nup\nwait 30\ndump %s\n' \
      "$work/down_hold.json" "$work/down_after.json"
    printf 'tap 780 300\nwait 30\ndump %s\nquit\n' "$work/tap_after.json"
  } >"$work/down.txt"
  run_sandbox down sandbox:Anvil "$work/down.txt" || return 1
  python3 - "$work" <<'PY'
import json, sys
w = sys.argv[1]
player_config = json.load(open("assets/config/PlayerConfig.json"))
hold = json.load(open(f"{w}/down_hold.json"))["Battle"]["Fighters"][0]
assert abs(hold["Angle"] - player_config["AngleMax"]) < 1e-3, hold
assert hold["Force"] < 0.01, hold  # straight down is not a pull: no charge
for name in ("down_after", "tap_after"):
    f = json.load(open(f"{w}/{name}.json"))["Battle"]["Fighters"][0]
    assert f["ThrowsCount"] == 0 and f["ThrowObjectName"] == "Anvil", (name, f)
    assert f["Angle"] == 0 and f["Force"] == 0, (name, f)  # the aim is reset
PY
}
check "a drag straight down gives the largest angle; an uncharged release keeps the weapon" drag_down_and_release_uncharged

# --- one anvil over the frail dummy: its head shows twice the body's damage before armour
anvil_head_twice_the_body() {
  {
    printf 'wait 30\n'
    throw_lines 36 60
    for k in $(seq 1 60); do printf 'wait 5\ndump %s\n' "$work/head_$k.json"; done
    printf 'quit\n'
  } >"$work/head.txt"
  run_sandbox head sandbox:Anvil "$work/head.txt" || return 1
  python3 - "$work" <<'PY'
import json, re, sys
w = sys.argv[1]
head, body, armor = set(), set(), None
for k in range(1, 61):
    b = json.load(open(f"{w}/head_{k}.json"))["Battle"]
    armor = b["Enemies"][0]["Armor"]
    for t in b["Tooltips"]:
        m = re.fullmatch(r"<size=125%><sprite index=(\d+)></size>(\d+)", t)
        if m and m[1] == "9": head.add(int(m[2]))
        if m and m[1] == "5": body.add(int(m[2]))
assert head and body, (head, body)
anvil = [e for e in json.load(open("assets/config/ThrowObjectsConfig.json"))["ThrowObjects"] if e["Name"] == "Anvil"][0]
damage = anvil["TotalDamage"]["BaseStat"]  # the player's copy: level 1, Common
assert body == {damage - armor} and head == {2 * damage - armor}, (head, body, damage, armor)
PY
}
check "an anvil on a dummy's head hits for twice the body damage before armour" anvil_head_twice_the_body

# --- a spear sticks in the dummy it hits and stays there
spear_sticks() {
  {
    printf 'wait 30\n'
    throw_lines 18 44
    printf 'wait 240\ndump %s\nquit\n' "$work/spear.json"
  } >"$work/spear.txt"
  run_sandbox spear sandbox:Spear "$work/spear.txt" || return 1
  python3 - "$work/spear.json" <<'PY'
import json, sys
b = json.load(open(sys.argv[1]))["Battle"]
stuck = [o for o in b["ThrowObjects"] if o["Status"] == "Stuck"]
assert len(stuck) == 1 and stuck[0]["Name"] == "Spear", b["ThrowObjects"]
into = stuck[0]["StuckIn"]
assert into["Source"] == "Enemy" and into["Type"] in ("Body", "Head"), into
hit = [e for e in b["Enemies"] if e["ID"] == into["ID"]][0]
assert hit["Health"] < hit["FullHealth"], hit
assert b["Fighters"][0]["ThrowsCount"] == 1, b["Fighters"]
assert b["Fighters"][0]["HitsCount"] == 1, b["Fighters"]  # one hit, not one per bone it crossed
PY
}
check "a spear sticks in the dummy it hits" spear_sticks

# --- short of every dummy, each kind of weapon meets the floor: a spear sticks in it, a
# stone vanishes on it, an anvil bounces, comes to rest and then goes back to the pool
lands_on_the_floor() {  # lands_on_the_floor WEAPON ANGLE HOLD EXPECTED(stuck|gone)
  {
    printf 'wait 30\n'
    throw_lines "$2" "$3"
    for k in $(seq 1 40); do printf 'wait 10\ndump %s\n' "$work/floor_$1_$k.json"; done
    printf 'quit\n'
  } >"$work/floor_$1.txt"
  run_sandbox "floor_$1" "sandbox:$1" "$work/floor_$1.txt" || return 1
  python3 - "$work" "$1" "$4" <<'PY'
import json, sys
w, name, expected = sys.argv[1:]
dumps = [json.load(open(f"{w}/floor_{name}_{k}.json"))["Battle"] for k in range(1, 41)]
thrown = lambda b: [o for o in b["ThrowObjects"] if o["Status"] in ("Active", "Stuck")]
assert any(thrown(b) for b in dumps), "the weapon never flew"
last = dumps[-1]
assert last["Fighters"][0]["ThrowsCount"] == 1 and last["Fighters"][0]["HitsCount"] == 0, last["Fighters"]
assert all(e["Health"] == e["FullHealth"] for e in last["Enemies"]), last["Enemies"]
# The floor holds: nothing flying ever sinks below the ground line.
assert all(o["Y"] > -18.5 for b in dumps for o in b["ThrowObjects"] if o["Status"] == "Active"), name
if expected == "stuck":
    stuck = [o for o in last["ThrowObjects"] if o["Status"] == "Stuck"]
    assert len(stuck) == 1 and stuck[0]["StuckIn"]["Type"] == "Floor", last["ThrowObjects"]
    assert -17.5 < stuck[0]["Y"] < -15, stuck  # in the ground line, not below it
else:
    assert thrown(last) == [], last["ThrowObjects"]
    if name == "Anvil":  # it lay on the floor a while before it went
        assert any(o["Status"] == "Active" and o["Y"] > -17.5 for b in dumps[5:] for o in b["ThrowObjects"])
PY
}
check "a spear short of the dummies sticks in the floor" lands_on_the_floor Spear 10 32 stuck
check "a stone short of the dummies vanishes on the floor" lands_on_the_floor Stone 10 20 gone
check "an anvil short of the dummies lands, rests and goes back to the pool" lands_on_the_floor Anvil 10 40 gone

# --- a heavy anvil knocks the frail dummy down and flies on into the next: double kill
heavy_double_kill() {
  {
    printf 'wait 30\n'
    throw_lines 21 76
    for k in $(seq 1 60); do printf 'wait 5\ndump %s\n' "$work/double_$k.json"; done
    printf 'quit\n'
  } >"$work/double.txt"
  run_sandbox double sandbox:Anvil "$work/double.txt" || return 1
  python3 - "$work" <<'PY'
import json, sys
w = sys.argv[1]
notices = set()
for k in range(1, 61):
    b = json.load(open(f"{w}/double_{k}.json"))["Battle"]
    notices |= {t for t in b["Tooltips"] if "DOUBLE KILL" in t}
e = {x["Position"]: x for x in b["Enemies"]}
assert e["Range1"]["IsDestroyed"] and e["Range1"]["Health"] == 0, e["Range1"]
assert e["Range2"]["Health"] < e["Range2"]["FullHealth"], e["Range2"]
# The landed anvil may roll on into the next dummy (its spin is random): the count is
# the number of distinct dummies it hurt, whatever that came to.
hurt = [x for x in b["Enemies"] if x["Health"] < x["FullHealth"]]
assert b["Fighters"][0]["HitsInARowCount"] == len(hurt) >= 2, (b["Fighters"], hurt)
assert b["Fighters"][0]["ThrowsCount"] == 1, b["Fighters"]
assert notices, "no double-kill notice"
PY
}
check "a heavy weapon that kills one dummy hits a second in the same flight" heavy_double_kill

# --- a weapon that leaves the play area (past x = 65 here: the floor keeps it above y = -40) is back in the pool the next frame
out_of_the_field_back_next_frame() {
  {
    printf 'wait 30\n'
    throw_lines 40 100
    for k in $(seq 1 400); do printf 'wait 1\ndump %s\n' "$work/fall_$k.json"; done
    printf 'quit\n'
  } >"$work/fall.txt"
  run_sandbox fall sandbox:Anvil "$work/fall.txt" || return 1
  python3 - "$work" <<'PY'
import json, sys
w = sys.argv[1]
def flying(k):
    b = json.load(open(f"{w}/fall_{k}.json"))["Battle"]
    return [o for o in b["ThrowObjects"] if o["Status"] == "Active"]
out = None
for k in range(1, 400):
    f = flying(k)
    assert len(f) <= 1, f
    if f and (f[0]["X"] > 65 or f[0]["Y"] < -40):
        out = k
        break
assert out, "the anvil never left the play area"
assert flying(out + 1) == [], flying(out + 1)
assert all(e["Health"] == e["FullHealth"] for e in json.load(open(f"{w}/fall_{out}.json"))["Battle"]["Enemies"])
PY
}
check "a weapon past the play area is back in the pool the next frame" out_of_the_field_back_next_frame

finish "e2e sandbox: "
