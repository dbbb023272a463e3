#!/usr/bin/env bash
# Runs one fuzz target on a fresh copy of its seed corpus:
#   run_fuzzer.sh PROGRAM NAME WORKDIR [libFuzzer options...]
# WORKDIR receives corpus/ (the seeds and what the run adds) and artifacts/
# (any input that crashed, with the report in log.txt). The exit code is
# libFuzzer's: 0 when nothing was found.
set -euo pipefail
program=$1 name=$2 work=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
cp "$here/corpus/$name/"* "$work/corpus/"
# The build writes the target's dictionary beside the program (for the
# channel target, with the command words added to fuzz/channel.dict).
if [ ! -f "$program.dict" ]; then
  echo "run_fuzzer.sh: $program.dict is missing: build the fuzz preset" >&2
  exit 1
fi

"$program" -dict="$program.dict" -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$@" "$work/corpus" 2>&1 | tee "$work/log.txt"
exit "${PIPESTATUS[0]}"
