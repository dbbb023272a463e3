// Pixel values and pixel blocks shared by every canvas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mw::platform {

// A colour: red + 256 * green + 65536 * blue, upper byte 0.
using Rgb = std::uint32_t;

constexpr int RedOf(Rgb c) { return static_cast<int>(c & 255u); }
constexpr int GreenOf(Rgb c) { return static_cast<int>((c >> 8) & 255u); }
constexpr int BlueOf(Rgb c) { return static_cast<int>((c >> 16) & 255u); }
constexpr Rgb MakeRgb(int r, int g, int b) {
  return static_cast<Rgb>(r) | (static_cast<Rgb>(g) << 8) | (static_cast<Rgb>(b) << 16);
}

// A rectangle as left, top, right, bottom; right and bottom are outside it.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// An image in memory, top row first. `opaque` is empty for a plain bitmap;
// otherwise it holds one byte per pixel and 0 marks a see-through pixel.
struct Image {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  std::vector<std::uint8_t> opaque;

  Image() = default;
  Image(int w, int h, Rgb fill = 0)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}
  Rgb At(int x, int y) const { return pixels[Index(x, y)]; }
  void Set(int x, int y, Rgb c) { pixels[Index(x, y)] = c; }
  bool IsOpaque(int x, int y) const { return opaque.empty() || opaque[Index(x, y)] != 0; }
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

// 24-bit pixels as the window system hands them out: blue, green, red bytes,
// each row padded to a multiple of 4 bytes, top row first.
struct PixelRows {
  int width = 0, height = 0;
  std::vector<std::uint8_t> bytes;

  static int Stride(int w) { return (w * 3 + 3) & ~3; }
  PixelRows() = default;
  PixelRows(int w, int h)
      : width(w), height(h), bytes(static_cast<std::size_t>(Stride(w)) * static_cast<std::size_t>(h), 0) {}
  std::size_t Offset(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(Stride(width)) + static_cast<std::size_t>(x) * 3;
  }
  Rgb Get(int x, int y) const {
    const std::size_t o = Offset(x, y);
    return MakeRgb(bytes[o + 2], bytes[o + 1], bytes[o]);
  }
  void Put(int x, int y, Rgb c) {
    const std::size_t o = Offset(x, y);
    bytes[o] = static_cast<std::uint8_t>(BlueOf(c));
    bytes[o + 1] = static_cast<std::uint8_t>(GreenOf(c));
    bytes[o + 2] = static_cast<std::uint8_t>(RedOf(c));
  }
};

}  // namespace mw::platform
