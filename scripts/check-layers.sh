#!/usr/bin/env bash
# Fails when a part of the game reaches a part that must stay out of it, directly or through the headers it includes:
# the core's rules (rewards, goods, currencies, saves, renewals) reach nothing of the interface, which hears them
# through core/views; the board reaches nothing of the town. It also fails when a feature that plugs in through the
# seams is named outside its own folders: the shared game then knows it, and a seam is missing.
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
fi

# Each rule: the names of a feature (an extended pattern, case aside), then the places below src/ and assets/ui/ that
# may hold them: its folders, its layouts and its typed tables. The weekly and short activities reach each other
# through src/activities/, their shared folder. A feature's steps of the save migration come with its registration,
# so that even the stored keys of old saves stay in its folder. The floor event and the hamburger exchange are matched
# by their own names, not by a rounding down or by the board's hamburger piece.
features=(
  'saltfish|salt_fish|slatfish:src/events/key_treasure/ assets/ui/events/key_treasure/ src/config_tables/'
  'maindecor|main_decor|month_?event|\["Event"\]|Ensure\("Event"\):src/town/decoration_events/ assets/ui/town/decoration_events/'
  'one_?day_?task:src/activities/ assets/ui/activities/one_day_task/'
  'gewl:src/events/dig/ assets/ui/events/dig/ src/config_tables/'
  'puggsy:src/events/race/ assets/ui/events/race/ src/config_tables/'
  'bake_|bake(controller|activity|page|widget|feature|drops):src/events/bake/ assets/ui/events/bake/ src/config_tables/'
  'volcano|water_?challenge:src/activities/ assets/ui/activities/water_challenge/'
  'butter_?fly:src/events/points_ladder/ assets/ui/events/points_ladder/ src/config_tables/'
  'lottery:src/activities/ assets/ui/activities/ src/local_services/'
  'card_?season:src/collections/ assets/ui/collections/ src/config_tables/'
  'monopoly:src/activities/ assets/ui/activities/monopoly/'
  'bingo:src/activities/ assets/ui/activities/ src/local_services/'
  'treasure_?hunt:src/activities/ assets/ui/activities/'
  'house_?boat:src/activities/ assets/ui/activities/houseboat/'
  'floor_?(week|page|widget|reward|feature|guide|entry|btn|active|point|line|currency|pack|cook|red)|activities/floor|"Floor":src/activities/ assets/ui/activities/'
  'hamburg(er)?_?(week|window|widget|feature|guide|entry|btn|active|tip|rules|confirm|detail|page|cook|red)|activities/hamburger:src/activities/ assets/ui/activities/'
)
named=0
for rule in "${features[@]}"; do
  pattern=${rule%%:*}
  read -r -a own <<<"${rule#*:}"
  while IFS= read -r file; do
    inside=0
    for place in "${own[@]}"; do [[ $file == "$place"* ]] && inside=1; done
    if [ $inside -eq 0 ]; then
      echo "$file names a feature outside its folders ($pattern)" >&2
      named=1
    fi
  done < <(git grep -ilE "$pattern" -- src assets/ui)
done
if [ $named -ne 0 ]; then
  echo "a feature is named outside its folders: a seam is missing" >&2
  status=1
fi
# GCC 12 destroys a braced temporary or a lambda inside a co_await expression twice: such an argument is bound to a
# named local first. A statement from co_await to its semicolon holds no brace and no lambda's capture.
awaits=$(git grep -lw co_await -- src tools tests | xargs -r perl -0ne '
  s{//[^\n]*}{" " x length($&)}ge;
  while (/\bco_await\b([^;]*);/g) {
    my ($statement, $at) = ($1, $-[0]);
    next unless $statement =~ /\{|\[[^\]]*\]\s*(\(|\{|mutable)/;
    my $line = 1 + (substr($_, 0, $at) =~ tr/\n//);
    print "$ARGV:$line\n";
  }')
if [ -n "$awaits" ]; then
  echo "$awaits" | sed 's/$/: a braced temporary or a lambda inside co_await; bind it to a named local first/' >&2
  status=1
fi
if [ $status -eq 0 ]; then
  echo "the core's rules reach nothing of the interface, the board nothing of the town, no feature is named outside"
fi
exit $status
