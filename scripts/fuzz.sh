#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each one: the rich-text
# markup, the translation loader, the JSON field reader, the cloud slot's bytes and
# record, and the driver's script parser, under ASan + UBSan.
#
#   scripts/fuzz.sh [SECONDS_EACH] [BUILD_DIR]      (defaults: 5, build-fuzz)
#   FUZZ_JOBS=N scripts/fuzz.sh 600                 a long run by hand, N workers each
#
# Seeds come from the shipped translations and configs and fuzz/*/seeds; each target's corpus
# grows in BUILD_DIR/corpus/<target> across runs. A crash leaves its input as
# BUILD_DIR/crash-* and fails the run: make it a test. The last line of each target
# says how many inputs it ran.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-5}"
dir="${2:-$root/build-fuzz}"
workers="${FUZZ_JOBS:-1}"

cmake -S "$root/fuzz" -B "$dir" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}" >/dev/null

# Seeds: every text of a few scripts' translations, the translation files, the configs, the scripts.
mkdir -p "$dir/corpus/fuzz_rich_text" "$dir/corpus/fuzz_translation" "$dir/corpus/fuzz_field_reader" \
  "$dir/corpus/fuzz_cloud_record" "$dir/corpus/fuzz_script"
python3 - "$root/assets/Translations" "$dir/corpus/fuzz_rich_text" <<'PY'
import hashlib, json, pathlib, sys
source, target = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
for code in ("en", "ja", "th", "ru", "zh"):
    for item in json.loads((source / f"{code}.json").read_text())["items"]:
        text = item["value"].encode()
        (target / hashlib.sha1(text).hexdigest()).write_bytes(text)
PY
cp "$root"/assets/Translations/*.json "$dir/corpus/fuzz_translation/"
cp "$root"/assets/config/*.json "$root"/fuzz/assets/seeds/*.json "$dir/corpus/fuzz_field_reader/"
cp "$root"/fuzz/progress/seeds/* "$dir/corpus/fuzz_cloud_record/"
cp "$root"/fuzz/driver/seeds/*.txt "$dir/corpus/fuzz_script/"

status=0
run() {  # run TARGET DICT
  local target="$1" dict="$2" log="$dir/$1.log"
  echo "== $target: ${seconds}s x $workers"
  local flags=(-dict="$dict" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
               -artifact_prefix="$dir/")
  [ "$workers" -gt 1 ] && flags+=(-jobs="$workers" -workers="$workers")
  # Parallel jobs write fuzz-<n>.log into the current folder: the build folder's.
  if (cd "$dir" && rm -f fuzz-*.log && "./$target" "corpus/$target" "${flags[@]}" >"$log" 2>&1); then
    local runs
    runs=$(shopt -s nullglob; grep -ho 'stat::number_of_executed_units: *[0-9]*' "$log" "$dir"/fuzz-*.log |
      awk '{ total += $NF } END { print total + 0 }')
    echo "$target: $runs inputs, no crash"
  else
    echo "$target: FAILED (see $log and $dir/crash-*)"; tail -30 "$log"; status=1
  fi
}
run fuzz_rich_text "$root/fuzz/text/markup.dict"
run fuzz_translation "$root/fuzz/services/json.dict"
run fuzz_field_reader "$root/fuzz/assets/json.dict"
run fuzz_cloud_record "$root/fuzz/progress/cloud_record.dict"
run fuzz_script "$root/fuzz/driver/script.dict"
exit $status
