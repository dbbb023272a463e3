// Window shapes: a rectangle or the ellipse inscribed in it, less single
// pixels. Painting shown on the desktop and hit testing both follow it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace mw::platform {

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Whether pixel (x, y) belongs to the ellipse inscribed in (0, 0)-(w, h):
// the pixel's centre lies inside or on the ellipse.
inline bool InEllipse(int w, int h, int x, int y) {
  if (w <= 0 || h <= 0 || x < 0 || y < 0 || x >= w || y >= h) return false;
  const std::int64_t dx = 2 * std::int64_t{x} + 1 - w, dy = 2 * std::int64_t{y} + 1 - h;
  const std::int64_t W = w, H = h;
  return dx * dx * H * H + dy * dy * W * W <= W * W * H * H;
}

struct Region {
  enum class Kind { Rectangle, Ellipse };
  Kind kind = Kind::Rectangle;
  int width = 0, height = 0;
  std::vector<Point> removed;

  bool Contains(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    if (kind == Kind::Ellipse && !InEllipse(width, height, x, y)) return false;
    return std::find(removed.begin(), removed.end(), Point{x, y}) == removed.end();
  }
};

}  // namespace mw::platform
