#!/bin/sh
# Writes the main package's dynamic list: the data it defines that the program could define too.
# Those stay preemptible, so that they resolve against the program first (one vtable, one type
# information, one static across the boundary); everything else binds inside the package at link
# time. Data of the package's own namespaces (and templates over their types) cannot exist in the
# program, which never sees those types: looked up by name, each would only walk every library of
# the program in vain before coming back to the package.
# Usage: PackageDynamicList.sh NM OUT ARCHIVE...
set -eu
nm="$1" out="$2"
shift 2
# Read first, so that a failing nm stops the build instead of leaving an empty list (which would
# bind shared data inside the package).
"$nm" --defined-only "$@" > "$out.syms"
{
  echo "{"
  awk '$2 ~ /^[BDRVuGS]$/ { print $3 }' "$out.syms" |
    grep -vE 'N2me[0-9]|N2fw[0-9]|N5osvan[0-9]|N3com[0-9]|N5touch[0-9]' |
    sort -u | sed 's/.*/  "&";/'
  echo "};"
} > "$out.tmp"
rm -f "$out.syms"
if [ "$(wc -l < "$out.tmp")" -lt 3 ]; then
  echo "PackageDynamicList.sh: no shared data found in $*" >&2
  exit 1
fi
mv "$out.tmp" "$out"
