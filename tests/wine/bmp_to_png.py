#!/usr/bin/env python3
"""Converts a Windows bitmap to PNG: bmp_to_png.py IN.bmp OUT.png

Reads an uncompressed 24- or 32-bit bitmap (rows bottom-up or top-down; 32-bit
also with bit-field masks) and writes an 8-bit RGB PNG. Standard library only.
Exits with status 1 and a message on a bitmap it cannot read.
"""
import struct
import sys
import zlib

BI_RGB, BI_BITFIELDS = 0, 3


class BadBitmap(Exception):
    pass


def _mask_reader(mask):
    """A function taking a 32-bit pixel to the 8-bit value under mask."""
    if mask == 0:
        return lambda _pixel: 0
    shift = (mask & -mask).bit_length() - 1
    top = mask >> shift
    return lambda pixel: ((pixel & mask) >> shift) * 255 // top


def read_bmp(data):
    """Returns (width, height, rows): rows top first, each bytes of R, G, B."""
    if len(data) < 54 or data[:2] != b"BM":
        raise BadBitmap("not a bitmap file")
    pixel_offset = struct.unpack_from("<I", data, 10)[0]
    header_size, width, height, planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    if header_size < 40:
        raise BadBitmap("unsupported header of %d bytes" % header_size)
    if width <= 0 or height == 0 or planes != 1:
        raise BadBitmap("bad size %d x %d" % (width, height))
    if bits not in (24, 32):
        raise BadBitmap("%d bits per pixel (24 or 32 expected)" % bits)
    top_down = height < 0
    height = abs(height)

    if compression == BI_RGB:
        masks = (0x00FF0000, 0x0000FF00, 0x000000FF)
    elif compression == BI_BITFIELDS and bits == 32:
        # The masks follow a 40-byte header, or sit inside a larger one.
        masks = struct.unpack_from("<III", data, 14 + 40)
    else:
        raise BadBitmap("compression %d is not supported" % compression)

    stride = (width * bits // 8 + 3) & ~3
    if pixel_offset + stride * height > len(data):
        raise BadBitmap("the pixel data is cut short")

    rows = []
    for y in range(height):
        source_row = y if top_down else height - 1 - y
        start = pixel_offset + source_row * stride
        line = data[start:start + width * bits // 8]
        if bits == 24 and compression == BI_RGB:
            rgb = bytearray(width * 3)
            rgb[0::3] = line[2::3]
            rgb[1::3] = line[1::3]
            rgb[2::3] = line[0::3]
        elif compression == BI_RGB:
            rgb = bytearray(width * 3)
            rgb[0::3] = line[2::4]
            rgb[1::3] = line[1::4]
            rgb[2::3] = line[0::4]
        else:
            red, green, blue = (_mask_reader(m) for m in masks)
            rgb = bytearray()
            for (pixel,) in struct.iter_unpack("<I", line):
                rgb += bytes((red(pixel), green(pixel), blue(pixel)))
        rows.append(bytes(rgb))
    return width, height, rows


def _chunk(kind, payload):
    body = kind + payload
    return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_bytes(width, height, rows):
    """An 8-bit RGB PNG of the rows (top first), no filtering."""
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(raw, 9)) +
            _chunk(b"IEND", b""))


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: bmp_to_png.py IN.bmp OUT.png\n")
        return 2
    try:
        with open(argv[1], "rb") as f:
            width, height, rows = read_bmp(f.read())
    except (OSError, BadBitmap, struct.error) as e:
        sys.stderr.write("bmp_to_png: %s: %s\n" % (argv[1], e))
        return 1
    with open(argv[2], "wb") as f:
        f.write(png_bytes(width, height, rows))
    print("%s: %d x %d" % (argv[2], width, height))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
