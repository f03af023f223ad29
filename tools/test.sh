#!/usr/bin/env bash
# Sets up what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs
# every test (the window tests under Xvfb), then runs each fuzz target for a minute.
# SLOTRACE_FUZZ_SECONDS sets the fuzzing time (0 skips it).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SLOTRACE_TEST_BUILD:-"$here/build-test"}
BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$here/tools/setup.sh" "$build" -DSLOTRACE_SANITIZE=ON

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}

(cd "$build" && xvfb-run -a -s "-screen 0 1280x800x24" ctest --output-on-failure -j"$(nproc)" "$@")

fuzz_seconds=${SLOTRACE_FUZZ_SECONDS:-60}
if [ "$fuzz_seconds" -gt 0 ]; then
  "$here/tools/fuzz.sh" "$fuzz_seconds"
fi
