#include "button/picture.h"

#include <cmath>

namespace mw::button {

PictureRef MakePicture(platform::Image image, std::string source, int dpi) {
  auto p = std::make_shared<Picture>();
  p->kind = image.opaque.empty() ? Picture::Kind::Bitmap : Picture::Kind::Icon;
  p->himetricWidth = static_cast<int>(std::lround(image.width * 2540.0 / dpi));
  p->himetricHeight = static_cast<int>(std::lround(image.height * 2540.0 / dpi));
  p->image = std::move(image);
  p->source = std::move(source);
  return p;
}

PictureRef EmptyPicture() {
  static const PictureRef empty = std::make_shared<Picture>();
  return empty;
}

int HimetricToPixels(int himetric, int dpi) {
  return static_cast<int>(std::nearbyint(himetric * static_cast<double>(dpi) / 2540.0));
}

platform::Image RenderPicture(const Picture& picture, int width, int height, platform::Rgb fill) {
  platform::Image out(width, height, fill);
  const platform::Image& src = picture.image;
  for (int y = 0; y < height && y < src.height; ++y) {
    for (int x = 0; x < width && x < src.width; ++x) {
      if (picture.kind == Picture::Kind::Icon && !src.IsOpaque(x, y)) continue;
      out.Set(x, y, src.At(x, y));
    }
  }
  return out;
}

}  // namespace mw::button
