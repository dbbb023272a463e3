#!/usr/bin/env bash
# The test desk's pictures against what the X server's screen shows:
#   screen_check.sh PREFIX DESK.exe
# Runs screen_check.scn and, after each picture the desk writes, reads the
# whole screen from the X server (xwd, from x11-apps) and finds the picture
# on it, pixel for pixel (screen_check.py).
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_env.sh"
prefix=$1 desk=$(realpath "$2")
scenario="$here/screen_check.scn"
if ! command -v xwd >/dev/null; then
  echo "screen_check: xwd is missing; scripts/setup.sh installs it (x11-apps)" >&2
  exit 1
fi
wine_env_start "$prefix"
cd "$WINE_ENV_TMP" || exit 1
timeout 300 "$WINELOADER" "$desk" "$(wine_path "$scenario")" >desk.out 2>&1 &
desk=$!
# Each screen is read as soon as its picture is there; they are compared
# once the desk is done, so that no comparison holds the reading up.
for picture in $(sed -n 's/^screenshot \([^ ]*\).*/\1/p' "$scenario"); do
  for _ in $(seq 1200); do
    [ -s "$picture" ] && break
    kill -0 "$desk" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$picture" ]; then
    echo "screen_check: the desk wrote no $picture; it printed:"
    cat desk.out
    exit 1
  fi
  sleep 0.5  # the picture written whole; the scenario holds still for 3 s after it
  xwd -root -silent >"$picture.xwd" || exit 1
done
failed=0
if ! wait "$desk"; then
  echo "screen_check: the desk failed; it printed:"
  cat desk.out
  failed=1
fi
for picture in $(sed -n 's/^screenshot \([^ ]*\).*/\1/p' "$scenario"); do
  python3 "$here/screen_check.py" "$picture" "$picture.xwd" || failed=1
done
exit $failed
