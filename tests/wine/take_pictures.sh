#!/usr/bin/env bash
# Takes the README's pictures under Wine and writes them, packed small, into
# a folder: take_pictures.sh PREFIX DESK.exe FOLDER
#   the pictures docs/pictures/windows.scn takes (the windows as the program
#   shows them), and button-looks.png, the gallery of the button's looks drawn
#   with GDI.
# Wine draws them with the fonts pictures_fonts.conf names and no other.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_env.sh"
prefix=$(realpath -m "$1") desk=$(realpath "$2") folder=$3
scenario="$here/../../docs/pictures/windows.scn"
fonts="$here/pictures_fonts.conf"
for font in $(sed -n 's#.*<glob>\(/[^<]*\)</glob>.*#\1#p' "$fonts"); do
  if [ ! -f "$font" ]; then
    echo "take_pictures: the pictures are drawn with $font, which is missing; scripts/setup.sh installs it" >&2
    exit 1
  fi
done
export FONTCONFIG_FILE="$fonts"
mkdir -p "$folder"
folder=$(realpath "$folder")
wine_env_start "$prefix"
cd "$WINE_ENV_TMP"
if ! timeout 300 "$WINELOADER" "$desk" "$(wine_path "$scenario")" >desk.out 2>&1; then
  echo "take_pictures: the desk failed on $scenario:" >&2
  cat desk.out >&2
  exit 1
fi
if ! timeout 300 "$WINELOADER" "$desk" --gallery button-looks.bmp >gallery.out 2>&1; then
  echo "take_pictures: the desk drew no gallery:" >&2
  cat gallery.out >&2
  exit 1
fi
for picture in $(sed -n 's/^screenshot \([^ ]*\).*/\1/p' "$scenario") button-looks.bmp; do
  python3 "$here/pack_png.py" "$picture" "$folder/${picture%.*}.png" || exit 1
done
