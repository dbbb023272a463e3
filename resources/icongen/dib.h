// One icon image in the icon file's bitmap form: BITMAPINFOHEADER (height
// doubled for the two masks), palette, XOR bitmap and AND mask, rows from
// the bottom, each padded to four bytes.
#pragma once

#include "bytes.h"
#include "image.h"
#include "palette.h"

namespace icongen {

// 32 bits per pixel, BGRA with alpha; the AND mask marks the pixels below
// kOpaqueThreshold.
Bytes EncodeDib32(const Image& image);

// 4 or 8 bits per pixel with the image's palette; the AND mask marks the
// transparent pixels, whose colour is palette entry 0 (black).
Bytes EncodeDibIndexed(const IndexedImage& image, int bits);

}  // namespace icongen
