#!/usr/bin/env bash
# CPU used by melowisp.exe under Wine (Xvfb), as a share of one core, over
# SECONDS (default 60), and beside it the share of the prefix's wineserver,
# which does the window system's part of the work of the program and of the
# test desk around it; then the wineserver's share again over SECONDS with
# the desk and its stand-ins alone, without the program. The difference is
# at most what the program asks of the wineserver: it also holds the desk's
# own watching of the program's windows, which stops without a program.
#   bench/wine/cpu.sh [SECONDS [idle|auto|wait|session [PREFIX]]]   (build the win64 preset first)
# Always beside the test desk's chat client and its player, Melowisp started,
# registered and its window shown:
#   idle  a song playing, nothing else to do (the title display reads the
#         player's caption every 200 ms)
#   auto  both automatic modes on, songs of 20 seconds, so that three songs
#         end inside the measured minute and each end brings an automatic
#         post and an automatic status line
#   wait  both modes on, the player paused at the very end of its song: the
#         automatic lines see "100" at every tick, so the program spends
#         nearly all its time inside the 4-second wait before its line
#   session  no player window: a media session plays a song instead (the
#         stand-in session, so in the prefix where it is registered), and
#         the program's worker thread looks at it four times a second
# PREFIX defaults to the build's Wine prefix (for session, the session one).
. "$(dirname "$0")/bench_env.sh"
seconds=${1:-60}
mode=${2:-idle}
case $mode in idle|auto|wait|session) ;; *) echo "mode: idle, auto, wait or session" >&2; exit 2 ;; esac
if [ "$mode" = session ]; then
  bench_start "${3:-$root/build/win64/wine-prefix-session}" "$root/build/win64/bin/melowisp-session.dll"
else
  bench_start "${3:-$root/build/win64/wine-prefix}"
fi

scenario=$WINE_ENV_TMP/cpu.scn
{
  echo "host open"
  [ "$mode" = session ] || echo "player open"
  case $mode in
    session) echo "session open Melowisp.Bench"; echo "session song Artist | A Song | 3600"; echo "session play" ;;
    idle) echo "player add Artist - A Song 3600"; echo "player play" ;;
    auto) for n in $(seq 1 $(( (seconds + 60) / 20 ))); do echo "player add Artist $n - Song $n 20"; done
          echo "player play" ;;
    wait) echo "player add Artist - A Song 200"; echo "player play"; echo "player pause"
          echo "player position 200000" ;;
  esac
  echo "start"; echo "wait 0.5"; echo "register"; echo "wait 0.5"
  if [ "$mode" = auto ] || [ "$mode" = wait ]; then echo "user /ex auto"; echo "wait 0.5"; echo "user /ex autostat"; fi
  echo "wait $((seconds + 30))"; echo "quit"
} >"$scenario"
# The same desk without the program: everything but what talks to it.
grep -v -E '^(start|register|user )' "$scenario" >"$WINE_ENV_TMP/alone.scn"
"$WINELOADER" "$desk" "$(wine_path "$scenario")" >"$WINE_ENV_TMP/out" 2>&1 &
desk_job=$!

# The processes of this prefix (another run may have its own): by command
# line, or with -x by name.
of_prefix() {
  local p
  for p in $(pgrep "${2:--f}" "$1"); do
    tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qx "WINEPREFIX=$prefix" && { echo "$p"; return; }
  done
}
pid="" server=""
for _ in $(seq 300); do
  pid=$(of_prefix '^[A-Z]:.*\\melowisp\.exe')
  [ -n "$pid" ] && break
  sleep 0.1
done
[ -n "$pid" ] || { echo "waited 30 s for melowisp.exe to start; no such process" >&2; exit 1; }
server=$(of_prefix wineserver64 -x)
sleep 5  # let start-up (and the automatic modes) settle
ticks() { [ -n "$1" ] && awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
hz=$(getconf CLK_TCK)
t0=$(ticks "$pid"); w0=$(ticks "$server"); s0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks "$pid"); w1=$(ticks "$server"); s1=$(date +%s.%N)
[ -d "/proc/$pid" ] || { echo "melowisp.exe ended during the measurement:" >&2; tail "$WINE_ENV_TMP/out" >&2; exit 1; }
typed=$(awk -v from=5 -v to="$((seconds + 5))" '$2 == "chat" && $1 >= from && $1 < to' "$WINE_ENV_TMP/out" | wc -l)
kill "$desk_job" 2>/dev/null; wait "$desk_job" 2>/dev/null
"$WINESERVER" -k >/dev/null 2>&1; "$WINESERVER" -w >/dev/null 2>&1
for _ in $(seq 100); do [ -z "$(of_prefix wineserver64 -x)" ] && break; sleep 0.1; done

"$WINELOADER" "$desk" "$(wine_path "$WINE_ENV_TMP/alone.scn")" >/dev/null 2>&1 &
desk_job=$!
alone=""
for _ in $(seq 300); do
  alone=$(of_prefix wineserver64 -x)
  [ -n "$alone" ] && [ -n "$(of_prefix 'melowisp-desk\.exe')" ] && break
  sleep 0.1
done
sleep 5
a0=$(ticks "$alone"); r0=$(date +%s.%N)
sleep "$seconds"
a1=$(ticks "$alone"); r1=$(date +%s.%N)
kill "$desk_job" 2>/dev/null; wait "$desk_job" 2>/dev/null

awk -v a="$t0" -v b="$t1" -v c="$w0" -v d="$w1" -v hz="$hz" -v s0="$s0" -v s1="$s1" -v mode="$mode" \
    -v typed="$typed" -v server="$server" -v e="$a0" -v f="$a1" -v r0="$r0" -v r1="$r1" \
  'BEGIN { span = s1 - s0
           printf "melowisp.exe %s: %.2f%% of one core over %.0f s (%d lines typed meanwhile)", mode, 100 * (b - a) / hz / span, span, typed
           if (server != "") printf "; wineserver beside it: %.2f%%, with the desk alone %.2f%%", 100 * (d - c) / hz / span, 100 * (f - e) / hz / (r1 - r0)
           printf "\n" }'
