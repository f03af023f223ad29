#!/usr/bin/env bash
# Sets up what is missing, builds the game and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SLOTRACE_BUILD:-"$here/build"}
"$here/tools/setup.sh" "$build" -DSLOTRACE_TESTS=OFF -DSLOTRACE_BENCH=OFF
exec "$build/slotrace" "$@"
