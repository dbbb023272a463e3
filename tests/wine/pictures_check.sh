#!/usr/bin/env bash
# Takes the README's pictures again into FOLDER and compares them pixel for
# pixel with the ones in docs/pictures: pictures_check.sh PREFIX DESK.exe FOLDER
here=$(cd "$(dirname "$0")" && pwd)
prefix=$1 desk=$2 folder=$3
committed="$here/../../docs/pictures"
rm -rf "$folder"
"$here/take_pictures.sh" "$prefix" "$desk" "$folder" || exit 1
stale=0
for seen in "$folder"/*.png; do
  name=$(basename "$seen")
  if [ ! -f "$committed/$name" ]; then
    echo "docs/pictures/$name: missing"
    stale=1
  elif ! python3 "$here/../compare_png.py" "$seen" "$committed/$name" >"$folder/$name.diff"; then
    echo "docs/pictures/$name: not as the program is drawn now: $(cat "$folder/$name.diff")"
    stale=1
  fi
done
for kept in "$committed"/*.png; do
  [ -f "$folder/$(basename "$kept")" ] || { echo "docs/pictures/$(basename "$kept"): no longer taken"; stale=1; }
done
if [ $stale -ne 0 ]; then
  echo "The README's pictures are out of date. Run scripts/pictures.sh, look at the pictures and commit them."
  echo "(They are drawn with the fonts scripts/setup.sh installs, under Debian 12's Wine; the new ones are in $folder.)"
  exit 1
fi
echo "the README's pictures are up to date: $(cd "$folder" && echo *.png)"
