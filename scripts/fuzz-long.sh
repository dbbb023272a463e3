#!/usr/bin/env bash
# The long fuzz run: each target (or the one named) for 10 million inputs,
# one after the other, on a fresh copy of its seed corpus in
# build/fuzz/long/<target>/; then one line per target: inputs run, time,
# and what was found.
#   scripts/fuzz-long.sh [channel|caption|bag_parse|bag|script|dde_word|mirc_lines] [libFuzzer options...]
# Options after the target go to libFuzzer (e.g. -max_total_time=1800 to
# stop a slow target early); FUZZ_RUNS changes the number of inputs.
set -uo pipefail
cd "$(dirname "$0")/.."

targets=(channel caption bag_parse bag script dde_word mirc_lines)
if [ $# -gt 0 ] && [[ $1 != -* ]]; then
  targets=("$1")
  shift
fi
runs=${FUZZ_RUNS:-10000000}

cmake --preset fuzz >/dev/null && cmake --build --preset fuzz || exit 1

status=0
summary=()
for t in "${targets[@]}"; do
  work=build/fuzz/long/$t
  echo "== $t: $runs inputs (log: $work/log.txt)"
  start=$(date +%s)
  fuzz/run_fuzzer.sh "build/fuzz/bin/melowisp-fuzz-$t" "$t" "$work" -runs="$runs" "$@" >/dev/null 2>&1
  rc=$?
  seconds=$(( $(date +%s) - start ))
  executed=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log.txt" | grep -o '[0-9]*$' | tail -1)
  found=$(find "$work/artifacts" -type f | wc -l)
  if [ "$rc" -eq 0 ] && [ "$found" -eq 0 ]; then
    result="crashes: none"
  elif [ "$found" -eq 0 ]; then
    result="stopped early (exit $rc), nothing found"
    status=1
  else
    result="FOUND (exit $rc): $(ls "$work/artifacts" | tr '\n' ' ')"
    status=1
  fi
  summary+=("$t: ${executed:-?} inputs in ${seconds} s, $result")
done

echo "== result"
printf '%s\n' "${summary[@]}"
exit $status
