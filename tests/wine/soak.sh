#!/usr/bin/env bash
# The soak on the real program under Wine (see soak.py):
#   soak.sh PREFIX DESK.exe WORDS [COMMANDS [SEED]]     (default 10000 commands, seed 1)
# WORDS: the build's command_words.txt, every command word one a line.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_env.sh"
prefix=$1 desk=$2 words=$3 commands=${4:-10000} seed=${5:-1}
wine_env_start "$prefix"
python3 "$here/soak.py" generate "$words" "$commands" "$seed" >"$WINE_ENV_TMP/soak.scn" || exit 1
start=$(date +%s)
timeout 1800 "$WINELOADER" "$desk" "$(wine_path "$WINE_ENV_TMP/soak.scn")" >"$WINE_ENV_TMP/out" 2>"$WINE_ENV_TMP/err"
rc=$?
tr -d '\r' <"$WINE_ENV_TMP/out" >"$WINE_ENV_TMP/transcript"
echo "soak: the desk ran $(( $(date +%s) - start )) s (exit code $rc)"
if [ $rc -ne 0 ]; then
  tail -n 20 "$WINE_ENV_TMP/transcript"
  cat "$WINE_ENV_TMP/err"
  exit 1
fi
python3 "$here/soak.py" check "$words" "$WINE_ENV_TMP/soak.scn" "$WINE_ENV_TMP/transcript" || {
  [ -n "${SOAK_KEEP:-}" ] && cp "$WINE_ENV_TMP/soak.scn" "$WINE_ENV_TMP/transcript" "$SOAK_KEEP"/
  exit 1
}
