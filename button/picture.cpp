/*
 * Builds shared picture objects sized in HIMETRIC units, reads the sides a bitmap file claims from
 * its header bytes, converts HIMETRIC back to pixels, and draws a picture into an image of fixed
 * size. MakePicture derives the HIMETRIC size from the pixel sides and a dpi. HimetricToPixels
 * turns that size back into pixels at the screen's dpi, and RenderPicture then crops or pads the
 * image to those sides.
 */
#include "button/picture.h"

#include <cmath>

namespace mw::button {

PictureRef MakePicture(platform::Image image, std::string source, int dpi) {
  auto p = std::make_shared<Picture>();
  // An image with no opacity data is a Bitmap; any opacity data makes it an Icon, whose
  // see-through pixels RenderPicture leaves as the fill.
  p->kind = image.opaque.empty() ? Picture::Kind::Bitmap : Picture::Kind::Icon;
  // A pixel count becomes hundredths of a millimetre: pixels * 2540 / dpi, rounded. For example,
  // 32 pixels at 96 dpi gives 846.67, stored as 847.
  p->himetricWidth = static_cast<int>(std::lround(image.width * 2540.0 / dpi));
  p->himetricHeight = static_cast<int>(std::lround(image.height * 2540.0 / dpi));
  p->image = std::move(image);
  p->source = std::move(source);
  return p;
}

PictureRef EmptyPicture() {
  // Built once, so every call returns the same shared empty object.
  static const PictureRef empty = std::make_shared<Picture>();
  return empty;
}

namespace {
std::uint32_t Little(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint32_t v = 0;
  // Little-endian: byte i is shifted by 8*i bits. The bytes 0x28 0x00 0x00 0x00 read as 40.
  for (std::size_t i = 0; i < size; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return v;
}
}  // namespace

std::optional<PictureSides> BitmapFileSides(std::string_view head) {
  // File header (14 bytes), then the size of the bitmap header: 12 for the
  // old header with 16-bit sides, more for the newer ones with signed 32-bit
  // sides (a negative height: rows top-down).
  if (head.size() < 18 || head[0] != 'B' || head[1] != 'M') return std::nullopt;
  const std::uint32_t headerSize = Little(head, 14, 4);
  if (headerSize == 12) {
    if (head.size() < 22) return std::nullopt;
    // The old header stores unsigned 16-bit sides at offsets 18 and 20.
    return PictureSides{Little(head, 18, 2), Little(head, 20, 2)};
  }
  if (head.size() < 26) return std::nullopt;
  const auto width = static_cast<std::int32_t>(Little(head, 18, 4));
  const auto height = static_cast<std::int32_t>(Little(head, 22, 4));
  // The height is negated in 64 bits, so the most negative 32-bit value still gives a positive
  // side.
  return PictureSides{width, height < 0 ? -static_cast<std::int64_t>(height) : height};
}

int HimetricToPixels(int himetric, int dpi) {
  // Rounds in the current rounding mode, which is nearest-even by default. 847 HIMETRIC at 96 dpi
  // gives 32.01, so 32.
  return static_cast<int>(std::nearbyint(himetric * static_cast<double>(dpi) / 2540.0));
}

platform::Image RenderPicture(const Picture& picture, int width, int height, platform::Rgb fill) {
  platform::Image out(width, height, fill);
  const platform::Image& src = picture.image;
  // Only the area shared by the output and the source is copied; output pixels beyond the source
  // keep the fill.
  for (int y = 0; y < height && y < src.height; ++y) {
    for (int x = 0; x < width && x < src.width; ++x) {
      if (picture.kind == Picture::Kind::Icon && !src.IsOpaque(x, y)) continue;
      out.Set(x, y, src.At(x, y));
    }
  }
  return out;
}

}  // namespace mw::button
