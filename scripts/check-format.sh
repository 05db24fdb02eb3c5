#!/usr/bin/env bash
# Fails on C++ that clang-format would change and on QML that qmllint warns about.
#   scripts/check-format.sh --fix   rewrites the C++ and QML files in place instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
fix=0
[ "${1:-}" = "--fix" ] && fix=1
mapfile -t cpp < <(git ls-files '*.cpp' '*.h')
mapfile -t qml < <(git ls-files '*.qml')
qtbin=/usr/lib/qt6/bin
status=0
if [ ${#cpp[@]} -gt 0 ]; then
  if [ $fix -eq 1 ]; then
    clang-format -i "${cpp[@]}"
  elif ! clang-format --dry-run -Werror "${cpp[@]}" 2>/tmp/format.$$; then
    head -n 40 /tmp/format.$$ >&2
    echo "C++ formatting differs: run scripts/check-format.sh --fix" >&2
    status=1
  fi
  rm -f /tmp/format.$$
fi
if [ ${#qml[@]} -gt 0 ]; then
  if [ $fix -eq 1 ]; then
    "$qtbin/qmlformat" -i "${qml[@]}"
  else
    for file in "${qml[@]}"; do
      if ! diff -q <("$qtbin/qmlformat" "$file") "$file" >/dev/null; then
        echo "QML formatting differs: $file (run scripts/check-format.sh --fix)" >&2
        status=1
      fi
    done
    if ! "$qtbin/qmllint" -I assets/ui "${qml[@]}" >/tmp/qmllint.$$ 2>&1; then
      head -n 60 /tmp/qmllint.$$ >&2
      echo "qmllint found problems" >&2
      status=1
    fi
    rm -f /tmp/qmllint.$$
  fi
fi
exit $status
