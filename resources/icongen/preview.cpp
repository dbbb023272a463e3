/*
 * Lays out each row's images in a grid of equal square cells with kGap pixels between them, over
 * an 8-pixel grey and white checkerboard. Each image is alpha-blended onto the grid and enlarged
 * by repeating whole pixels. The side of a cell is the widest image's width times scale.
 */
#include "preview.h"

#include <algorithm>

namespace icongen {

Image ComposePreview(const std::vector<PreviewRow>& rows, int scale) {
  constexpr int kGap = 8;
  int cell = 0;
  std::size_t columns = 0;
  for (const PreviewRow& row : rows) {
    columns = std::max(columns, row.images.size());
    for (const Image& image : row.images) cell = std::max(cell, image.width * scale);
  }
  // Example: two rows of three images, the widest 48 pixels at scale 4, give a cell of 192 and a
  // sheet 8 + 3 * 200 = 608 wide and 8 + 2 * 200 = 408 high.
  const int width = kGap + static_cast<int>(columns) * (cell + kGap);
  const int height = kGap + static_cast<int>(rows.size()) * (cell + kGap);
  Image sheet(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t shade = ((x / 8 + y / 8) % 2) ? 204 : 255;
      sheet.at(x, y) = {shade, shade, shade, 255};
    }
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].images.size(); ++c) {
      const Image& image = rows[r].images[c];
      // The zoom is an integer quotient, so a 16-pixel image in a 192-pixel cell is drawn with
      // each pixel repeated 12 times.
      const int zoom = cell / image.width;  // every image fills the cell
      const int left = kGap + static_cast<int>(c) * (cell + kGap);
      const int top = kGap + static_cast<int>(r) * (cell + kGap);
      for (int y = 0; y < image.height * zoom; ++y) {
        for (int x = 0; x < image.width * zoom; ++x) {
          const Rgba& p = image.at(x / zoom, y / zoom);
          Rgba& dst = sheet.at(left + x, top + y);
          auto blend = [&](std::uint8_t fg, std::uint8_t bg) {
            // This is a source-over blend onto the opaque checkerboard; the +127 rounds to the
            // nearest value, and the result stays fully opaque.
            return static_cast<std::uint8_t>((fg * p.a + bg * (255 - p.a) + 127) / 255);
          };
          dst = {blend(p.r, dst.r), blend(p.g, dst.g), blend(p.b, dst.b), 255};
        }
      }
    }
  }
  return sheet;
}

}  // namespace icongen
