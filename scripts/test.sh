#!/usr/bin/env bash
# Sets up, builds every preset and runs every test: the native suite (with
# address and undefined-behaviour sanitizers) and the Wine suite, which runs
# the real melowisp.exe against the test desk.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

echo "== native build and tests"
cmake --preset native
cmake --build --preset native
ctest --preset native --parallel 2

echo "== 100,000 repaints of every button type, heap counted (no sanitizers)"
cmake --preset native-release
cmake --build --preset native-release --target melowisp_button_leak_tests
MELOWISP_LEAK_REPAINTS=100000 build/native-release/bin/melowisp_button_leak_tests

echo "== fuzz build and short fuzz runs"
cmake --preset fuzz && cmake --build --preset fuzz && ctest --preset fuzz

echo "== Windows i686 build (compiled and linked; nothing runs the 32-bit programs)"
cmake --preset win32
cmake --build --preset win32

echo "== Windows x86_64 build and Wine tests"
cmake --preset win64
cmake --build --preset win64
ctest --preset win64
