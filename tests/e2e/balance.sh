#!/usr/bin/env bash
# The balance tools through the driver: the script's wait-end and spend lines, and a
# small `anvilarc balance` run with its CSVs and its page.
# Usage: tests/e2e/balance.sh PATH/TO/anvilarc
set -u
source "$(dirname "$0")/lib.sh"

# wait-end stops the wait once the battle is decided, long before its frames run out.
wait_end() {
  local d="$work/wait-end"
  mkdir -p "$d"
  printf 'wait 40\nmode campaign 0\nwait-end 30000\ndump %s/end.json\n' "$d" >"$d/script.txt"
  "$game" --headless --data-dir "$d/data" --seed 5 --bot --script "$d/script.txt" >"$d/run.log" 2>&1 || return 1
  python3 - "$d/end.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
assert d["State"] == "CampaignBattleWin", d["State"]
assert 100 < d["Frame"]["frameCount"] < 30000, d["Frame"]
PY
}
check "wait-end ends the wait when the battle is decided" wait_end

# spend after a won level buys with what it paid; the same run without it keeps the gold.
spend() {
  local d="$work/spend"
  mkdir -p "$d"
  for with in yes no; do
    printf 'wait 40\nmode campaign 0\nwait-end 30000\nwait 60\n%s\ndump %s/%s.json\n' \
      "$([ $with = yes ] && echo spend || echo 'wait 1')" "$d" "$with" >"$d/$with.txt"
    "$game" --headless --data-dir "$d/$with" --seed 5 --bot --script "$d/$with.txt" >"$d/$with.log" 2>&1 || return 1
  done
  grep -q "spend: .* rank-ups, .* weapon and .* armour upgrades" "$d/yes.log" || return 1
  python3 - "$d/yes.json" "$d/no.json" <<'PY'
import json, sys
spent, kept = (json.load(open(p)) for p in sys.argv[1:])
def levels(d):
    return sum(w["Level"] for w in d["Inventory"]["Weapons"] if w["IsBought"])
def ranks(d):
    return [w["Rank"] for w in d["Inventory"]["Weapons"] if w["IsBought"]]
assert kept["Progress"]["Gold"] > spent["Progress"]["Gold"], (kept["Progress"], spent["Progress"])
assert levels(spent) > levels(kept) or ranks(spent) != ranks(kept), (spent["Inventory"], kept["Inventory"])
PY
}
check "spend puts a won level's pay into the weapons through the inventory's actions" spend

small_run() {
  local d="$work/report"
  "$game" balance --levels 0-1 --skills 1 --runs 2 --careers 1 --jobs 3 --only campaign,career,two-players \
    --out "$d" >"$work/balance.log" 2>&1 || { cat "$work/balance.log"; return 1; }
  grep -q "battles" "$work/balance.log" && grep -q "career 1 at skill 1 won 2 levels in a row" "$work/balance.log" ||
    { cat "$work/balance.log"; return 1; }
  python3 - "$d" <<'PY'
import csv, re, sys
d = sys.argv[1]
rows = list(csv.DictReader(open(f"{d}/battles.csv")))
campaign = {r["subject"]: r for r in rows if r["kind"] == "campaign"}
assert set(campaign) == {"0", "1"}, rows
for r in campaign.values():
    assert r["runs"] == "2" and r["failed"] == "0" and r["skill"] == "1", r
    assert float(r["win_rate"]) == 1.0 and 0 < float(r["mean_seconds"]) < 600 and float(r["mean_throws"]) > 0, r
two = [r for r in rows if r["kind"] == "two-players"]
assert len(two) >= 1 and all(int(r["decided"]) >= 1 for r in two), two
careers = list(csv.DictReader(open(f"{d}/careers.csv")))
assert [(c["level"], c["won"]) for c in careers if c["won"] == "1"] == [("0", "1"), ("1", "1")], careers
assert int(careers[-1]["player_level"]) >= 1 and int(careers[-1]["weapon_levels"]) >= 2, careers[-1]
page = open(f"{d}/report.html").read()
assert page.count("<svg") >= 6, "the campaign's and the career's plots"
assert "<script" not in page and "<link" not in page and "src=" not in page, "nothing to fetch"
assert set(re.findall(r"https?://[^\"' ]+", page)) == {"http://www.w3.org/2000/svg"}
PY
}
check "a small balance run writes both CSVs and a page that needs nothing outside" small_run

bad_options() {
  "$game" balance --skills 2 >"$work/bad.log" 2>&1
  [ $? -eq 2 ] && grep -q -- "--skills takes numbers from 0 to 1" "$work/bad.log" && grep -q "anvilarc balance" "$work/bad.log"
}
check "a bad balance option is refused with its usage" bad_options

finish "balance: "
