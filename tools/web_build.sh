# The one way the browser version is built: emscripten's build of the game and its page
# in build-web/, the static site in build-web/site/. Sourced by web.sh and the browser
# tests; the build's progress goes to stderr.
build_web() {  # the repository's root
  local root=$1
  # Emscripten's optimizer needs Debian's JavaScript modules (acorn), which a node from
  # elsewhere does not look for by itself; Debian's own node finds them there anyway.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  emcmake cmake -S "$root" -B "$root/build-web" -DCMAKE_BUILD_TYPE=Release -DBRIXOL_TESTS=OFF >&2
  cmake --build "$root/build-web" -j "$(nproc)" >&2
}
