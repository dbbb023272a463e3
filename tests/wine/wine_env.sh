# Sourced by the Wine test scripts. Gives each test its own Xvfb display (a
# free display number) and the build's own Wine prefix, and on exit ends
# exactly what it started: the Wine processes of that prefix and the Xvfb.
#   wine_env_start PREFIX
# Tests run several at a time, each on a worker that CTest hands it
# (CTEST_RESOURCE_GROUP_0_WINE=id:N,...; the win64 test preset's resource
# file, tests/wine/workers.json). A worker runs its tests in a copy of the
# prepared prefix of its own, PREFIX.worker-N: one prefix is one wineserver,
# whose windows, system colours and settings every program in it shares, and
# which a test's end stops. Without a worker the test runs in PREFIX itself.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/wine.sh"

# The worker's copy of a prepared prefix, made afresh whenever the prefix
# was prepared again. The files Wine only reads (its DLLs, most of the
# prefix) are hard links; the registry and the users' folders, which the
# programs write, are copies of their own.
wine_worker_prefix() {
  local master=$1 worker=$2 copy="$1.worker-$2" ready stamp
  ready="$master/.melowisp-ready-4"
  [ -f "$ready" ] || { echo "$master"; return; }
  stamp=$(stat -c '%Y %i' "$ready"; cat "$master/.melowisp-library" 2>/dev/null)
  (
    flock 9
    [ "$(cat "$copy/.melowisp-copy-of" 2>/dev/null)" = "$stamp" ] && exit 0
    rm -rf "$copy"
    if cp -al "$master" "$copy" &&
      for reg in "$master"/*.reg; do cp --remove-destination "$reg" "$copy/" || exit 1; done &&
      rm -rf "$copy/drive_c/users" && cp -a "$master/drive_c/users" "$copy/drive_c/users"; then
      echo "$stamp" >"$copy/.melowisp-copy-of"
    else
      # Half a copy is no prefix: the test is told it is not prepared.
      echo "wine test: could not copy $master for worker $worker" >&2
      rm -rf "$copy"
    fi
  ) 9>"$copy.lock"
  echo "$copy"
}

wine_env_start() {
  local prefix=$1
  if [[ ${CTEST_RESOURCE_GROUP_0_WINE:-} =~ id:([0-9]+) ]]; then
    prefix=$(wine_worker_prefix "$prefix" "${BASH_REMATCH[1]}")
  fi
  export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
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
