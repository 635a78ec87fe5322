#!/usr/bin/env bash
# Plays a script on the real client against a development server of its own on a free port, with
# fresh app storage. Arguments after the script go to the client (e.g. --account NAME).
set -euo pipefail
devserver="$1" client="$2" script="$3"
shift 3
log=$(mktemp)
storage=$(mktemp -d)
"$devserver" --port 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$log"; rm -rf "$storage"' EXIT
for _ in $(seq 100); do
  grep -q "^devserver: " "$log" && break
  sleep 0.1
done
port=$(sed -n 's|^devserver: https://127.0.0.1:\([0-9]*\).*|\1|p' "$log" | head -1)
[ -n "$port" ] || { echo "the development server did not start:"; cat "$log"; exit 1; }
GAME_STORAGE_DIR="$storage" "$client" --server "127.0.0.1:$port" --script "$script" "$@"
