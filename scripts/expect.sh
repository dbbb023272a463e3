#!/usr/bin/env bash
# Writes the expected transcript of each scenario given: runs it on the
# simulated desktop, with the options of its "# options:" line as the test
# does, puts the transcript beside it as NAME.expect, and shows what changed
# (the whole transcript for a new scenario). Read it before committing: the
# tests take it as the truth from then on, on both desktops.
#   scripts/expect.sh tests/scenarios/NAME.scn...
# A scenario that stops with an error leaves its .expect as it was. Pictures
# that a scenario takes are not kept.
set -uo pipefail
if [ $# -eq 0 ]; then
  echo "usage: scripts/expect.sh SCENARIO.scn..." >&2
  exit 2
fi
scenarios=() shown=()
for scenario in "$@"; do
  if [[ $scenario != *.scn ]] || [ ! -f "$scenario" ]; then
    echo "expect.sh: $scenario is not a scenario file (NAME.scn)" >&2
    exit 2
  fi
  scenarios+=("$(realpath "$scenario")")
  shown+=("${scenario%.scn}.expect")
done
cd "$(dirname "$0")/.."
if [ ! -f build/native/build.ninja ]; then
  cmake --preset native -DMELOWISP_TESTS_OPTIONAL=ON >/dev/null || exit 1
fi
cmake --build --preset native --target melowisp-sim >&2 || exit 1
sim=$PWD/build/native/bin/melowisp-sim

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for i in "${!scenarios[@]}"; do
  scenario=${scenarios[$i]}
  expected=${scenario%.scn}.expect
  options=$(sed -n 's/^# options: //p' "$scenario" | head -n 1)
  (cd "$work" && timeout 60 "$sim" $options "$scenario") >"$work/transcript"
  rc=$?
  if [ $rc -ne 0 ]; then
    echo "${shown[$i]}: left as it was, the scenario stopped (exit code $rc)" >&2
    status=1
  elif [ ! -f "$expected" ]; then
    cp "$work/transcript" "$expected"
    echo "${shown[$i]}: new, $(wc -l <"$expected") events:"
    cat "$expected"
  elif cmp -s "$expected" "$work/transcript"; then
    echo "${shown[$i]}: unchanged"
  else
    echo "${shown[$i]}: changed (- before, + now):"
    diff -u --label before --label now "$expected" "$work/transcript" | tail -n +3
    cp "$work/transcript" "$expected"
  fi
done
exit $status
