#!/usr/bin/env bash
# CPU used by melowisp.exe left idle under Wine (Xvfb), as a share of one core.
#   bench/wine/idle_cpu.sh [SECONDS]       (default 60; build the win64 preset first)
# Prepares the build's Wine prefix if needed.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
exe=$root/build/win64/bin/melowisp.exe
prefix=$root/build/win64/wine-prefix
[ -f "$exe" ] || { echo "build the win64 preset first: $exe is missing" >&2; exit 1; }
"$root/tests/wine/prepare_prefix.sh" "$prefix" || exit 1
. "$root/tests/wine/wine_env.sh"
wine_env_start "$prefix"
wine "$exe" >/dev/null 2>&1 &
pid=""
for i in $(seq 300); do
  pid=$(pgrep -f '^[A-Z]:.*melowisp\.exe' | head -n 1)
  [ -n "$pid" ] && break
  sleep 0.1
done
[ -n "$pid" ] || { echo "waited 30 s for melowisp.exe to start; no such process" >&2; exit 1; }
sleep 5  # let start-up settle
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); s0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks); s1=$(date +%s.%N)
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s0="$s0" -v s1="$s1" \
  'BEGIN { printf "melowisp.exe idle: %.2f%% of one core over %.0f s\n", 100 * (b - a) / hz / (s1 - s0), s1 - s0 }'
