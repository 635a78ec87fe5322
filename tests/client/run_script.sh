#!/usr/bin/env bash
# Plays a script on the real client against a development server of its own on a free port.
set -euo pipefail
devserver="$1" client="$2" script="$3"
log=$(mktemp)
"$devserver" --port 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 100); do
  grep -q "^devserver: " "$log" && break
  sleep 0.1
done
port=$(sed -n 's|^devserver: https://127.0.0.1:\([0-9]*\).*|\1|p' "$log" | head -1)
[ -n "$port" ] || { echo "the development server did not start:"; cat "$log"; exit 1; }
"$client" --server "127.0.0.1:$port" --script "$script"
