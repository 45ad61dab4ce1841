# The one way the game that players start is built: an optimised build in build/, which
# never stops on a compiler's warning. Sourced by play.sh and test.sh; the build's own
# progress goes to stderr, so that what the game prints stays alone on stdout.
build_game() {  # the repository's root
  local root=$1
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DBRIXOL_TESTS=OFF -DBRIXOL_WERROR=OFF >&2
  cmake --build "$root/build" --target brixol -j "$(nproc)" >&2
}
