#!/usr/bin/env bash
# Runs a scenario through melowisp-desk.exe under Wine and compares its
# transcript, times aside, with the expected one:
#   desk_check.sh PREFIX DESK.exe SCENARIO EXPECTED
here=$(dirname "$0")
. "$here/wine_env.sh"
prefix=$1 desk=$2 scenario=$3 expected=$4
options=$(sed -n 's/^# options: //p' "$scenario" | head -n 1)
wine_env_start "$prefix"
timeout 300 wine "$desk" $options "$(wine_path "$scenario")" >"$WINE_ENV_TMP/out" 2>"$WINE_ENV_TMP/err"
rc=$?
sed -E 's/^[0-9]+\.[0-9]{3} //' "$expected" >"$WINE_ENV_TMP/want"
sed -E 's/^[0-9]+\.[0-9]{3} //' "$WINE_ENV_TMP/out" | tr -d '\r' >"$WINE_ENV_TMP/got"
if [ $rc -ne 0 ] || ! cmp -s "$WINE_ENV_TMP/want" "$WINE_ENV_TMP/got"; then
  echo "desk run of $(basename "$scenario"): exit code $rc"
  echo "--- expected (times aside) / +++ seen on the desk"
  diff -u "$WINE_ENV_TMP/want" "$WINE_ENV_TMP/got" | tail -n +3
  echo "--- what the desk printed on its error output:"
  cat "$WINE_ENV_TMP/err"
  exit 1
fi
echo "desk transcript of $(basename "$scenario") matches ($(wc -l <"$WINE_ENV_TMP/got") events)"
