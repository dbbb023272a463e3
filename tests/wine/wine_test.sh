#!/usr/bin/env bash
# Runs one Windows program under Wine: wine_test.sh PREFIX PROGRAM.exe [ARGS...]
# Its exit code is the test's.
here=$(dirname "$0")
. "$here/wine_env.sh"
wine_env_start "$1"
shift
timeout 300 "$WINELOADER" "$@"
