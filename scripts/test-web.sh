#!/usr/bin/env bash
# End-to-end test of the browser build in headless Chromium (web/e2e/):
# installs Debian's chromium and the test's npm packages, builds, runs.
#   scripts/test-web.sh          screenshot: web/e2e/out/shot.png
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
need=()
command -v chromium >/dev/null 2>&1 || need+=(chromium)
command -v node >/dev/null 2>&1 || need+=(nodejs)
command -v npm >/dev/null 2>&1 || need+=(npm)
if ((${#need[@]})); then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

scripts/build-web.sh

(cd web/e2e && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
cd web/e2e
exec node --test --test-concurrency=1
