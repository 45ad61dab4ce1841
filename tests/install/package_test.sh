#!/usr/bin/env bash
# The Debian package as a player gets it. Anyone: its facts and its contents, read with
# dpkg-deb. As root, besides: installed with apt-get (which brings in what it depends on),
# the installed game started from a folder of its own under Xvfb, and the package purged,
# leaving nothing behind. Whatever fails, the package does not stay installed.
#   bash package_test.sh brixol_VERSION_ARCH.deb
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/lib.sh"
package=$(realpath "$1")
id=org.brixol.Brixol
installed_here=
cleanup() {
  [[ -n "${GAME_PID:-}" ]] && kill "$GAME_PID" 2>/dev/null && wait_gone "$GAME_PID" 5
  GAME_PID=
  if [[ -n $installed_here ]] && dpkg -s brixol >/dev/null 2>&1; then
    echo "purging the package after a failure"
    DEBIAN_FRONTEND=noninteractive apt-get purge -y brixol >/dev/null 2>&1
  fi
  rm -rf "${work:-}"
  finish
}
trap cleanup EXIT

# --- What the package holds, from the file itself.
info=$(dpkg-deb --field "$package" Package Section Priority Depends)
check "the package is named brixol" grep -qx 'Package: brixol' <<<"$info"
check "it is filed under games" grep -qx 'Section: games' <<<"$info"
for dependency in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 'fonts-liberation2 | fonts-dejavu-core'; do
  check "it depends on $dependency" grep -qF "$dependency" <<<"$info"
done
contents=$(dpkg-deb --contents "$package")
files=$(awk '{print $NF}' <<<"$contents" | sed 's|^\./|/|')
for file in /usr/games/brixol /usr/share/brixol/assets/background.bmp /usr/share/applications/$id.desktop \
  /usr/share/metainfo/$id.metainfo.xml /usr/share/icons/hicolor/16x16/apps/$id.png \
  /usr/share/man/man6/brixol.6.gz /usr/share/doc/brixol/copyright /usr/share/doc/brixol/changelog.gz; do
  check "it holds $file" grep -qx "$file" <<<"$files"
done
check "every file belongs to root" test -z "$(awk '$2 != "root/root"' <<<"$contents")"
check "nothing in it is writable by others than root" test -z "$(awk '$1 ~ /^.....w|^........w/' <<<"$contents")"
work=$(mktemp -d)
dpkg-deb --extract "$package" "$work/unpacked"
check "the copyright file is in the machine-readable form" \
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$work/unpacked/usr/share/doc/brixol/copyright"
version=$(dpkg-deb --field "$package" Version)
check "the changelog's last entry is this version ($version)" \
  test "$(zcat "$work/unpacked/usr/share/doc/brixol/changelog.gz" | head -n 1)" = "brixol ($version) unstable; urgency=medium"
check "the game's binary is stripped" test -z "$(readelf -S "$work/unpacked/usr/games/brixol" | grep -E '\.symtab|\.debug_')"

if [[ $EUID -ne 0 ]]; then
  echo "skipped: installing, starting and purging the package needs root"
  exit  # the trap reports the checks above
fi

# --- Installed, started, purged.
# A machine where the player's own copy is installed keeps it: the test would purge it.
if dpkg -s brixol >/dev/null 2>&1; then
  echo "skipped: brixol is installed on this machine; installing, starting and purging the package would replace it"
  exit
fi
installed_here=1
DEBIAN_FRONTEND=noninteractive apt-get install -y "$package" >"$work/apt.log" 2>&1
check "apt-get installs the package" test "$(dpkg-query -W -f='${Status}' brixol 2>/dev/null)" = "install ok installed"
[[ $failed -eq 0 ]] || { tail -n 20 "$work/apt.log"; exit; }
game=/usr/games/brixol
check "the game is installed as $game" test -x "$game"
check "its files are as the package has them (dpkg --verify)" test -z "$(dpkg --verify brixol 2>&1)"
check "man finds its manual page" test "$(man -w 6 brixol 2>/dev/null)" = /usr/share/man/man6/brixol.6.gz
check "its copyright file is installed" test -s /usr/share/doc/brixol/copyright

# A player of its own: a home, data and runtime folders that nothing else uses.
mkdir -p "$work/home" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
start_display || exit
check_installed_game "$game" "the installed game shows its window" \
  "it kept its files in the folder it was started in"

DEBIAN_FRONTEND=noninteractive apt-get purge -y brixol >"$work/apt.log" 2>&1
check "apt-get purges the package" test $? -eq 0
check "dpkg -L brixol lists nothing" test -z "$(dpkg -L brixol 2>/dev/null)"
for path in "$game" /usr/share/brixol /usr/share/doc/brixol /usr/share/applications/$id.desktop \
  /usr/share/metainfo/$id.metainfo.xml /usr/share/man/man6/brixol.6.gz; do
  check "$path is gone" test ! -e "$path"
done
check "no icon of it is left" test -z "$(find /usr/share/icons -name "$id.png" 2>/dev/null)"
