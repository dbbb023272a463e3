# Sourced by the Wine benchmarks: sets root (the tree) and desk (the test
# desk of the win64 preset), and gives
#   bench_start PREFIX [LIBRARY]
# which prepares the prefix (registering LIBRARY in it, if given; see
# tests/wine/prepare_prefix.sh), sets prefix to its absolute path (Wine wants
# it so) and starts a Wine environment of the benchmark's own there
# (tests/wine/wine_env.sh: an Xvfb display, everything ended on exit).
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
desk=$root/build/win64/bin/melowisp-desk.exe
. "$root/tests/wine/wine_env.sh"

bench_start() {
  [ -f "$desk" ] || { echo "build the win64 preset first: $desk is missing" >&2; exit 1; }
  prefix=$(realpath -m "$1")
  "$root/tests/wine/prepare_prefix.sh" "$prefix" ${2:+"$2"} || exit 1
  wine_env_start "$prefix"
}
