#!/usr/bin/env bash
# Builds the browser version into build/web/ (hexorbit.html, .js, .wasm, .data, and the web app:
# manifest, icons, about page, offline service worker): the WebAssembly libraries first when
# their prefix is missing, the native program that draws the icons, then the game.
#   scripts/build-web.sh            HX_WEB_PREFIX as in scripts/build-web-deps.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
# The font packed into the page, and the tool that cuts it down.
missing=()
for p in fonts-dejavu-core fonttools; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

scripts/build-web-deps.sh
prefix="$(scripts/build-web-deps.sh --prefix-path)"

log="build/web-build.log"
mkdir -p build
# The icons are drawn by the desktop program; the service worker is made by Workbox (npm).
if ! { cmake --preset release && cmake --build --preset release --target hexorbit; } >"build/web-icon-tool.log" 2>&1; then
  echo "web build: the native icon tool did not build (log: build/web-icon-tool.log)" >&2
  exit 1
fi
(cd web/app && npm ci --no-audit --no-fund --loglevel=error >/dev/null)

export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
if ! { cmake --preset web "-DHX_WEB_PREFIX=$prefix" "-DHX_ICON_TOOL=$root/build/release/hexorbit" &&
       cmake --build --preset web; } >"$log" 2>&1; then
  grep -E "error|Error" "$log" | head -n 40 >&2 || true
  echo "web build: FAILED (log: $log)" >&2
  exit 1
fi

kib() { echo $(( ($(stat -c %s "$1") + 1023) / 1024 )); }
wasm=$(kib build/web/hexorbit.wasm)
data=$(kib build/web/hexorbit.data)
js=$(kib build/web/hexorbit.js)
gz() { echo $(( ($(gzip -9 -c "$1" | wc -c) + 1023) / 1024 )); }
shipped=(build/web/hexorbit.{html,js,wasm,data} build/web/{app.js,version.js,sw.js,about.html,manifest.webmanifest})
total=0
for f in "${shipped[@]}"; do total=$((total + $(gz "$f"))); done
echo "web build: build/web/hexorbit.html  wasm ${wasm} KiB + data ${data} KiB (= $((wasm + data)) KiB), js ${js} KiB;" \
     "gzip: wasm $(gz build/web/hexorbit.wasm) KiB, all but the icons ${total} KiB"
