#!/usr/bin/env bash
# Start-up time of the real program under Wine: from the test desk's
# CreateProcess of melowisp.exe to its main window shown, RUNS times each
# (median and worst), in two cases:
#   player      a player window open, so the program shows its window at once
#   no player   neither a player window nor a media session: the program looks
#               for a session first, then shows its start-up notice, which the
#               desk answers as soon as it sees it
#   bench/wine/start.sh [RUNS [PREFIX [PROGRAM]]]   (default 10 runs, the build's Wine prefix; build the win64 preset first)
# PROGRAM: another melowisp.exe to measure with this desk (an older build, say).
. "$(dirname "$0")/bench_env.sh"
runs=${1:-10}
bench_start "${2:-$root/build/win64/wine-prefix}"
program=()
[ -n "${3:-}" ] && program=(--program "$(wine_path "$3")")
for case in player none; do
  scenario=$WINE_ENV_TMP/start-$case.scn
  { echo "host open"; [ $case = player ] && echo "player open"; echo "start"; echo "quit"; } >"$scenario"
  : >"$WINE_ENV_TMP/ms"
  for _ in $(seq "$runs"); do
    "$WINELOADER" "$desk" --timing "${program[@]}" "$(wine_path "$scenario")" >"$WINE_ENV_TMP/out" 2>"$WINE_ENV_TMP/err" ||
      { cat "$WINE_ENV_TMP/err" >&2; exit 1; }
    tr -d "\r" <"$WINE_ENV_TMP/out" | awk '$2 == "started" { print $3 }' >>"$WINE_ENV_TMP/ms"
  done
  sort -n -o "$WINE_ENV_TMP/ms" "$WINE_ENV_TMP/ms"
  n=$(wc -l <"$WINE_ENV_TMP/ms")
  [ "$n" -gt 0 ] || { echo "the desk reported no start" >&2; exit 1; }
  median=$(awk -v n="$n" 'NR == int((n + 1) / 2) { print }' "$WINE_ENV_TMP/ms")
  worst=$(tail -n 1 "$WINE_ENV_TMP/ms")
  label=$([ $case = player ] && echo "with a player window" || echo "without a player (notice answered)")
  echo "start to window shown, $label, over $n runs: median ${median} ms, worst ${worst} ms"
done
