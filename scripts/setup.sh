#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine needs for Melowisp; safe to run
# again: it only installs what is missing.
#   scripts/setup.sh --sim   the simulated desktop alone (scripts/run.sh): the
#                            compiler, CMake, Ninja and libpng
#   scripts/setup.sh         everything the tests need besides (scripts/test.sh):
#                            GoogleTest, Google Benchmark, python3 (the tests
#                            compare pictures and drive the soak with it), clang
#                            for fuzzing, the mingw-w64 cross compilers, Wine
#                            (64-bit only: the tests run the 64-bit programs,
#                            through Wine's 64-bit loader, so the machine need not
#                            run 32-bit Linux programs; the 32-bit build is
#                            compiled and linked, never run), Xvfb, and the
#                            fonts Wine draws with here: DejaVu Sans (the
#                            README's pictures are drawn with it and nothing
#                            else) and a CJK font, for titles in Chinese or
#                            Japanese in the pictures under Wine
set -euo pipefail

sim_packages=(g++ cmake ninja-build libpng-dev)
test_packages=(
  pkg-config git zip python3 zlib1g-dev
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  g++-mingw-w64-x86-64 g++-mingw-w64-i686 mingw-w64-tools binutils-mingw-w64
  wine wine64 xvfb xauth x11-utils x11-apps
  fonts-dejavu-core fonts-wqy-microhei
)

case "${1:-}" in
  --sim) packages=("${sim_packages[@]}") ;;
  "") packages=("${sim_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: scripts/setup.sh [--sim]" >&2; exit 2 ;;
esac

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "setup: all packages present"
fi
