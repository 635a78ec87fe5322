# Sourced by the client's shell tests: a development server of their own on a free port ($port),
# and a fresh app storage, so the preloader starts as on a new machine. Both go at exit. The
# server's journal of answered calls ($GAME_SERVER_JOURNAL) tells a random walk what it accepted.
#   . with_devserver.sh DEVSERVER
log=$(mktemp)
storage=$(mktemp -d)
export GAME_STORAGE_DIR="$storage"
export GAME_SERVER_JOURNAL="$storage.journal"
"$1" --port 0 --journal "$GAME_SERVER_JOURNAL" >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -rf "$log" "$storage" "$GAME_SERVER_JOURNAL"' EXIT
# A sanitizer build's server on a loaded machine may take more than a few seconds: allow it a minute.
for _ in $(seq 600); do
  grep -q "^devserver: " "$log" && break
  sleep 0.1
done
port=$(sed -n 's|^devserver: https://127.0.0.1:\([0-9]*\).*|\1|p' "$log" | head -1)
[ -n "$port" ] || { echo "the development server did not start:"; cat "$log"; exit 1; }
