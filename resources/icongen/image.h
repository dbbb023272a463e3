// A small RGBA picture in memory: rows top to bottom, straight (not
// premultiplied) alpha.
#pragma once

#include <cstdint>
#include <vector>

namespace icongen {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // width * height, row by row from the top

  Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h)) {}
  Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Pixels at or above this alpha count as opaque in images without alpha.
inline constexpr std::uint8_t kOpaqueThreshold = 128;

}  // namespace icongen
