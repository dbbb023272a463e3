#!/usr/bin/env bash
# Command latency on the real program under Wine: from the chat client's
# WM_COPYDATA "play" (transcript "ex play") to WM_COMMAND 40045 reaching the
# player ("player command 40045"), RUNS times: median and worst.
#   bench/wine/latency.sh [--mirc] [RUNS [PREFIX [PROGRAM]]]   (default 50 runs, the build's Wine prefix; build the win64 preset first)
# PROGRAM: another melowisp.exe to measure with this desk (an older build, say).
# --mirc: the same from mIRC, timed on the real clock by melowisp-mirc-check.exe
# (its own stand-in mIRC and player): from the start of mIRC's DDE poke of
# "play" (the transaction, once connected) to 40045 at the player; and the
# connection before it (mIRC's own DdeConnect), apart.
. "$(dirname "$0")/bench_env.sh"
mirc=false
[ "${1:-}" = "--mirc" ] && { mirc=true; shift; }
runs=${1:-50}
bench_start "${2:-$root/build/win64/wine-prefix}"
report() {
  n=$(wc -l <"$WINE_ENV_TMP/ms")
  [ "$n" -gt 0 ] || { echo "no command reached the player" >&2; exit 1; }
  median=$(awk -v n="$n" 'NR == int((n + 1) / 2) { print }' "$WINE_ENV_TMP/ms")
  worst=$(tail -n 1 "$WINE_ENV_TMP/ms")
  echo "$1 over $n runs: median ${median} ms, worst ${worst} ms$2"
}
if $mirc; then
  check=$root/build/win64/bin/melowisp-mirc-check.exe
  args=(--latency "$runs")
  [ -n "${3:-}" ] && args+=("$(wine_path "$3")")
  "$WINELOADER" "$check" "${args[@]}" >"$WINE_ENV_TMP/out" 2>"$WINE_ENV_TMP/err" || { cat "$WINE_ENV_TMP/err" >&2; exit 1; }
  tr -d "\r" <"$WINE_ENV_TMP/out" | grep -E '^[0-9.]+ [0-9.]+$' >"$WINE_ENV_TMP/runs"
  awk '{ print $1 }' "$WINE_ENV_TMP/runs" | sort -n >"$WINE_ENV_TMP/ms"
  report "the connection before each poke (mIRC's DdeConnect)" ""
  awk '{ print $2 }' "$WINE_ENV_TMP/runs" | sort -n >"$WINE_ENV_TMP/ms"
  report "mIRC's poke of play -> 40045" ""
  exit 0
fi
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
report "play -> 40045" " (the design's floor is the 100 ms confirmation wait)"
