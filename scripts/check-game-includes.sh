#!/usr/bin/env bash
# Fails when a source of the game reaches Qt, RapidJSON or SQLite, directly or through the headers it includes.
# The game folders are plain C++ over the engine's headers; only src/engine, src/local_services and src/app see these.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
game=(core board ui town online events collections activities config_tables)
forbidden='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|qt|rapidjson/|sqlite3)'
declare -A seen=()
queue=()
for folder in "${game[@]}"; do
  [ -d "src/$folder" ] || continue
  while IFS= read -r file; do queue+=("$file"); done < <(find "src/$folder" -name '*.h' -o -name '*.cpp')
done
status=0
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[-1]}
  unset 'queue[-1]'
  [ -n "${seen[$file]:-}" ] && continue
  seen[$file]=1
  if grep -qE "$forbidden" "$file"; then
    echo "$file: $(grep -nE "$forbidden" "$file" | head -n 1)" >&2
    status=1
  fi
  # Follow the project's own headers, which are named from src/.
  while IFS= read -r header; do
    [ -f "src/$header" ] && queue+=("src/$header")
  done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' "$file")
done
if [ $status -ne 0 ]; then
  echo "game code must not reach Qt, RapidJSON or SQLite: only the engine's plain headers" >&2
else
  echo "checked ${#seen[@]} files: no game source reaches Qt, RapidJSON or SQLite"
fi
exit $status
