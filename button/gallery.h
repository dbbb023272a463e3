// The gallery: every ButtonType side by side in every look, drawn through the
// drawing seam so that each desktop draws the same sheet with its own canvas.
// Columns are the rows of the table of looks (looks.h) in order of value,
// headed by the value; rows are up, hover, down, disabled, focused,
// default-marked, checked, and a picture left, right, above and below the
// caption. Each button is shown through its window shape on the sheet's
// background, which is also what a Transparent button captures.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace mw::button {

using CanvasMaker = std::function<std::unique_ptr<platform::Canvas>()>;

// Resizes `sheet` and draws the gallery on it; each button gets a surface
// of its own from `makeCanvas`.
void DrawGallerySheet(platform::Canvas& sheet, const CanvasMaker& makeCanvas);

// Where the sheet shows each button, for whoever reads the sheet: its type,
// the row's name ("up", "hover", ..., "picture bottom"), and its place.
struct GalleryCell {
  std::int32_t type = 0;
  std::string_view row;
  platform::Rect place;
};
std::vector<GalleryCell> GalleryCells();

}  // namespace mw::button
