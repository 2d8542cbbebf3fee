#!/usr/bin/env bash
# End-to-end checks of analytics events that other scripts do not read back from
# analytics.jsonl: the visit count sent at every start.
# Usage: tests/e2e/analytics.sh PATH/TO/anvilarc
set -u
source "$(dirname "$0")/lib.sh"

entries_count_today() {
  local d="$work/visits"
  printf 'wait 5\nquit\n' >"$work/quit.txt"
  # Two starts on one day, then one the next day.
  for clock in 2026-05-01T09:00:00Z 2026-05-01T18:00:00Z 2026-05-02T09:00:00Z; do
    "$game" --headless --data-dir "$d" --clock "$clock" --script "$work/quit.txt" || return 1
  done
  python3 - "$d/analytics.jsonl" <<'PY'
import json, sys
visits = [json.loads(l)["parameters"] for l in open(sys.argv[1]) if l.strip() and json.loads(l)["name"] == "entries_count_today"]
assert len(visits) == 3, visits
for v in visits:
    assert list(v) == ["entriesCountToday", "entriesCountAll", "gold", "jewels", "honor"], v
    assert all(isinstance(x, int) for x in v.values()), v
# A fresh installation's missing counts default to one visit today (and in all),
# and the start itself adds one.
assert [v["entriesCountToday"] for v in visits] == [2, 3, 1], visits
assert [v["entriesCountAll"] for v in visits] == [2, 3, 4], visits
PY
}
check "every start reports the day's and all visits with the currencies" entries_count_today

finish "e2e analytics: "
