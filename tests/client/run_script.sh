#!/usr/bin/env bash
# Plays a script on the real client against a development server of its own on a free port, with
# fresh app storage. Arguments after the script go to the client (e.g. --account NAME). A script
# with restart steps is played by one start of the client per part, all on the same storage.
# Each screenshot is compared with its reference beside the script (shots/NAME.png); with
# GAME_UPDATE_SHOTS=1 (scripts/update-shots) the missing and differing ones are rewritten instead,
# and only when every start has passed.
set -euo pipefail
devserver="$1" client="$2" script="$3"
shift 3
. "$(dirname "$0")/with_devserver.sh" "$devserver"
refs=("--shots-ref" "$(dirname "$script")/shots")
# The suite's exerciser settings (tests/client/CMakeLists.txt), unless the caller chose its own.
export GAME_SCRIPT_CENSUS="${GAME_SCRIPT_CENSUS:-${GAME_SCRIPT_CENSUS_DEFAULT:-}}"
GAME_SCRIPT_WALK="${GAME_SCRIPT_WALK:-${GAME_SCRIPT_WALK_DEFAULT:-}}"
# A default walk's seed is the script's own (the given one plus a sum of its name), so that the
# scripts do not all walk the same way.
if [[ "$GAME_SCRIPT_WALK" == *:* ]] && [ -n "${GAME_SCRIPT_WALK_DEFAULT:-}" ] &&
   [ "$GAME_SCRIPT_WALK" = "$GAME_SCRIPT_WALK_DEFAULT" ]; then
  sum=$(basename "$script" .txt | cksum | cut -d' ' -f1)
  GAME_SCRIPT_WALK="${GAME_SCRIPT_WALK%%:*}:$(( ${GAME_SCRIPT_WALK##*:} + sum % 100000 ))"
fi
if [ "${GAME_UPDATE_SHOTS:-}" = 1 ]; then
  staged="$storage.shots"
  refs+=("--shots-update" "$staged")
  # Retaking pictures: the exerciser's checks and walk are for the ordinary runs.
  unset GAME_SCRIPT_CENSUS GAME_SCRIPT_WALK
fi
starts=$(( $(grep -cE '^[[:space:]]*restart[[:space:]]*$' "$script" || true) + 1 ))
# GAME_SCRIPT_WALK (N random player actions after the script) goes to the last start only: an
# earlier start's walk would change what the next start shows.
walk=${GAME_SCRIPT_WALK:-}
unset GAME_SCRIPT_WALK
for ((start = 1; start <= starts; start++)); do
  if [ "$start" = "$starts" ] && [ -n "$walk" ]; then
    GAME_SCRIPT_WALK="$walk" "$client" --server "127.0.0.1:$port" --script "$script" --start "$start" "${refs[@]}" "$@"
  else
    "$client" --server "127.0.0.1:$port" --script "$script" --start "$start" "${refs[@]}" "$@"
  fi
done
if [ -n "${staged:-}" ] && [ -d "$staged" ]; then
  cp "$staged"/*.png "$(dirname "$script")/shots/"
  rm -rf "$staged"
fi
