# What every end-to-end script shares; sourced with the game binary as $1.
# Gives: $game, a scratch folder $work removed at exit, check NAME COMMAND... (counts
# and prints the result, with the tail of the command's output on failure; the tail's
# length is $CHECK_TAIL lines), in_every_language FUNC ROOT (below), tutorial_done DIR
# and finish LABEL (prints the counts; fails when any check did).
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

check() {  # check NAME COMMAND...
  local name="$1"; shift
  if "$@" >"$work/out.txt" 2>&1; then
    passed=$((passed + 1)); echo "ok   $name"
  else
    failed=$((failed + 1)); echo "FAIL $name"; sed 's/^/     | /' "$work/out.txt" | tail -"${CHECK_TAIL:-20}"
  fi
}

# in_every_language FUNC ROOT: runs FUNC DIR LANG SIZE for each of the 15 languages
# on a narrow and a wide phone (1334x750, 2400x1080), each run in ROOT/LANG-SIZE, the
# languages of one size at the same time.
in_every_language() {
  local func="$1" root="$2" langs="ru en es de zh ja ko fr it pt hi id tr th nl"
  for size in 1334x750 2400x1080; do
    for lang in $langs; do "$func" "$root/$lang-$size" "$lang" "$size" & done
    wait
  done
}

# tutorial_done DIR: the data folder of a player who has been through the tutorial, so
# that the game starts in the main menu (a fresh install starts in the tutorial).
tutorial_done() {
  "$game" prefs set --data-dir "$1" --protected throw_tutorial int 1 >/dev/null
}

# every_language_marked PREFIX: each of the 15 languages at both sizes of
# in_every_language left its mark, $work/PREFIX-LANG-SIZE.fit (its run passed).
every_language_marked() {
  local missing=0 size lang
  for size in 1334x750 2400x1080; do
    for lang in ru en es de zh ja ko fr it pt hi id tr th nl; do
      [ -f "$work/$1-$lang-$size.fit" ] || { echo "$lang $size: texts do not fit (or the run failed)"; missing=1; }
    done
  done
  [ "$missing" -eq 0 ]
}

finish() {  # finish LABEL
  echo "$1$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
