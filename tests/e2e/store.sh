#!/usr/bin/env bash
# End-to-end checks of the donate shop through the headless driver and the desktop
# store (--store): a jewel pack bought adds its jewels once, also when the game is
# killed (SIGKILL) right after the store's success; cancel, failure and pending grant
# nothing, each with its message; the pages, the prices and the dialog's texts fit in
# every language.
# Usage: tests/e2e/store.sh PATH/TO/anvilarc
set -u
source "$(dirname "$0")/lib.sh"

mini1=Canvas/DonateShop/SafeArea/Main/Minis/Mini1/Buy
jewels_of() {  # jewels_of DATA: the jewels the store holds
  "$game" prefs dump --data-dir "$1" | python3 -c '
import json, sys
e = [x for x in json.load(sys.stdin) if x["key"] == "jewels_"]
print(e[0]["value"] if e else 0)'
}
stored() {  # stored DATA KEY: a plain int entry, or "none"
  "$game" prefs dump --data-dir "$1" | python3 -c '
import json, sys
e = [x for x in json.load(sys.stdin) if x["key"] == sys.argv[1] and x["variant"] == "plain"]
print(e[0]["value"] if e else "none")' "$2"
}
pack_jewels() {
  python3 -c 'import json; print([i["JewelsCount"] for i in json.load(open("assets/config/ShopConfig.json"))["DonateItemsMini"] if i["Key"] == "zelvansmoney1"][0])'
}
english() {  # english ID
  python3 -c 'import json, sys; print({i["key"]: i["value"] for i in json.load(open("assets/Translations/en.json"))["items"]}[sys.argv[1]])' "$1"
}

# buy NAME STORE ANSWER: opens the shop, taps the first pack, answers the dialog
# (Buy or Cancel) and dumps the state at each step.
buy() {
  local name="$1" store="$2" answer="$3" lang="${4:-en}" size="${5:-1560x720}"
  local d="$work/$name"
  mkdir -p "$d"
  cat >"$d/script.txt" <<SCRIPT
wait 60
state DonateShop
wait 40
dump $d/shop.json
screenshot $d/shop.png
tap-ui $mini1
wait 5
dump $d/dialog.json
screenshot $d/dialog.png
tap-ui Canvas/StoreDialog/Window/$answer
wait 10
dump $d/after.json
quit
SCRIPT
  "$game" --headless --data-dir "$d/data" --store "$store" --lang "$lang" --size "$size" --seed 1 \
    --script "$d/script.txt" >"$d/log.txt" 2>&1
}

shop_opens() {  # the main page with the store's prices, then the dialog with the price
  python3 - "$work/$1" <<'PY'
import json, sys
d = sys.argv[1]
shop = json.load(open(f"{d}/shop.json"))
assert shop["State"] == "DonateShop", shop["State"]
view = next(v for v in shop["Screens"]["Views"] if v["View"] == "DonateShopView")
assert view["Facts"]["Page"] == "Main", view["Facts"]
assert view["Facts"]["Prices"]["zelvansmoney1"] == "$0.99", view["Facts"]
assert view["Facts"]["Prices"]["zelvansset6"] == "$99.99", view["Facts"]
dialog = json.load(open(f"{d}/dialog.json"))
dv = next(v for v in dialog["Screens"]["Views"] if v["View"] == "StoreDialogWindow")
assert dv["Facts"] == {"Product": "zelvansmoney1", "Price": "$0.99"}, dv
PY
}

ended_with() {  # ended_with NAME JEWEL_GAIN MESSAGE_ID BOUGHT
  local d="$work/$1" before after message
  after=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["Progress"]["Jewels"])' "$d/after.json")
  before=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["Progress"]["Jewels"])' "$d/shop.json")
  [ $((after - before)) -eq "$2" ] || { echo "jewels rose by $((after - before)), expected $2"; return 1; }
  message=$(python3 -c '
import json, sys
v = [v for v in json.load(open(sys.argv[1]))["Screens"]["Views"] if v["View"] == "InfoDialogueWindow"]
print(v[0]["Facts"]["Info"] if v else "")' "$d/after.json")
  case "$message" in *"$(english "$3")") ;; *) echo "message '$message', expected text $3"; return 1 ;; esac
  [ "$(stored "$d/data" Boughtzelvansmoney1)" = "$4" ] || { echo "Bought counter $(stored "$d/data" Boughtzelvansmoney1), expected $4"; return 1; }
  [ "$(jewels_of "$d/data")" -eq "$after" ] || { echo "the saved jewels differ from the game's"; return 1; }
}

pack=$(pack_jewels)
buy ok ok Buy
check "the shop opens on its main page with the store's prices; the dialog shows the price" shop_opens ok
check "ok: the pack's jewels once, the thank-you message, the counter at 1" ended_with ok "$pack" 1214 1
buy cancel cancel Buy
check "cancel: nothing, the cancelled message" ended_with cancel 0 1215 none
buy fail fail Buy
check "fail: nothing, the failure message" ended_with fail 0 1216 none
buy pending pending Buy
check "pending: nothing yet, the waiting message" ended_with pending 0 1217 none
buy dialog-cancel ok Cancel
check "the dialog's own Cancel: nothing, the cancelled message" ended_with dialog-cancel 0 1215 none

failure_events() {
  python3 - "$work" <<'PY'
import json, sys
w = sys.argv[1]
def events(name):
    return [json.loads(l) for l in open(f"{w}/{name}/data/analytics.jsonl") if l.strip()]
def named(name, event):
    return [e["parameters"] for e in events(name) if e["name"] == event]
assert named("ok", "donate_shop_item_buyed") == [{"name": "zelvansmoney1"}], named("ok", "donate_shop_item_buyed")
af = named("ok", "af_purchase")
assert af == [{"af_currency": "USD", "af_revenue": "0.99", "af_quantity": "1",
               "af_content_type": "zelvansmoney1", "af_content_id": "zelvansmoney1"}], af
assert named("cancel", "donate_shop_item_buy_failure") == [{"name": "zelvansmoney1", "failureReason": "UserCancelled"}]
assert named("fail", "donate_shop_item_buy_failure") == [{"name": "zelvansmoney1", "failureReason": "PaymentDeclined"}]
assert named("pending", "donate_shop_item_buy_failure") == []
for n in ("cancel", "fail", "pending"):
    assert named(n, "donate_shop_item_buyed") == [] and named(n, "af_purchase") == [], n
PY
}
check "the three purchase events with their keys" failure_events

# Killed with SIGKILL once the store's success is recorded (or already granted): the
# next start has the pack's jewels exactly once.
killed_after_success() {
  local d="$work/kill"
  mkdir -p "$d"
  printf 'wait 60\nstate DonateShop\nwait 40\ntap-ui %s\nwait 5\ntap-ui Canvas/StoreDialog/Window/Buy\nwait 1000000\n' "$mini1" >"$d/script.txt"
  "$game" --headless --data-dir "$d/data" --seed 1 --script "$d/script.txt" >"$d/log.txt" 2>&1 &
  local pid=$! i
  # The store's success is in the store once the record or the grant's counter is.
  for i in $(seq 1 300); do
    if grep -q "Purchase\|Bought" <("$game" prefs dump --data-dir "$d/data" 2>/dev/null); then break; fi
    sleep 0.05
  done
  kill -KILL "$pid"; wait "$pid" 2>/dev/null
  local before; before=$(jewels_of "$d/data")
  printf 'wait 120\ndump %s/next.json\nquit\n' "$d" >"$d/next.txt"
  "$game" --headless --data-dir "$d/data" --seed 1 --script "$d/next.txt" >>"$d/log.txt" 2>&1 || return 1
  local got; got=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["Progress"]["Jewels"])' "$d/next.json")
  local start; start=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["Progress"]["Jewels"])' "$work/ok/shop.json")
  [ "$got" -eq $((start + pack)) ] || { echo "jewels $got after the restart (stored $before at the kill), expected $((start + pack))"; return 1; }
  [ "$(stored "$d/data" PendingPurchasezelvansmoney1)" = none ] || { echo "a record is left"; return 1; }
  [ "$(stored "$d/data" Boughtzelvansmoney1)" = 1 ] || { echo "counter $(stored "$d/data" Boughtzelvansmoney1)"; return 1; }
}
check "killed right after the store's success: the next start has the jewels once" killed_after_success

# A record left by a game killed between the store's success and the grant.
record_left() {
  local d="$work/record"
  mkdir -p "$d"
  "$game" prefs set --data-dir "$d/data" PendingPurchasezelvansmoney1 int 1 || return 1
  printf 'wait 120\ndump %s/first.json\nquit\n' "$d" >"$d/first.txt"
  printf 'wait 120\ndump %s/second.json\nquit\n' "$d" >"$d/second.txt"
  "$game" --headless --data-dir "$d/data" --seed 1 --script "$d/first.txt" >"$d/log.txt" 2>&1 || return 1
  "$game" --headless --data-dir "$d/data" --seed 1 --script "$d/second.txt" >>"$d/log.txt" 2>&1 || return 1
  python3 - "$d" "$pack" "$work/ok/shop.json" <<'PY'
import json, sys
d, pack, fresh = sys.argv[1], int(sys.argv[2]), sys.argv[3]
start = json.load(open(fresh))["Progress"]["Jewels"]
first = json.load(open(f"{d}/first.json"))["Progress"]["Jewels"]
second = json.load(open(f"{d}/second.json"))["Progress"]["Jewels"]
assert (first, second) == (start + pack, start + pack), (start, first, second)
PY
  [ "$(stored "$d/data" PendingPurchasezelvansmoney1)" = none ]
}
check "a purchase recorded and not granted is granted at the next start, once" record_left

# The full page, and the main page again when the shop opens anew; by keys and pad too.
pages() {
  local d="$work/pages"
  mkdir -p "$d"
  cat >"$d/script.txt" <<SCRIPT
wait 60
state DonateShop
wait 40
tap-ui Canvas/DonateShop/SafeArea/Main/Minis/Full
wait 5
dump $d/full.json
screenshot $d/full.png
key escape
wait 40
state DonateShop
wait 40
dump $d/again.json
SCRIPT
  "$game" --headless --data-dir "$d/data" --seed 1 --script "$d/script.txt" >"$d/log.txt" 2>&1 || return 1
  python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
page = lambda f: next(v for v in json.load(open(f"{d}/{f}.json"))["Screens"]["Views"] if v["View"] == "DonateShopView")["Facts"]["Page"]
assert page("full") == "Full"
assert page("again") == "Main", "the shop opens on its main page"
PY
}
check "the full page, and the main page when the shop opens again" pages

# Every language at two phone sizes: the shop's and the dialog's texts fit.
fits() {  # fits DIR LANG SIZE
  local name="fit-$2-$3"
  buy "$name" ok Buy "$2" "$3" || return 1
  python3 - "$work/$name" <<'PY' || return 1
import json, sys
for f in ("shop", "dialog", "after"):
    d = json.load(open(f"{sys.argv[1]}/{f}.json"))
    unfit = [u for u in d["Screens"]["UnfitTexts"] if any(k in u["Path"] for k in ("DonateShop", "StoreDialog", "InfoDialogue"))]
    assert not unfit, (f, unfit)
PY
  echo ok >"$work/$name.fit"
}
in_every_language fits "$work"
check "every language at two sizes: the shop, the dialog and the messages fit" every_language_marked fit

finish "store: "
