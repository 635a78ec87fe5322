#!/usr/bin/env bash
# Plays a script on the real client against a development server of its own on a free port.
set -euo pipefail
devserver="$1" client="$2" script="$3"
. "$(dirname "$0")/with_devserver.sh" "$devserver"
"$client" --server "127.0.0.1:$port" --script "$script"
