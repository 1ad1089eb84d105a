#!/usr/bin/env bash
# The desktop package end to end: builds the .deb from the release build, installs it with dpkg,
# runs the installed program on a fresh store, validates its desktop entry and metainfo, and
# removes it again, leaving nothing of it behind.
#   scripts/test-package.sh      (root, or sudo; the release build is made when missing)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target hexorbit hx_desktop_art >/dev/null
rm -f build/release/hexorbit_*.deb
(cd build/release && cpack -G DEB >/dev/null 2>&1) || { echo "cpack failed" >&2; exit 1; }
deb="$(ls build/release/hexorbit_*.deb)"
echo "package: $deb ($(( $(stat -c %s "$deb") / 1024 )) KiB)"
echo "depends: $(dpkg-deb -f "$deb" Depends)"

scratch="$(mktemp -d)"
installed=0
cleanup() {
  ((installed)) && $sudo dpkg --purge hexorbit >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT

passed=0
failed=0
check() {
  local what="$1"; shift
  if "$@" >"$scratch/out" 2>&1; then
    passed=$((passed + 1)); echo "ok: $what"
  else
    failed=$((failed + 1)); echo "FAILED: $what"; sed 's/^/  /' "$scratch/out" | head -n 20
  fi
}

$sudo dpkg -i "$deb" >/dev/null
installed=1
home="$scratch/home"
mkdir -p "$home"
# From another folder, with a home of its own: nothing may come from the source tree.
run() { (cd "$scratch" && env -i PATH=/usr/bin:/bin HOME="$home" SDL_AUDIODRIVER=dummy "$@"); }
check "installed program runs 60 frames" run hexorbit --headless --frames 60
check "store made in the default place" test -s "$home/.local/share/hexorbit/prefs.db"
check "prefs dump on the fresh store" bash -c "cd '$scratch' && HOME='$home' hexorbit prefs dump | grep -q '^{'"
check "about page shipped beside the program" test -s /usr/share/hexorbit/about.html
# A PNG's width and height, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}'; }
for size in 64 128 256 512; do
  icon="$(ls /usr/share/icons/hicolor/${size}x${size}/apps/*.png 2>/dev/null | head -n 1)"
  check "icon ${size}x${size}" test "$( [[ -n "$icon" ]] && png_size "$icon")" = "${size}x${size}"
done
desktop="$(dpkg -L hexorbit | grep '^/usr/share/applications/.*\.desktop$')"
metainfo="$(dpkg -L hexorbit | grep '^/usr/share/metainfo/.*\.xml$')"
check "desktop entry valid" desktop-file-validate "$desktop"
check "metainfo valid" appstreamcli validate --no-net "$metainfo"
check "desktop entry starts the program on PATH" bash -c "grep -qx 'Exec=hexorbit' '$desktop' && command -v hexorbit"

files="$(dpkg -L hexorbit | grep -v '^/usr$\|^/usr/share$\|^/\.$')"
$sudo dpkg --purge hexorbit >/dev/null
installed=0
left=()
while read -r f; do [[ -f "$f" ]] && left+=("$f"); done <<<"$files"
check "removed cleanly" test "${#left[@]}" -eq 0
check "player's progress kept after removal" test -s "$home/.local/share/hexorbit/prefs.db"

echo "package: $passed passed, $failed failed"
((failed == 0))
