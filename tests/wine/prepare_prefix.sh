#!/usr/bin/env bash
# Prepares the build's Wine prefix once (wineboot), under a lock; with a
# library, also registers it there (regsvr32), as the stand-in session is:
#   prepare_prefix.sh PREFIX [LIBRARY.dll]
# The two steps are marked apart, so that the prefix can be prepared while
# the library is still being built, and the library registered after.
set -u
. "$(dirname "$0")/wine.sh"
prefix=$(realpath -m "$1") library=${2:-}
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
marker="$prefix/.melowisp-ready-4"
registered="$prefix/.melowisp-library"
path=
[ -n "$library" ] && path=$(realpath "$library")
[ -f "$marker" ] && [ "$(cat "$registered" 2>/dev/null)" = "$path" ] && exit 0
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
tmp=$(mktemp -d)
Xvfb -displayfd 3 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
for i in $(seq 200); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$tmp/display")"
rc=0
if [ ! -f "$marker" ]; then
  rm -rf "$prefix"
  timeout 300 "$WINELOADER" wineboot -i >"$tmp/wineboot.log" 2>&1
  rc=$?
  # There is no window manager on the test display: windows are not to wait
  # for one (hiding a window would otherwise take two seconds).
  [ $rc -eq 0 ] && timeout 60 "$WINELOADER" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$tmp/wineboot.log" 2>&1
  rc=$?
  # Wine's dialog font links to the CJK fonts Windows ships for characters it
  # lacks; here they are the CJK font the setup installs, so a title in Chinese
  # or Japanese shows its characters instead of boxes.
  for font in SimSun "MS UI Gothic" PMingLiU Gulim "Microsoft YaHei"; do
    [ $rc -eq 0 ] || break
    timeout 60 "$WINELOADER" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /d "WenQuanYi Micro Hei" /f \
      >>"$tmp/wineboot.log" 2>&1
    rc=$?
  done
  "$WINESERVER" -w >/dev/null 2>&1
  if [ $rc -eq 0 ] && [ -d "$prefix/drive_c/windows" ]; then
    touch "$marker"
  else
    echo "wine.prefix: wineboot -i failed (exit $rc); it printed:" >&2
    cat "$tmp/wineboot.log" >&2
    rc=1
  fi
fi
if [ $rc -eq 0 ] && [ -n "$path" ]; then
  timeout 60 "$WINELOADER" regsvr32 /s "Z:${path//\//\\}" >"$tmp/regsvr32.log" 2>&1
  rc=$?
  "$WINESERVER" -w >/dev/null 2>&1
  if [ $rc -eq 0 ]; then
    echo "$path" >"$registered"
  else
    echo "wine.prefix: regsvr32 $path failed (exit $rc); it printed:" >&2
    cat "$tmp/regsvr32.log" >&2
  fi
fi
kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null
rm -rf "$tmp"
exit $rc
