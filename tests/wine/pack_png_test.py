#!/usr/bin/env python3
"""The README's pictures are packed by pack_png.py and compared after it, so a
fault in the packing would pass unseen in both: here each kind of picture goes
through it and must read back, with compare_png.py's reader, pixel for pixel."""
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
import pack_png  # noqa: E402
from compare_png import read_png  # noqa: E402


def picture(width, height, colour):
    """Rows of RGB bytes, colour(x, y) giving each pixel."""
    return [bytes(v for x in range(width) for v in colour(x, y)) for y in range(height)]


# name, width, height, colour of each pixel, the PNG colour type expected
# (3 indexed, 2 RGB)
CASES = [
    ("one pixel", 1, 1, lambda x, y: (0xD4, 0xD0, 0xC8), 3),
    ("a window's few colours", 40, 9, lambda x, y: [(0, 0, 0), (255, 255, 255), (0x0A, 0x24, 0x6A)][(x + y) % 3], 3),
    ("exactly 256 colours", 16, 16, lambda x, y: (x * 16, y * 16, 7), 3),
    ("257 colours", 257, 2, lambda x, y: (x % 256, x // 256, y * 0), 2),
    ("a gradient of thousands", 120, 40, lambda x, y: (x * 2, y * 6, (x * y) % 256), 2),
]


class PackTest(unittest.TestCase):
    def test_every_pixel_kept(self):
        for name, width, height, colour, kind in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as d:
                rows = picture(width, height, colour)
                data = pack_png.png_bytes(width, height, rows)
                self.assertEqual(data[25], kind, "colour type")
                self.assertEqual(pack_png.png_bytes(width, height, rows), data, "the same pixels, the same file")
                path = os.path.join(d, "p.png")
                with open(path, "wb") as f:
                    f.write(data)
                w, h, seen = read_png(path)
                self.assertEqual((w, h), (width, height))
                self.assertEqual([bytes(v for pixel in row for v in pixel) for row in seen], rows)
                # And again from the packed file, as the pictures are read.
                self.assertEqual(pack_png.read_picture(path), (width, height, rows))

    def test_bad_input_is_refused(self):
        with tempfile.TemporaryDirectory() as d:
            for name, content in [("empty", b""), ("not a picture", b"hello"), ("cut PNG", b"\x89PNG\r\n\x1a\n\0\0"),
                                  ("no header", b"\x89PNG\r\n\x1a\n\0\0\0\0IEND\xaeB`\x82"),
                                  ("cut bitmap", b"BM" + bytes(60))]:
                with self.subTest(name):
                    path = os.path.join(d, "in")
                    with open(path, "wb") as f:
                        f.write(content)
                    self.assertEqual(pack_png.main(["pack_png.py", path, os.path.join(d, "out.png")]), 1)


if __name__ == "__main__":
    unittest.main()
