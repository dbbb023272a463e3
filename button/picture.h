// Picture objects held by the button: a bitmap, or an icon (a picture with
// see-through pixels), with its size in HIMETRIC units (0.01 mm).
#pragma once

#include <memory>
#include <string>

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

// HIMETRIC to pixels at the given resolution, rounded to the nearest
// integer (halves to even).
int HimetricToPixels(int himetric, int dpi);

// The picture drawn into a width x height image: a bitmap's top-left pixels
// (outside the bitmap: `fill`); an icon drawn at its own size over `fill`.
platform::Image RenderPicture(const Picture& picture, int width, int height, platform::Rgb fill);

}  // namespace mw::button
