#!/usr/bin/env bash
# Runs a scenario through melowisp-desk.exe under Wine and compares its
# transcript with the expected one, events and times (compare_transcripts.py
# says how close the times must be):
#   desk_check.sh PREFIX DESK.exe SCENARIO EXPECTED
here=$(dirname "$0")
. "$here/wine_env.sh"
prefix=$1 desk=$2 scenario=$3 expected=$4
if [ ! -f "$expected" ]; then
  echo "no expected transcript $expected: write it with scripts/expect.sh tests/scenarios/$(basename "$scenario") and read it"
  exit 1
fi
options=$(sed -n 's/^# options: //p' "$scenario" | head -n 1)
wine_env_start "$prefix"
timeout 300 "$WINELOADER" "$desk" $options "$(wine_path "$scenario")" >"$WINE_ENV_TMP/out" 2>"$WINE_ENV_TMP/err"
rc=$?
tr -d '\r' <"$WINE_ENV_TMP/out" >"$WINE_ENV_TMP/got"
python3 "$here/compare_transcripts.py" "$expected" "$WINE_ENV_TMP/got" >"$WINE_ENV_TMP/diff"
same=$?
if [ $rc -ne 0 ] || [ $same -ne 0 ]; then
  echo "desk run of $(basename "$scenario"): exit code $rc"
  cat "$WINE_ENV_TMP/diff"
  echo "--- the desk's transcript:"
  cat "$WINE_ENV_TMP/got"
  echo "--- what the desk printed on its error output:"
  cat "$WINE_ENV_TMP/err"
  exit 1
fi
echo "desk transcript of $(basename "$scenario") matches ($(wc -l <"$WINE_ENV_TMP/got") events);" \
  "$(cat "$WINE_ENV_TMP/diff")"
