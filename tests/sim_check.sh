#!/usr/bin/env bash
# Runs a scenario through melowisp-sim and compares its transcript, times
# included, with the expected one: sim_check.sh SIM SCENARIO EXPECTED
# A line "# options: ..." in the scenario gives the runner's options.
sim=$1 scenario=$2 expected=$3
if [ ! -f "$expected" ]; then
  echo "no expected transcript $expected: write it with scripts/expect.sh tests/scenarios/$(basename "$scenario") and read it"
  exit 1
fi
options=$(sed -n 's/^# options: //p' "$scenario" | head -n 1)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
timeout 60 "$sim" $options "$scenario" >"$out"
rc=$?
if [ $rc -ne 0 ] || ! cmp -s "$expected" "$out"; then
  echo "simulated run of $(basename "$scenario"): exit code $rc"
  echo "--- expected / +++ seen"
  diff -u "$expected" "$out" | tail -n +3
  exit 1
fi
echo "transcript of $(basename "$scenario") matches ($(wc -l <"$out") events)"
