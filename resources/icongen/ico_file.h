// The icon file: ICONDIR, one ICONDIRENTRY per image, then the images.
#pragma once

#include <span>

#include "bytes.h"

namespace icongen {

struct IconImage {
  int size = 0;  // width and height in pixels, 1 to 256
  int bits = 0;  // 4, 8 or 32
  Bytes dib;     // as made by EncodeDib32 or EncodeDibIndexed
};

Bytes EncodeIcoFile(std::span<const IconImage> images);

}  // namespace icongen
