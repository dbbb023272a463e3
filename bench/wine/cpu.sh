#!/usr/bin/env bash
# CPU used by melowisp.exe under Wine (Xvfb), as a share of one core, over
# SECONDS (default 60):
#   bench/wine/cpu.sh [SECONDS [idle|auto|wait [PREFIX]]]   (build the win64 preset first)
#   idle  the program alone, nothing to do
#   auto  beside the test desk's chat client and player, a song playing, both
#         automatic modes on
#   wait  the same, with the player paused at the very end of its song: the
#         automatic status sees "100" at every tick, so the program spends
#         nearly all its time inside the 4-second wait before its line
# PREFIX defaults to the build's Wine prefix.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
mode=${2:-idle}
prefix=${3:-$root/build/win64/wine-prefix}
exe=$root/build/win64/bin/melowisp.exe
desk=$root/build/win64/bin/melowisp-desk.exe
[ -f "$exe" ] && [ -f "$desk" ] || { echo "build the win64 preset first" >&2; exit 1; }
"$root/tests/wine/prepare_prefix.sh" "$prefix" || exit 1
. "$root/tests/wine/wine_env.sh"
wine_env_start "$prefix"

scenario=$WINE_ENV_TMP/cpu.scn
case $mode in
  idle) "$WINELOADER" "$exe" >/dev/null 2>&1 & ;;
  auto|wait)
    {
      echo "host open"; echo "player open"; echo "player add Artist - A Long Song 36000"; echo "player play"
      if [ "$mode" = wait ]; then echo "player pause"; echo "player position 36000000"; fi
      echo "start"; echo "wait 0.5"; echo "register"; echo "wait 0.5"
      if [ "$mode" = auto ]; then echo "user /ex auto"; echo "wait 0.5"; fi
      echo "user /ex autostat"; echo "wait $((seconds + 30))"; echo "quit"
    } >"$scenario"
    "$WINELOADER" "$desk" "$(wine_path "$scenario")" >"$WINE_ENV_TMP/out" 2>&1 &
    ;;
  *) echo "mode: idle, auto or wait" >&2; exit 2 ;;
esac
pid=""
for _ in $(seq 300); do
  # the program of this prefix (another run may have one in its own)
  for p in $(pgrep -f '^[A-Z]:.*\\melowisp\.exe'); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$prefix" && pid=$p && break
  done
  [ -n "$pid" ] && break
  sleep 0.1
done
[ -n "$pid" ] || { echo "waited 30 s for melowisp.exe to start; no such process" >&2; exit 1; }
sleep 5  # let start-up (and the automatic modes) settle
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); s0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks); s1=$(date +%s.%N)
lines=""
[ "$mode" != idle ] && lines=", $(grep -c ' chat ' "$WINE_ENV_TMP/out") lines typed"
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s0="$s0" -v s1="$s1" -v mode="$mode" -v lines="$lines" \
  'BEGIN { printf "melowisp.exe %s: %.2f%% of one core over %.0f s%s\n", mode, 100 * (b - a) / hz / (s1 - s0), s1 - s0, lines }'
