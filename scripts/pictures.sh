#!/usr/bin/env bash
# Makes the README's pictures again, into docs/pictures: the main window and
# the settings window as the test desk shows them under Wine, and the gallery
# of the button's looks drawn with GDI. Sets up and builds what it needs
# (the win64 preset's melowisp.exe and test desk, and its Wine prefix). The
# wine.pictures test fails until what it makes is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target melowisp melowisp-desk
prefix="$PWD/build/win64/wine-prefix"
tests/wine/prepare_prefix.sh "$prefix"
rm -f docs/pictures/*.png
tests/wine/take_pictures.sh "$prefix" build/win64/bin/melowisp-desk.exe docs/pictures
