#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests without a display.
#   ./test.sh             the normal build, in build/
#   ./test.sh --sanitize  under AddressSanitizer and UBSan, in build-sanitize/
# Extra arguments after these go to ctest (-R board, for example).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
preset=default
folder=build
if [ "${1:-}" = "--sanitize" ]; then
  preset=sanitize
  folder=build-sanitize
  shift
fi
bash scripts/install-packages.sh
extra=()
[ -n "${CI:-}" ] && extra+=(-DSHELLBAY_WERROR=ON)
cmake --preset "$preset" "${extra[@]}" >/dev/null
cmake --build "$folder" -j "${SHELLBAY_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$folder" --output-on-failure -j "${SHELLBAY_JOBS:-$(nproc)}" "$@"
