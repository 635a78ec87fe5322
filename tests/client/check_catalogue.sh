#!/usr/bin/env bash
# The catalogue of tests/scripts/README.md names every script the suite plays, once, in file-name
# order, with the account the suite plays it as, and nothing else: a script added without its
# line, or a line left for a script that is gone, fails here.
#   check_catalogue.sh SCRIPTS_DIR TESTS_DIR
set -uo pipefail
dir="$1" tests="$2"
readme="$dir/README.md"
status=0
catalogue=$(sed -n '/<!-- catalogue: begin -->/,/<!-- catalogue: end -->/p' "$readme")
listed=$(sed -n 's/^- `\([^`]*\)`.*/\1/p' <<<"$catalogue")
if [ -z "$listed" ]; then
  echo "$readme: no catalogue lines between the catalogue markers"
  exit 1
fi
# The scripts the suite plays: every tests/scripts/NAME.txt a CMakeLists.txt under tests/ names.
played=$(grep -rhoE --include=CMakeLists.txt 'tests/scripts/[A-Za-z0-9_.-]+\.txt' "$tests" |
  sed 's|.*/||' | sort -u)
files=$(cd "$dir" && ls -- *.txt 2>/dev/null | sort)

while IFS= read -r name; do
  echo "$readme: $name is in the catalogue more than once"
  status=1
done < <(sort <<<"$listed" | uniq -d)
if [ "$listed" != "$(LC_ALL=C sort <<<"$listed")" ]; then
  echo "$readme: the catalogue is not in file-name order"
  status=1
fi
while IFS= read -r name; do
  [ -n "$name" ] || continue
  echo "$readme: $name is played by the suite but missing from the catalogue"
  status=1
done < <(comm -23 <(sort -u <<<"$played") <(sort -u <<<"$listed"))
while IFS= read -r name; do
  [ -n "$name" ] || continue
  echo "$readme: $name is in the catalogue but there is no $dir/$name"
  status=1
done < <(comm -23 <(sort -u <<<"$listed") <(sort -u <<<"$files"))
while IFS= read -r name; do
  [ -n "$name" ] || continue
  echo "$dir/$name: no test of the suite plays it"
  status=1
done < <(comm -23 <(sort -u <<<"$files") <(sort -u <<<"$played"))
# Each line names the account the suite plays the script as ("default" without --account).
while IFS=$'\t' read -r name account; do
  line=$(grep -m1 -F -- "- \`$name\`" <<<"$catalogue")
  [ -n "$line" ] || continue
  if [ "$account" = default ]; then
    want="\`$name\` default"
  else
    want="\`$name\` \"$account\""
  fi
  if [[ "$line" != "- $want"* ]]; then
    echo "$readme: the line of $name does not start with $want"
    status=1
  fi
done < <(grep -rhoE --include=CMakeLists.txt 'tests/scripts/[A-Za-z0-9_.-]+\.txt( --account [A-Za-z0-9_-]+)?' "$tests" |
  sed -E 's|.*/([^ /]+\.txt)( --account (.*))?$|\1\t\3|; s|\t$|\tdefault|' | sort -u)
exit $status
