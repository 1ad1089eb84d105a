#!/usr/bin/env bash
# Serves the browser build on this machine only: scripts/serve-web.sh [PORT]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
port="${1:-8080}"
[[ -f "$root/build/web/hexorbit.html" ]] || { echo "no build/web yet: run scripts/build-web.sh" >&2; exit 1; }
echo "http://127.0.0.1:$port/hexorbit.html"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build/web"
