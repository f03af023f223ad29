#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer through
# the whole library) and runs each one for a while, all at once, each from its seed corpus.
#   tools/fuzz.sh [seconds]        (default 60)
# Packages come from tools/setup.sh. The seeds in fuzz/corpus/ are copied, never written to; any
# crash, hang or sanitizer report fails the run and leaves the input in build-fuzz/findings/
# (each input runs alone in a game of its own, so a finding replays by itself:
# build-fuzz/fuzz_<target> <file>). The targets' scratch folders lie in one folder of this run
# (in memory where the machine has /dev/shm), removed at the end whatever happened.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${SLOTRACE_FUZZ_BUILD:-"$here/build-fuzz"}

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSLOTRACE_FUZZ=ON >/dev/null
targets=()
for src in "$here"/fuzz/*.cpp; do targets+=("fuzz_$(basename "$src" .cpp)"); done
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}

scratch_base=/dev/shm
[ -d "$scratch_base" ] && [ -w "$scratch_base" ] || scratch_base=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$scratch_base/slotrace-fuzz-run-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

work="$build/runs"
findings="$build/findings"
rm -rf "$work"
mkdir -p "$work" "$findings"
pids=()
for t in "${targets[@]}"; do
  name=${t#fuzz_}
  mkdir -p "$work/$name/corpus"
  [ -d "$here/fuzz/corpus/$name" ] && cp -r "$here/fuzz/corpus/$name/." "$work/$name/corpus/"
  ( cd "$work/$name" && export SLOTRACE_FUZZ_SCRATCH="$scratch/$name" &&
    "$build/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/$name-" corpus >log.txt 2>&1 ) &
  pids+=("$!")
done

failed=0
for i in "${!targets[@]}"; do
  name=${targets[$i]#fuzz_}
  if wait "${pids[$i]}"; then
    echo "fuzz $name: $(grep -E 'stat::number_of_executed_units' "$work/$name/log.txt" | awk '{print $2}') runs, clean"
  else
    echo "fuzz $name: FAILED"
    tail -n 60 "$work/$name/log.txt"
    failed=1
  fi
done
exit $failed
