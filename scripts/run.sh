#!/usr/bin/env bash
# Sets up, builds and starts Melowisp on the simulated desktop.
#   scripts/run.sh [--empty]       interactive on a terminal (on a ready desktop,
#                                  or an empty one), else the demo
#   scripts/run.sh SCENARIO.scn    runs a scenario and prints its transcript
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >&2
cmake --preset native >/dev/null
cmake --build --preset native --target melowisp-sim >&2
exec build/native/bin/melowisp-sim "$@"
