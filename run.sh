#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window. Arguments go to the game (--home DIR, ...).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
bash scripts/install-packages.sh
cmake --preset default >/dev/null
cmake --build build --target shellbay
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here: start it from a desktop session, or under xvfb-run ./run.sh." >&2
  exit 1
fi
exec build/bin/shellbay "$@"
