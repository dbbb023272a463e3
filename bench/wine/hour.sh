#!/usr/bin/env bash
# Memory after long use: melowisp.exe under Wine driven like a user for
# SECONDS (default 3600): a command every few seconds (every word but "cls"),
# songs of one to two minutes changing by themselves, both automatic modes on
# for most of the time; its GDI objects, windows, working set and peak
# working set every minute, and the figures at the end.
#   bench/wine/hour.sh [SECONDS [PREFIX]]    (build the win64 preset first)
# PREFIX defaults to the build's Wine prefix; give another one to run beside
# the test suite.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-3600}
prefix=${2:-$root/build/win64/wine-prefix}
desk=$root/build/win64/bin/melowisp-desk.exe
[ -f "$desk" ] || { echo "build the win64 preset first: $desk is missing" >&2; exit 1; }
"$root/tests/wine/prepare_prefix.sh" "$prefix" || exit 1
. "$root/tests/wine/wine_env.sh"
wine_env_start "$prefix"
python3 - "$seconds" >"$WINE_ENV_TMP/hour.scn" <<'PY'
import random, sys
seconds = int(sys.argv[1])
rng = random.Random(7)
words = ["test", "play", "pause", "stop", "skip", "prev", "ver", "shuff", "sys", "res", "tag", "add",
         "volup", "voldo", "stats", "post3", "away", "marquee", "fw", "rw", "vox", "vox2", "mute", "both",
         "hide", "show", "help", "spam", "mute2", "auto", "noauto", "autostat", "nostat", "credit", "post",
         "post2", "start", "finish"]
out = ["host open", "player open"]
out += ["player add Hour Artist %d - Hour Song %d %d" % (n, n, rng.randint(60, 120)) for n in range(1, 41)]
out += ["player play", "vox open 4", "start", "wait 0.5", "register", "wait 0.5", "resources"]
t, next_sample = 0.0, 60.0
while t < seconds:
    r = rng.random()
    if r < 0.05:
        out.append("user /ex " + rng.choice(["auto", "autostat"]))
    elif r < 0.07:
        out.append("user /ex play")
    else:
        out.append("user /ex " + rng.choice(words))
    step = rng.uniform(2, 8)
    out.append("wait %.2f" % step)
    t += step
    if t >= next_sample:
        out.append("resources")
        next_sample += 60
out += ["resources", "user /ex cls", "wait 3", "quit"]
print("\n".join(out))
PY
timeout $((seconds + 600)) "$WINELOADER" "$desk" "$(wine_path "$WINE_ENV_TMP/hour.scn")" 2>/dev/null | tr -d '\r' >"$WINE_ENV_TMP/out"
grep ' resources ' "$WINE_ENV_TMP/out" >"$WINE_ENV_TMP/samples"
[ -s "$WINE_ENV_TMP/samples" ] || { echo "no resource samples; the run ended early:" >&2; tail "$WINE_ENV_TMP/out" >&2; exit 1; }
awk '{ print "  " $0 }' "$WINE_ENV_TMP/samples" | sed -n '1p;2p;$p'
awk '{ gdi = $4; win = $6; mem = $8; peak = $10 }
     NR == 2 { g2 = gdi; w2 = win; m2 = mem }
     END { printf "after %d s of use: peak working set %d KiB, working set %d KiB (%d KiB after the first minute), GDI objects %d (%d), windows %d (%d)\n", '"$seconds"', peak, mem, m2, gdi, g2, win, w2 }' \
  "$WINE_ENV_TMP/samples"
