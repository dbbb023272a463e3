#!/usr/bin/env python3
"""Compares a picture with a reference kept in the tree.

    compare_png.py SEEN REFERENCE [--same-at-least PERCENT] [--drawn-at-least PERCENT]
                   [--background X,Y,...]

The two pictures must have the same size. By default every pixel must be the
same; with --same-at-least, that share of the pixels must be (for a canvas
whose system colours differ from the reference's). --drawn-at-least: that
share of the pixels must differ from the sheet's background (RGB 0xD4D0C8),
so that a sheet with little or nothing drawn on it fails. --background lists
points that must show that background, whatever the canvas. Reads the 8-bit
RGB and RGBA PNG files both desktops write, and the 8-bit indexed ones
tests/wine/pack_png.py writes.
"""
import struct
import sys
import zlib

BACKGROUND = (0xD4, 0xD0, 0xC8)


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, chunks, header, palette = 8, [], None, []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body) - 2, 3)]
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    if header is None:
        raise ValueError(f"{path}: no header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 3, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB, RGBA or indexed, not interlaced")
    step = {2: 3, 3: 1, 6: 4}[colour]
    raw = zlib.decompress(b"".join(chunks))
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        if colour == 3:
            rows.append([palette[i] for i in line])
        else:
            rows.append([tuple(line[x * step:x * step + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def main(argv):
    args = argv[1:]
    if len(args) < 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    seen_path, reference_path = args[0], args[1]
    at_least, drawn_at_least, points = 100.0, 0.0, []
    rest = args[2:]
    while rest:
        option, value, rest = rest[0], rest[1], rest[2:]
        if option == "--same-at-least":
            at_least = float(value)
        elif option == "--drawn-at-least":
            drawn_at_least = float(value)
        elif option == "--background":
            numbers = [int(v) for v in value.split(",")]
            points = list(zip(numbers[0::2], numbers[1::2]))
        else:
            print(f"unknown option {option}", file=sys.stderr)
            return 2
    w, h, seen = read_png(seen_path)
    rw, rh, reference = read_png(reference_path)
    if (w, h) != (rw, rh):
        print(f"{seen_path} is {w}x{h}, the reference {rw}x{rh}")
        return 1
    same = sum(1 for y in range(h) for x in range(w) if seen[y][x] == reference[y][x])
    share = 100.0 * same / (w * h)
    failed = False
    if share < at_least:
        first = next((x, y) for y in range(h) for x in range(w) if seen[y][x] != reference[y][x])
        print(f"{share:.2f} % of the pixels as in the reference, at least {at_least:g} % wanted; "
              f"the first other one at {first}: {seen[first[1]][first[0]]} instead of {reference[first[1]][first[0]]}")
        failed = True
    drawn = 100.0 * sum(1 for row in seen for pixel in row if pixel != BACKGROUND) / (w * h)
    if drawn < drawn_at_least:
        print(f"{drawn:.2f} % of the pixels drawn on the background, at least {drawn_at_least:g} % wanted")
        failed = True
    for x, y in points:
        if not (0 <= x < w and 0 <= y < h) or seen[y][x] != BACKGROUND:
            got = seen[y][x] if 0 <= x < w and 0 <= y < h else "outside"
            print(f"({x}, {y}) shows {got}, not the background {BACKGROUND}")
            failed = True
    if not failed:
        print(f"{w}x{h}, {share:.2f} % of the pixels as in the reference, {drawn:.2f} % drawn on the background")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
