#!/usr/bin/env bash
# Fails when a part of the game reaches a part that must stay out of it, directly or through the headers it includes:
# the core's rules (rewards, goods, currencies, saves, renewals) reach nothing of the interface, which hears them
# through core/views; the board reaches nothing of the town.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# Each rule: the folders it holds for, then the folder they must not reach.
rules=(
  "src/core/rewards src/core/goods src/core/currency src/core/save src/core/resets:src/ui/"
  "src/board:src/town/"
)
status=0
for rule in "${rules[@]}"; do
  read -r -a folders <<<"${rule%%:*}"
  banned=${rule##*:}
  declare -A seen=()
  queue=()
  for folder in "${folders[@]}"; do
    [ -d "$folder" ] || continue
    while IFS= read -r file; do queue+=("$file:$file"); done < <(find "$folder" -name '*.h' -o -name '*.cpp')
  done
  while [ ${#queue[@]} -gt 0 ]; do
    item=${queue[-1]}
    unset 'queue[-1]'
    file=${item%%:*}
    from=${item#*:}
    [ -n "${seen[$file]:-}" ] && continue
    seen[$file]=1
    if [[ $file == "$banned"* ]]; then
      echo "$from reaches $file" >&2
      status=1
      continue
    fi
    while IFS= read -r header; do
      [ -f "src/$header" ] && queue+=("src/$header:$from")
    done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' "$file")
  done
  unset seen
done
if [ $status -ne 0 ]; then
  echo "a part of the game reaches one that must stay out of it" >&2
else
  echo "the core's rules reach nothing of the interface, the board nothing of the town"
fi
exit $status
