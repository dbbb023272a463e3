# Sourced by the Wine test scripts. Gives each test its own Xvfb display (a
# free display number) and the build's own Wine prefix, and on exit ends
# exactly what it started: the Wine processes of that prefix and the Xvfb.
#   wine_env_start PREFIX
set -u
. "$(dirname "${BASH_SOURCE[0]}")/wine.sh"

wine_env_start() {
  export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  WINE_ENV_TMP=$(mktemp -d)
  trap wine_env_stop EXIT
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$WINE_ENV_TMP/display" 2>"$WINE_ENV_TMP/xvfb.log" &
  WINE_ENV_XVFB=$!
  local i
  for i in $(seq 200); do
    [ -s "$WINE_ENV_TMP/display" ] && break
    kill -0 "$WINE_ENV_XVFB" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$WINE_ENV_TMP/display" ]; then
    echo "wine test: waited 10 s for Xvfb to report its display; saw: $(cat "$WINE_ENV_TMP/xvfb.log")" >&2
    exit 1
  fi
  export DISPLAY=":$(cat "$WINE_ENV_TMP/display")"
  if [ ! -f "$WINEPREFIX/.melowisp-ready-4" ]; then
    echo "wine test: the Wine prefix $WINEPREFIX is not prepared (run the wine.prefix test first)" >&2
    exit 1
  fi
}

wine_env_stop() {
  local rc=$?
  "$WINESERVER" -k >/dev/null 2>&1
  "$WINESERVER" -w >/dev/null 2>&1
  if [ -n "${WINE_ENV_XVFB:-}" ]; then
    kill "$WINE_ENV_XVFB" 2>/dev/null
    wait "$WINE_ENV_XVFB" 2>/dev/null
  fi
  rm -rf "${WINE_ENV_TMP:-/nonexistent}"
  exit $rc
}

# A unix path as Wine's Z: drive sees it.
wine_path() { local p; p=$(realpath "$1"); echo "Z:${p//\//\\}"; }
