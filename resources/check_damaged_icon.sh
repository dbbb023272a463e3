#!/bin/sh
# The icon check must refuse a damaged icon: a copy of the icon file whose
# last image (16 pixels, 16 colours) has its AND mask cleared, so that its
# corners turn opaque, must fail the check.
#   check_damaged_icon.sh RESCHECK ICON_FILE WORK_DIR
set -eu
rescheck=$1 icon=$2 work=$3
mkdir -p "$work"
damaged=$work/damaged.ico
cp "$icon" "$damaged"
size=$(wc -c < "$damaged")
# 16 rows of 4 bytes: the whole mask of the last image.
dd if=/dev/zero of="$damaged" bs=1 seek=$((size - 64)) count=64 conv=notrunc 2>/dev/null
"$rescheck" ico "$icon" >/dev/null
if "$rescheck" ico "$damaged" 2>/dev/null; then
  echo "check_damaged_icon: the damaged icon passed the check" >&2
  exit 1
fi
echo "check_damaged_icon: damaged icon refused"
