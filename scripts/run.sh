#!/usr/bin/env bash
# Sets up, builds and starts Melowisp on the simulated desktop.
#   scripts/run.sh [--empty]       interactive on a terminal (on a ready desktop,
#                                  or an empty one), else the demo
#   scripts/run.sh SCENARIO.scn    runs a scenario and prints its transcript
# It installs only what the simulated desktop needs (scripts/setup.sh --sim)
# and builds melowisp-sim alone; the tests come with scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --sim >&2
if [ ! -f build/native/build.ninja ]; then
  cmake --preset native -DMELOWISP_TESTS_OPTIONAL=ON >/dev/null
fi
cmake --build --preset native --target melowisp-sim >&2
exec build/native/bin/melowisp-sim "$@"
