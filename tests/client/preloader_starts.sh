#!/usr/bin/env bash
# Two starts of the real client on a fresh app storage against its own development server: the
# first downloads, verifies and caches the main package, the second starts the verified cache.
set -euo pipefail
devserver="$1" client="$2"
. "$(dirname "$0")/with_devserver.sh" "$devserver"
out="$storage.out"
trap 'kill "$server" 2>/dev/null || true; rm -rf "$log" "$storage" "$out"' EXIT

expect() {  # expect yes|no LINE
  if grep -q "REgengxinMustInit: $2" "$out"; then found=yes; else found=no; fi
  [ "$found" = "$1" ] || { echo "start $round: expected '$2' $1 in the log:"; grep "REgengxinMustInit" "$out"; exit 1; }
}
round=1
"$client" --server "127.0.0.1:$port" --startup-time >"$out" 2>&1
expect yes "开始加载"
expect yes "写入完成"
expect yes "添加到舞台运行游戏了"
[ -f "$storage/iso/ZumbraClientMobile.so" ] || { echo "the package was not cached"; exit 1; }
round=2
"$client" --server "127.0.0.1:$port" --startup-time >"$out" 2>&1
expect yes "版本号一致，加载本地的"
expect no "开始加载"
expect yes "添加到舞台运行游戏了"
echo "first start downloaded and cached the main package; the second started the verified cache"
