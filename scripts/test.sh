#!/usr/bin/env bash
# Sets up, builds every preset and runs every test: the native suite (with
# address and undefined-behaviour sanitizers) and the Wine suite, which runs
# the real melowisp.exe against the test desk. Each step says when it began
# (seconds since the start); docs/performance.md has the times of a run.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS=0
step() { echo "== [${SECONDS} s] $*"; }

step "setup"
bash scripts/setup.sh

# The Wine prefixes need nothing built (the stand-in session's library is
# registered by its test, once built): they are prepared while the builds
# run. A prefix left half made by a run that stopped is made again.
mkdir -p build/win64
for prefix in wine-prefix wine-prefix-session; do
  tests/wine/prepare_prefix.sh "build/win64/$prefix" >"build/win64/$prefix.log" 2>&1 &
done
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

step "native build and tests"
cmake --preset native
cmake --build --preset native
ctest --preset native --parallel 2

step "100,000 repaints of every button type, heap counted (no sanitizers)"
cmake --preset native-release
cmake --build --preset native-release --target melowisp_button_leak_tests
MELOWISP_LEAK_REPAINTS=100000 build/native-release/bin/melowisp_button_leak_tests

step "fuzz build and short fuzz runs"
cmake --preset fuzz && cmake --build --preset fuzz && ctest --preset fuzz

step "Windows i686 build (compiled and linked; nothing runs the 32-bit programs)"
cmake --preset win32
cmake --build --preset win32

step "Windows x86_64 build and Wine tests"
cmake --preset win64
cmake --build --preset win64
wait
ctest --preset win64

step "every test passed"
