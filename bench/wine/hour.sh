#!/usr/bin/env bash
# Memory after long use: melowisp.exe under Wine driven like a user for
# SECONDS (default 3600): a command every 2 to 8 seconds (every word but
# "cls"; now and then "auto" or "autostat" on purpose), 40 songs of one to two
# minutes changing by themselves; its GDI objects, windows, working set and
# peak working set every minute, every sample printed, then the figures at
# the end, the run's real length and the share of the time each automatic
# mode was on. A run that fails or ends early fails here.
#   bench/wine/hour.sh [SECONDS [PREFIX]]    (build the win64 preset first)
# PREFIX defaults to the build's Wine prefix; give another one to run beside
# the test suite.
. "$(dirname "$0")/bench_env.sh"
seconds=${1:-3600}
# The words: every command word but "cls", in the table's order, from the
# list the build writes (commands/command_table.inc, one word a line).
words=$root/build/win64/command_words.txt
[ -f "$words" ] || { echo "build the win64 preset first: $words is missing" >&2; exit 1; }
bench_start "${2:-$root/build/win64/wine-prefix}"
# The scenario, and on its second output the share of the time with each
# mode on, as the scenario switches them (seed 7).
python3 - "$seconds" "$words" >"$WINE_ENV_TMP/hour.scn" 3>"$WINE_ENV_TMP/modes" <<'PY'
import os, random, sys
seconds = int(sys.argv[1])
rng = random.Random(7)
words = [w.strip() for w in open(sys.argv[2]) if w.strip() and w.strip() != "cls"]
out = ["host open", "player open"]
out += ["player add Hour Artist %d - Hour Song %d %d" % (n, n, rng.randint(60, 120)) for n in range(1, 41)]
out += ["player play", "vox open 4", "start", "wait 0.5", "register", "wait 0.5", "resources"]
t, next_sample = 0.0, 60.0
auto = stat = False
time_auto = time_stat = time_both = time_any = 0.0
while t < seconds:
    r = rng.random()
    if r < 0.05:
        word = rng.choice(["auto", "autostat"])
    elif r < 0.07:
        word = "play"
    else:
        word = rng.choice(words)
    out.append("user /ex " + word)
    auto = True if word == "auto" else False if word == "noauto" else auto
    stat = True if word == "autostat" else False if word == "nostat" else stat
    step = rng.uniform(2, 8)
    out.append("wait %.2f" % step)
    time_auto += step * auto
    time_stat += step * stat
    time_both += step * (auto and stat)
    time_any += step * (auto or stat)
    t += step
    if t >= next_sample:
        out.append("resources")
        next_sample += 60
out += ["resources", "user /ex cls", "wait 3", "quit"]
print("\n".join(out))
with os.fdopen(3, "w") as modes:
    modes.write("automatic post on %.0f %%, automatic status on %.0f %%, both %.0f %%, at least one %.0f %% of the time\n"
                % (100 * time_auto / t, 100 * time_stat / t, 100 * time_both / t, 100 * time_any / t))
PY
timeout $((seconds + 600)) "$WINELOADER" "$desk" "$(wine_path "$WINE_ENV_TMP/hour.scn")" 2>"$WINE_ENV_TMP/err" | tr -d '\r' >"$WINE_ENV_TMP/out"
rc=${PIPESTATUS[0]}
grep ' resources ' "$WINE_ENV_TMP/out" >"$WINE_ENV_TMP/samples"
wanted=$(grep -c '^resources' "$WINE_ENV_TMP/hour.scn")
got=$(wc -l <"$WINE_ENV_TMP/samples")
length=$(awk 'END { print $1 }' "$WINE_ENV_TMP/out")
if [ "$rc" -ne 0 ] || [ "$got" -ne "$wanted" ] || ! grep -q ' exit' "$WINE_ENV_TMP/out"; then
  echo "hour.sh: the run failed (desk exit code $rc; $got of $wanted samples; the program's end seen: $(grep -c ' exit' "$WINE_ENV_TMP/out"))" >&2
  tail -n 20 "$WINE_ENV_TMP/out" >&2
  cat "$WINE_ENV_TMP/err" >&2
  exit 1
fi
echo "samples (scenario seconds, then GDI objects, windows, working set and peak in KiB):"
awk '{ print "  " $0 }' "$WINE_ENV_TMP/samples"
awk -v span="$length" '{ gdi = $4; win = $6; mem = $8; peak = $10
       if (NR == 1 || gdi < gmin) gmin = gdi; if (gdi > gmax) gmax = gdi
       if (NR == 1 || win < wmin) wmin = win; if (win > wmax) wmax = win }
     NR == 2 { m2 = mem }
     END { printf "after %.0f s of use: peak working set %d KiB, working set %d KiB (%d KiB after the first minute); GDI objects %d to %d, windows %d to %d over all %d samples\n", span, peak, mem, m2, gmin, gmax, wmin, wmax, NR }' \
  "$WINE_ENV_TMP/samples"
cat "$WINE_ENV_TMP/modes"
