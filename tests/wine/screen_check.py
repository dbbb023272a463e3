#!/usr/bin/env python3
"""Finds the test desk's picture of a window on the X server's screen.

    screen_check.py PICTURE.png SCREEN.xwd

SCREEN.xwd is the whole screen as xwd reads it from the X server (xwd -root).
The picture must stand somewhere on the screen exactly, every pixel: what
the desk takes of a window is what the screen shows there (with nothing
over the window). Exit code 0 when it does, 1 when it does not.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from compare_png import read_png  # noqa: E402


def shift_of(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift


def read_xwd(path):
    """(width, height, rows): each row the screen's pixels as RGB bytes."""
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    (header_size, version, pixmap_format, depth, width, height, _xoffset, byte_order, _unit, _bit_order, _pad,
     bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask, blue_mask, _bits_per_rgb, _entries, ncolors,
     *_rest) = fields
    if version != 7 or pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise ValueError(f"{path}: only version 7 ZPixmap files of 24 or 32 bits per pixel are read "
                         f"(version {version}, format {pixmap_format}, {bits_per_pixel} bits, depth {depth})")
    start = header_size + 12 * ncolors
    step = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * step]
        if order == "little" and (red_mask, green_mask, blue_mask) == (0xFF0000, 0xFF00, 0xFF):
            rgb = bytearray(3 * width)  # blue, green, red (and a pad byte at 32 bits) in each pixel
            rgb[0::3], rgb[1::3], rgb[2::3] = line[2::step], line[1::step], line[0::step]
        else:
            rgb = bytearray()
            for x in range(width):
                v = int.from_bytes(line[x * step:(x + 1) * step], order)
                rgb += bytes(((v & m) >> shift_of(m)) & 255 for m in (red_mask, green_mask, blue_mask))
        rows.append(bytes(rgb))
    return width, height, rows


def find(picture_rows, screen_rows):
    """The (x, y) where the picture stands on the screen whole, or None."""
    first = picture_rows[0]
    for y in range(len(screen_rows) - len(picture_rows) + 1):
        at = screen_rows[y].find(first)
        while at >= 0:
            if at % 3 == 0 and all(screen_rows[y + dy][at:at + len(row)] == row
                                   for dy, row in enumerate(picture_rows)):
                return at // 3, y
            at = screen_rows[y].find(first, at + 1)
    return None


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    w, h, pixels = read_png(argv[1])
    picture = [bytes(c for p in row for c in p) for row in pixels]
    sw, sh, screen = read_xwd(argv[2])
    place = find(picture, screen)
    name = os.path.basename(argv[1])
    if place is None:
        print(f"{name} ({w}x{h}) stands nowhere on the X server's {sw}x{sh} screen")
        return 1
    print(f"{name} ({w}x{h}) is what the X server's screen shows at {place[0]},{place[1]}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
