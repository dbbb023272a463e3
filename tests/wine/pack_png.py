#!/usr/bin/env python3
"""Writes a picture as a small PNG, every pixel kept: pack_png.py IN OUT.png

IN is a bitmap (.bmp, as bmp_to_png.py reads) or an 8-bit PNG (as
compare_png.py reads). A picture of at most 256 colours becomes an indexed
PNG, its palette in order of colour value; any other an RGB PNG. Rows are
left unfiltered: on the flat colours of a window that packs best. No chunk
carries a date or a name, so the same pixels give the same file. Standard
library only.
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from compare_png import read_png  # noqa: E402
from bmp_to_png import BadBitmap, _chunk, read_bmp  # noqa: E402


def read_picture(path):
    """(width, height, rows): rows top first, each bytes of R, G, B."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] == b"BM":
        return read_bmp(data)
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("neither a bitmap nor a PNG file")
    width, height, rows = read_png(path)
    return width, height, [bytes(value for pixel in row for value in pixel) for row in rows]


def png_bytes(width, height, rows):
    colours = sorted({row[x:x + 3] for row in rows for x in range(0, 3 * width, 3)})
    if len(colours) <= 256:
        index = {colour: i for i, colour in enumerate(colours)}
        rows = [bytes(index[row[x:x + 3]] for x in range(0, 3 * width, 3)) for row in rows]
        kind, palette = 3, _chunk(b"PLTE", b"".join(colours))
    else:
        kind, palette = 2, b""
    packer = zlib.compressobj(9, zlib.DEFLATED, 15, 9)
    data = packer.compress(b"".join(b"\x00" + row for row in rows)) + packer.flush()
    header = struct.pack(">IIBBBBB", width, height, 8, kind, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + palette + _chunk(b"IDAT", data) + _chunk(b"IEND", b"")


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: pack_png.py IN OUT.png\n")
        return 2
    try:
        width, height, rows = read_picture(argv[1])
    except (OSError, ValueError, IndexError, BadBitmap, struct.error, zlib.error) as e:
        sys.stderr.write("pack_png: %s: %s\n" % (argv[1], e))
        return 1
    data = png_bytes(width, height, rows)
    with open(argv[2], "wb") as f:
        f.write(data)
    print("%s: %d x %d, %d bytes" % (argv[2], width, height, len(data)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
