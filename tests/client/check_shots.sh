#!/usr/bin/env bash
# The reference pictures beside the client scripts: every screenshot step has a file name of its
# own across all scripts (its reference is tests/scripts/shots/NAME.png), and every reference is
# taken by a step (a stale one goes with scripts/update-shots, run for every script).
#   check_shots.sh SCRIPTS_DIR
set -uo pipefail
dir="$1"
status=0
steps=$(awk '$1 == "screenshot" { n = split($2, p, "/"); print p[n] "\t" FILENAME ":" FNR }' "$dir"/*.txt)
while IFS= read -r name; do
  [ -n "$name" ] || continue
  echo "screenshot $name is taken by more than one step: $(grep -P "^\Q$name\E\t" <<<"$steps" | cut -f2 | xargs)"
  status=1
done < <(cut -f1 <<<"$steps" | sort | uniq -d)
# No pipe into grep -q here: under pipefail its early exit can kill the writer and read as a miss.
names=$(cut -f1 <<<"$steps")
for ref in "$dir"/shots/*.png; do
  [ -e "$ref" ] || continue
  if ! grep -qxF "$(basename "$ref")" <<<"$names"; then
    echo "$ref: no screenshot step takes it (scripts/update-shots removes it)"
    status=1
  fi
done
exit $status
