#!/usr/bin/env bash
# The browser version in one command: installs what is missing, builds it into build-web/
# and serves it on 127.0.0.1 (the first free port from 8080), printing the address alone
# on stdout; stop it with Ctrl+C.
#   bash tools/web.sh              build and serve
#   bash tools/web.sh --out DIR    build and write the static site to DIR (for any static
#                                  web host; it should send the CSP that web/serve.js sends)
# What the installer and the build print goes to stderr.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=""
case "${1:-}" in
  --out)
    [[ -n "${2:-}" ]] || { echo "usage: bash tools/web.sh [--out DIR]" >&2; exit 2; }
    out=$2 ;;
  "") ;;
  *) echo "usage: bash tools/web.sh [--out DIR]" >&2; exit 2 ;;
esac

bash "$root/tools/install_deps.sh" --web >&2
source "$root/tools/web_build.sh"
build_web "$root"

if [[ -n "$out" ]]; then
  mkdir -p "$out"
  cp -R "$root/build-web/site/." "$out/"
  exit 0
fi
exec node "$root/web/serve.js" "$root/build-web/site"
