// A picture of all the icon's images side by side, enlarged, on a
// checkerboard that shows the transparent pixels. The largest image is
// enlarged `scale` times and every other one to the same cell size.
#pragma once

#include <vector>

#include "image.h"

namespace icongen {

struct PreviewRow {
  std::vector<Image> images;  // same size, shown left to right
};

Image ComposePreview(const std::vector<PreviewRow>& rows, int scale);

}  // namespace icongen
