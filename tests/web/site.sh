# The browser tests' site, sourced by run.sh and bench.sh: what they need installed, the
# browser version built as tools/web.sh builds it, the test driver, and the site served.
# Sets SITE_ADDRESS; the copy is removed and the server stopped when the shell exits.
start_test_site() {  # the repository's root
  local root=$1
  bash "$root/tools/install_deps.sh" --tests >&2
  source "$root/tools/web_build.sh"
  build_web "$root"
  install_test_driver "$root"
  serve_test_site "$root"
}

# Serves a copy of the built site, with the recordings the tests name at the paths they have
# in the repository, on 127.0.0.1.
serve_test_site() {  # the repository's root
  local root=$1
  SITE_COPY=$(mktemp -d)
  SITE_SERVER=""
  trap 'if [[ -n "$SITE_SERVER" ]]; then kill "$SITE_SERVER" 2>/dev/null; fi; rm -rf "$SITE_COPY" "$SITE_COPY.address"' EXIT
  cp -R "$root/build-web/site/." "$SITE_COPY/"
  mkdir -p "$SITE_COPY/tests/replays" "$SITE_COPY/tests/web/fixtures"
  cp "$root"/tests/replays/*.replay "$SITE_COPY/tests/replays/"
  cp "$root"/tests/web/fixtures/*.replay "$SITE_COPY/tests/web/fixtures/"
  node "$root/web/serve.js" "$SITE_COPY" >"$SITE_COPY.address" &
  SITE_SERVER=$!
  for _ in $(seq 100); do [[ -s "$SITE_COPY.address" ]] && break; sleep 0.1; done
  SITE_ADDRESS=$(head -n 1 "$SITE_COPY.address")
  [[ $SITE_ADDRESS == http://127.0.0.1:* ]] || { echo "the test site did not start" >&2; return 1; }
}

# The test driver, as the lock file pins it; it never downloads a browser of its own. It is
# installed again only when the lock file changed since it was last installed.
install_test_driver() {  # the repository's root
  local root=$1 stamp=$1/node_modules/.brixol-installed-lock
  if ! cmp -s "$root/package-lock.json" "$stamp" 2>/dev/null; then
    (cd "$root" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund >&2)
    cp "$root/package-lock.json" "$stamp"
  fi
}
