# What every end-to-end script shares; sourced with the game binary as $1.
# Gives: $game, a scratch folder $work removed at exit, check NAME COMMAND... (counts
# and prints the result, with the tail of the command's output on failure; the tail's
# length is $CHECK_TAIL lines) and finish LABEL (prints the counts; fails when any
# check did).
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

finish() {  # finish LABEL
  echo "$1$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
