# Sourced wherever Wine is started: the tests, the benchmarks and the scripts.
#
# Every program we run under Wine is a 64-bit one, so it goes to Wine's 64-bit
# loader, started directly. Debian's `wine` and `wineboot` commands start the
# 32-bit loader instead whenever the 32-bit Wine happens to be installed, and
# that loader fails at once ("Exec format error") on a kernel that runs no
# 32-bit programs. Started this way, Wine runs the same on both kinds of
# machine, with or without the 32-bit Wine.
#
# After sourcing:
#   "$WINELOADER" PROGRAM [ARGS...]   a Windows program, or a Wine builtin
#                                     (wineboot, reg); works under `timeout`
#   "$WINESERVER" -k | -w             the prefix's server
# MELOWISP_WINE_DIR names another folder holding wine64 and wineserver64.
wine_dir=${MELOWISP_WINE_DIR:-/usr/lib/wine}
export WINELOADER="$wine_dir/wine64" WINESERVER="$wine_dir/wineserver64"
if [ ! -x "$WINELOADER" ] || [ ! -x "$WINESERVER" ]; then
  echo "wine: no 64-bit Wine in $wine_dir (wine64 and wineserver64); scripts/setup.sh installs it" >&2
  exit 1
fi
unset wine_dir
