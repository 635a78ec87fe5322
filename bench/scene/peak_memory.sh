#!/usr/bin/env bash
# The client's peak memory (PSS and RSS, sampled every 50 ms) over a scripted run, against a
# development server of its own with fresh storage. Screenshot steps are left out, so any script
# can be measured; a second client binary is measured the same way in the same run, side by side.
#
#   bench/scene/peak_memory.sh BUILD SCRIPT [OTHER_CLIENT]
#   bench/scene/peak_memory.sh build/dev tests/scripts/island.txt /tmp/client-before
set -euo pipefail
build=$(cd "$1" && pwd) script=$2 other=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
grep -vE '^[[:space:]]*screenshot[[:space:]]' "$script" >"$work/run.txt"
measure() {
  (
    . "$(dirname "$0")/../../tests/client/with_devserver.sh" "$build/devserver/devserver"
    "$1" --server "127.0.0.1:$port" --script "$work/run.txt" --start 1 >"$work/client.log" 2>&1 &
    client=$!
    peak_pss=0 peak_rss=0
    while kill -0 "$client" 2>/dev/null; do
      read -r pss rss < <(awk '/^Pss:/{p=$2} /^Rss:/{r=$2} END{print p+0, r+0}' "/proc/$client/smaps_rollup" 2>/dev/null || echo "0 0")
      ((pss > peak_pss)) && peak_pss=$pss
      ((rss > peak_rss)) && peak_rss=$rss
      sleep 0.05
    done
    wait "$client" || { echo "$1: the script failed (log: tail $work/client.log)"; exit 1; }
    echo "$1: peak PSS $((peak_pss / 1024)) MB, peak RSS $((peak_rss / 1024)) MB"
  )
}
measure "$build/apps/client/client"
[ -z "$other" ] || measure "$other"
