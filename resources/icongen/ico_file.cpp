/*
 * Lays out the icon file: a directory header, one 16-byte entry per image, and then the image data
 * in the same order as the entries. Each entry's offset is the running total of the directory size
 * and the sizes of the images before it.
 */
#include "ico_file.h"

namespace icongen {

Bytes EncodeIcoFile(std::span<const IconImage> images) {
  constexpr std::uint32_t kDirSize = 6, kEntrySize = 16;
  Bytes out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // type: icon
  Put16(out, static_cast<unsigned>(images.size()));
  // The first image follows the directory; for 18 images that is 6 + 16 × 18 = 294 bytes.
  std::uint32_t offset = kDirSize + kEntrySize * static_cast<std::uint32_t>(images.size());
  for (const IconImage& image : images) {
    // The width and height fields are single bytes, so 256 is written as 0.
    const unsigned side = image.size == 256 ? 0 : static_cast<unsigned>(image.size);
    Put8(out, side);                                   // width
    Put8(out, side);                                   // height
    // 4 bits gives 16 colours; 8 and 32 bits give 0.
    Put8(out, image.bits < 8 ? 1u << image.bits : 0);  // colours in the palette, 0 for 256 or more
    Put8(out, 0);                                      // reserved
    Put16(out, 1);                                     // planes
    Put16(out, static_cast<unsigned>(image.bits));
    Put32(out, static_cast<std::uint32_t>(image.dib.size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(image.dib.size());
  }
  for (const IconImage& image : images) out.insert(out.end(), image.dib.begin(), image.dib.end());
  return out;
}

}  // namespace icongen
