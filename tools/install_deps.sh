#!/usr/bin/env bash
# Installs the Debian packages that are missing for building (with --web, for building
# the browser version alone; with --tests, for running every test, the browser's too). As
# root it uses apt-get, otherwise sudo; where neither works it prints the exact command
# and stops.
set -euo pipefail

packages=(g++ make cmake pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev
          fonts-liberation2 fonts-dejavu-core)
# The browser version: emscripten, stb, the fonts, and node to serve the site (any node
# will do: one from elsewhere is kept, as is its own npm).
web=(make cmake emscripten libstb-dev fonts-liberation2)
command -v node >/dev/null || web+=(nodejs)
if [[ "${1:-}" == "--web" ]]; then
  packages=("${web[@]}")
elif [[ "${1:-}" == "--tests" ]]; then
  packages+=(libgtest-dev xvfb xauth xdotool imagemagick x11-utils openbox clang libclang-rt-14-dev
             desktop-file-utils appstream dpkg-dev man-db "${web[@]}" chromium)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

command=(apt-get install -y --no-install-recommends "${missing[@]}")
if [[ $(id -u) -eq 0 ]]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${command[@]}"
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive "${command[@]}"
else
  echo "Some packages are missing. Install them with:" >&2
  echo "  sudo apt-get update && sudo ${command[*]}" >&2
  exit 1
fi
