// Picture objects held by the button: a bitmap, or an icon (a picture with
// see-through pixels), with its size in HIMETRIC units (0.01 mm).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas_pixels.h"

namespace mw::button {

struct Picture {
  enum class Kind { Bitmap, Icon };
  Kind kind = Kind::Bitmap;
  platform::Image image;
  int himetricWidth = 0, himetricHeight = 0;
  std::string source;  // where it was loaded from; written to stored settings

  bool Empty() const { return image.width == 0 || image.height == 0; }
};

// No object at all is a null reference; an empty picture is an object.
using PictureRef = std::shared_ptr<const Picture>;

// A picture made from an image shown at `dpi` dots per inch.
PictureRef MakePicture(platform::Image image, std::string source, int dpi = 96);
PictureRef EmptyPicture();

// The largest picture a button takes, in pixels a side; it bounds the memory
// a picture can take.
inline constexpr int kMaxPictureSide = 4096;

// The sides a bitmap file ("BM") claims in its header, from the file's first
// 26 bytes; nullopt for anything else or a header cut short. Read before the
// picture is decoded, so that a file claiming a huge picture is refused
// without its pixels ever being held.
struct PictureSides {
  std::int64_t width = 0, height = 0;
};
std::optional<PictureSides> BitmapFileSides(std::string_view head);

// HIMETRIC to pixels at the given resolution, rounded to the nearest
// integer (halves to even).
int HimetricToPixels(int himetric, int dpi);

// The picture drawn into a width x height image: a bitmap's top-left pixels
// (outside the bitmap: `fill`); an icon drawn at its own size over `fill`.
platform::Image RenderPicture(const Picture& picture, int width, int height, platform::Rgb fill);

}  // namespace mw::button
