#!/usr/bin/env bash
# Plays a script that the game itself ends (arguments as run_script.sh): passes when the run ends
# with exit code 0 at the step after the comment "# the game quits at the next step", with the
# line that names the cause.
set -uo pipefail
script="$3"
marker=$(grep -n '^# the game quits at the next step' "$script" | tail -1 | cut -d: -f1)
if [ -z "$marker" ]; then
    echo "$script has no \"# the game quits at the next step\" comment" >&2
    exit 1
fi
out=$("$(dirname "$0")/run_script.sh" "$@")
rc=$?
printf '%s\n' "$out"
if [ "$rc" != 0 ]; then
    echo "the run ended with exit code $rc" >&2
    exit 1
fi
if ! grep -q "^line $((marker + 1)): the game quit (.*), exit code 0$" <<<"$out"; then
    echo "the game did not quit at line $((marker + 1))" >&2
    exit 1
fi
