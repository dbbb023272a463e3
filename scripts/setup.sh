#!/usr/bin/env bash
# Installs everything a fresh Debian 12 machine needs to build and test
# Melowisp: native tool chain, the mingw-w64 cross compilers, Wine (64-bit
# only: the tests run the 64-bit programs, through Wine's 64-bit loader, so the
# machine need not run 32-bit Linux programs; the 32-bit build is compiled and
# linked, never run), Xvfb, GoogleTest, Google Benchmark, libpng, clang for fuzzing and
# python3 (the test run turns bitmaps into PNG files with it, and drives the soak),
# and the fonts Wine draws with here: DejaVu Sans (the README's pictures are
# drawn with it and nothing else) and a CJK font, for titles in Chinese or
# Japanese in the pictures under Wine.
# Safe to run again: it only installs what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git zip python3
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libpng-dev zlib1g-dev
  g++-mingw-w64-x86-64 g++-mingw-w64-i686 mingw-w64-tools binutils-mingw-w64
  wine wine64 xvfb xauth x11-utils
  fonts-dejavu-core fonts-wqy-microhei
)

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
