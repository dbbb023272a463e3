#!/usr/bin/env bash
# Command latency on the real program under Wine: from the chat client's
# WM_COPYDATA "play" (transcript "ex play") to WM_COMMAND 40045 reaching the
# player ("player command 40045"), RUNS times: median and worst.
#   bench/wine/latency.sh [RUNS [PREFIX [PROGRAM]]]   (default 50 runs, the build's Wine prefix; build the win64 preset first)
# PROGRAM: another melowisp.exe to measure with this desk (an older build, say).
. "$(dirname "$0")/bench_env.sh"
runs=${1:-50}
bench_start "${2:-$root/build/win64/wine-prefix}"
scenario=$WINE_ENV_TMP/latency.scn
{
  echo "host open"; echo "player open"; echo "player add Song 300"; echo "start"; echo "wait 0.5"; echo "register"; echo "wait 0.2"
  for _ in $(seq "$runs"); do echo "user /ex play"; echo "wait 0.3"; done
  echo "quit"
} >"$scenario"
program=()
[ -n "${3:-}" ] && program=(--program "$(wine_path "$3")")
"$WINELOADER" "$desk" "${program[@]}" "$(wine_path "$scenario")" >"$WINE_ENV_TMP/out" 2>"$WINE_ENV_TMP/err" || { cat "$WINE_ENV_TMP/err" >&2; exit 1; }
awk '$2 == "ex" && $3 == "play" { sent = $1 }
     $2 == "player" && $3 == "command" && $4 == "40045" && sent != "" { print ($1 - sent) * 1000; sent = "" }' \
  <(tr -d "\r" <"$WINE_ENV_TMP/out") | sort -n >"$WINE_ENV_TMP/ms"
n=$(wc -l <"$WINE_ENV_TMP/ms")
[ "$n" -gt 0 ] || { echo "no command reached the player" >&2; exit 1; }
median=$(awk -v n="$n" 'NR == int((n + 1) / 2) { print }' "$WINE_ENV_TMP/ms")
worst=$(tail -n 1 "$WINE_ENV_TMP/ms")
echo "play -> 40045 over $n runs: median ${median} ms, worst ${worst} ms (the design's floor is the 100 ms confirmation wait)"
