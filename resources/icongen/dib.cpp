/*
 * Writes one icon image as a header, an optional palette, the colour rows and a one-bit AND mask.
 * Both the colour rows and the mask rows run from the bottom row of the picture to the top. The
 * 32-bit form derives its mask from alpha. The indexed form packs several palette indices into
 * each byte and takes its mask from the image's transparent flags.
 */
#include "dib.h"

namespace icongen {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;

std::uint32_t RowBytes(int width, int bits) {
  // Rows are padded to whole 32-bit words: 20 pixels at 4 bits gives (80 + 31) / 32 × 4 = 12
  // bytes, and the 1-bit mask gives 4 bytes.
  return static_cast<std::uint32_t>((width * bits + 31) / 32 * 4);
}

void PutInfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t palette_entries) {
  // The size counts both the colour bitmap and the mask, since both follow the header.
  const std::uint32_t image_bytes = (RowBytes(width, bits) + RowBytes(width, 1)) * static_cast<std::uint32_t>(height);
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(2 * height));  // XOR bitmap and AND mask
  Put16(out, 1);                                     // planes
  Put16(out, static_cast<unsigned>(bits));
  Put32(out, 0);  // BI_RGB, no compression
  Put32(out, image_bytes);
  Put32(out, 0);  // horizontal resolution: unused
  Put32(out, 0);  // vertical resolution: unused
  Put32(out, palette_entries);
  Put32(out, 0);  // every colour is important
}

// AND mask: one bit per pixel, 1 where the background shows through.
template <typename IsClear>
void PutAndMask(Bytes& out, int width, int height, IsClear is_clear) {
  const std::uint32_t row_bytes = RowBytes(width, 1);
  // The mask is written bottom-up, like the colour rows, so the two line up row for row.
  for (int y = height - 1; y >= 0; --y) {
    Bytes row(row_bytes, 0);
    for (int x = 0; x < width; ++x) {
      // The leftmost pixel goes in the most significant bit of each byte.
      if (is_clear(x, y)) row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

}  // namespace

Bytes EncodeDib32(const Image& image) {
  Bytes out;
  PutInfoHeader(out, image.width, image.height, 32, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgba& p = image.at(x, y);
      Put8(out, p.b);
      Put8(out, p.g);
      Put8(out, p.r);
      Put8(out, p.a);
    }
  }
  // The mask marks the same pixels that Quantise turns transparent, so all three image depths
  // agree on the outline.
  PutAndMask(out, image.width, image.height, [&](int x, int y) { return image.at(x, y).a < kOpaqueThreshold; });
  return out;
}

Bytes EncodeDibIndexed(const IndexedImage& image, int bits) {
  Bytes out;
  PutInfoHeader(out, image.width, image.height, bits, static_cast<std::uint32_t>(image.palette.size()));
  for (const Rgba& c : image.palette) {
    Put8(out, c.b);
    Put8(out, c.g);
    Put8(out, c.r);
    // The fourth byte of each palette entry is written as zero.
    Put8(out, 0);
  }
  const std::uint32_t row_bytes = RowBytes(image.width, bits);
  // bits must divide 8; at 4 bits, two indices share a byte.
  const int per_byte = 8 / bits;
  for (int y = image.height - 1; y >= 0; --y) {
    Bytes row(row_bytes, 0);
    for (int x = 0; x < image.width; ++x) {
      const unsigned index = image.indices[static_cast<std::size_t>(y * image.width + x)];
      // The first pixel of each byte takes the high bits: at 4 bits, even x shifts by 4 and odd x
      // by 0.
      const int shift = (per_byte - 1 - x % per_byte) * bits;
      row[static_cast<std::size_t>(x / per_byte)] |= static_cast<std::uint8_t>(index << shift);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  PutAndMask(out, image.width, image.height,
             [&](int x, int y) { return image.transparent[static_cast<std::size_t>(y * image.width + x)]; });
  return out;
}

}  // namespace icongen
