#!/usr/bin/env bash
# End-to-end checks of the rewarded videos through the headless driver and the
# desktop ad network (--ads): the energy shop's video offer pays 10 energy on fill and
# nothing on skip, fail and no fill (greyed there; asked as its button would), each
# with its message window; the advert's close button is
# reached by a tap, by Escape and by a pad's B; the screen shows the advert and the
# message texts fit in every language.
# Usage: tests/e2e/ads.sh PATH/TO/anvilarc
set -u
source "$(dirname "$0")/lib.sh"

# video_run NAME ADS CLOSE [LANG SIZE]: a player past the tutorial, past the title card,
# opens the energy shop from the main menu and presses its video offer (with no video
# ready the offer is greyed, so the script asks as the button would), plays the advert
# and closes it with CLOSE (a script line, or "none"), dumping the state before and
# after.
video_run() {
  local name="$1" ads="$2" close="$3" lang="${4:-en}" size="${5:-1560x720}"
  local dir="$work/$name" ask="tap-ui Canvas/EnergyShopView/Window/VideoOffer/Video"
  [ "$ads" = nofill ] && ask="video rw_energy"
  mkdir -p "$dir"
  tutorial_done "$dir/data" || return 1
  cat >"$dir/script.txt" <<SCRIPT
wait 20
tap-ui Canvas/StartPanelWindow/Enter
wait 45
tap-ui Canvas/MainMenuUI/SafeArea/EnergyShop
wait 20
dump $dir/before.json
$ask
wait 30
dump $dir/playing.json
screenshot $dir/playing.png
wait-s 5
$( [ "$close" = none ] || echo "$close" )
wait 10
dump $dir/after.json
screenshot $dir/after.png
quit
SCRIPT
  "$game" --headless --data-dir "$dir/data" --ads "$ads" --lang "$lang" --size "$size" --seed 1 \
    --script "$dir/script.txt" >"$dir/log.txt" 2>&1
}

# offer_is NAME LIVE: the energy shop's video offer is pressable, or greyed.
offer_is() {
  python3 - "$work/$1/before.json" "$2" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
shop = next(v for v in d["Screens"]["Views"] if v["View"] == "EnergyShopView")
live = "Canvas/EnergyShopView/Window/VideoOffer/Video" in shop["Buttons"]
assert live == (sys.argv[2] == "yes"), shop
PY
}

# outcome_is NAME ENERGY_GAIN MESSAGE_ID: the energy rose by the gain, the message
# window shows the text of that id, and the advert is gone.
outcome_is() {
  local dir="$work/$1"
  python3 - "$dir" "$2" "$3" <<'PY'
import json, sys
d, gain, mid = sys.argv[1], int(sys.argv[2]), sys.argv[3]
before = json.load(open(f"{d}/before.json"))
after = json.load(open(f"{d}/after.json"))
texts = {i["key"]: i["value"] for i in json.load(open("assets/Translations/en.json"))["items"]}
got = after["Energy"]["Energy"] - before["Energy"]["Energy"]
assert got == gain, f"energy rose by {got}, expected {gain}"
views = {v["View"]: v for v in after["Screens"]["Views"]}
assert "AdvertScreen" not in views, "the advert is still up"
info = views.get("InfoDialogueWindow", {}).get("Facts", {}).get("Info")
# The window's text is the word as LM gives it: the language's font tag, then the text.
assert info is not None and info.endswith(texts[mid]), f"message {info!r}, expected {texts[mid]!r}"
assert after["Services"]["Ads"]["VideoRunning"] is False
PY
}

# playing_shows NAME CAN_CLOSE: half a second in, the advert is up with its countdown.
playing_shows() {
  python3 - "$work/$1/playing.json" "$2" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
ads = d["Services"]["Ads"]
assert ads["Showing"]["Kind"] == "RewardedVideo", ads
assert ads["Showing"]["SecondsLeft"] > 4, ads
assert ads["Showing"]["CanClose"] == (sys.argv[2] == "yes"), ads
views = [v["View"] for v in d["Screens"]["Views"]]
assert "AdvertScreen" in views, views
PY
}

rewards_watched() {  # rewards_watched NAME COUNT
  local n
  n=$(grep -c '"RewardWatched"' "$work/$1/data/analytics.jsonl" || true)
  [ "$n" -eq "$2" ] || { echo "RewardWatched sent $n times, expected $2"; return 1; }
  [ "$2" -eq 0 ] || grep '"RewardWatched"' "$work/$1/data/analytics.jsonl" | grep -q '"type":"rw_energy"'
}

video_run fill fill "tap-ui Canvas/AdvertScreen/Close"
check "fill: the energy shop's video offer is live" offer_is fill yes
check "fill: the advert plays its countdown, not closable" playing_shows fill no
check "fill: +10 energy and the thank-you message" outcome_is fill 10 1204
check "fill: RewardWatched with its type" rewards_watched fill 1

video_run skip skip "tap-ui Canvas/AdvertScreen/Close"
check "skip: the close button is there at once" playing_shows skip yes
check "skip: no energy and the skipped message" outcome_is skip 0 1205
check "skip: no RewardWatched" rewards_watched skip 0

video_run fail fail none
check "fail: no energy and the failure message" outcome_is fail 0 1206
check "fail: no RewardWatched" rewards_watched fail 0

video_run nofill nofill none
check "no fill: the energy shop's video offer is greyed" offer_is nofill no
check "no fill: no energy and the no-video message" outcome_is nofill 0 1207
check "no fill: no RewardWatched" rewards_watched nofill 0

video_run escape fill "key escape"
check "fill closed by Escape: +10 energy" outcome_is escape 10 1204
video_run pad fill "pad b"
check "fill closed by a pad's B: +10 energy" outcome_is pad 10 1204

# The gold shop's video tile is live while a video is ready, greyed while none is.
video_tile() {  # video_tile ADS LIVE
  local dir="$work/tile-$1"
  mkdir -p "$dir"
  tutorial_done "$dir/data" || return 1
  printf 'wait 60\nstate GoldShop\nwait 40\ndump %s/shop.json\nquit\n' "$dir" >"$dir/script.txt"
  "$game" --headless --data-dir "$dir/data" --ads "$1" --seed 1 --script "$dir/script.txt" >"$dir/log.txt" 2>&1 || return 1
  python3 - "$dir/shop.json" "$2" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
shop = next(v for v in d["Screens"]["Views"] if v["View"] == "GoldShopView")
live = "Canvas/GoldShop/SafeArea/Offers/Minis/Video/Buy" in shop["Buttons"]
assert live == (sys.argv[2] == "yes"), shop["Buttons"]
PY
}
check "the gold shop's video tile is live with a video ready" video_tile fill yes
check "and greyed with none" video_tile nofill no

# Every language at two phone sizes: the advert's and the messages' texts fit.
fits() {  # fits DIR LANG SIZE
  local name="fit-$2-$3"
  video_run "$name" fill "tap-ui Canvas/AdvertScreen/Close" "$2" "$3" || return 1
  python3 - "$work/$name" <<'PY' || return 1
import json, sys
for f in ("playing", "after"):
    d = json.load(open(f"{sys.argv[1]}/{f}.json"))
    unfit = [u for u in d["Screens"]["UnfitTexts"] if "Advert" in json.dumps(u) or "InfoDialogue" in json.dumps(u)]
    assert not unfit, (f, unfit)
PY
  echo ok >"$work/$name.fit"
}
in_every_language fits "$work"
check "every language at two sizes: the advert and its messages fit" every_language_marked fit

finish "ads: "
