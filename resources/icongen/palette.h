// Reduction of an RGBA picture to 16 or 256 colours with a palette of its
// own (median cut), for the icon's 4- and 8-bit images.
#pragma once

#include <cstdint>
#include <vector>

#include "image.h"

namespace icongen {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<Rgba> palette;          // exactly 2^bits entries, alpha 0; entry 0 is black
  std::vector<std::uint8_t> indices;  // width * height, rows from the top
  std::vector<bool> transparent;      // width * height: pixel shows what is behind
};

// bits is 4 or 8. Pixels below kOpaqueThreshold become transparent with
// index 0 (black), as the icon's AND mask requires.
IndexedImage Quantise(const Image& image, int bits);

}  // namespace icongen

namespace icongen {

// The indexed picture as RGBA again (transparent pixels with alpha 0).
Image ToImage(const IndexedImage& image);

}  // namespace icongen
