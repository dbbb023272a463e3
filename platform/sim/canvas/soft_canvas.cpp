/*
 * Draws into an in-memory Image and clips all drawing to it, so coordinates off the canvas are
 * ignored rather than rejected. Text is laid out by softtext::Layout in the built-in font's pixels
 * at 96 dots per inch, and PutFontPixel draws each font pixel as a block sized by dpi_. System
 * colours come from the simulated desktop's process-wide scheme.
 */
#include "platform/sim/canvas/soft_canvas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/sim/canvas/soft_font.h"
#include "platform/sim/canvas/soft_text.h"

namespace mw::platform {

// Negative sizes become 0; the old image is replaced, not kept.
void SoftCanvas::Resize(int width, int height) { image_ = Image(std::max(width, 0), std::max(height, 0)); }

void SoftCanvas::Clear(Rgb colour) { std::fill(image_.pixels.begin(), image_.pixels.end(), colour); }

// Fills [x1, x2) of row y, clipped; an off-canvas row or an empty range draws nothing.
void SoftCanvas::Span(int x1, int x2, int y, Rgb colour) {
  if (y < 0 || y >= image_.height) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, image_.width);
  if (x1 >= x2) return;
  const std::size_t row = image_.Index(0, y);
  std::fill(image_.pixels.begin() + static_cast<std::ptrdiff_t>(row + static_cast<std::size_t>(x1)),
            image_.pixels.begin() + static_cast<std::ptrdiff_t>(row + static_cast<std::size_t>(x2)), colour);
}

void SoftCanvas::FillRect(int x, int y, int w, int h, Rgb colour) {
  // Only rows inside the canvas are visited, e.g. y = -3, h = 5 fills rows 0 and 1; h <= 0 fills
  // nothing.
  for (int row = std::max(y, 0); row < std::min(y + h, image_.height); ++row) Span(x, x + w, row, colour);
}

void SoftCanvas::FrameRect(int x, int y, int w, int h, Rgb colour) {
  if (w <= 0 || h <= 0) return;
  Span(x, x + w, y, colour);
  Span(x, x + w, y + h - 1, colour);
  for (int row = y + 1; row < y + h - 1; ++row) {
    PutPixel(x, row, colour);
    PutPixel(x + w - 1, row, colour);
  }
}

void SoftCanvas::Oval(int x, int y, int w, int h, Rgb outline, Rgb fill) {
  for (int py = 0; py < h; ++py) {
    for (int px = 0; px < w; ++px) {
      if (!InEllipse(w, h, px, py)) continue;
      // Pixels inside the outer ellipse but outside the one on the box shrunk by 2 on each side
      // get outline, the rest get fill.
      const bool inner = InEllipse(w - 4, h - 4, px - 2, py - 2);
      PutPixel(x + px, y + py, inner ? fill : outline);
    }
  }
}

void SoftCanvas::Line(int x1, int y1, int x2, int y2, Rgb colour) {
  // Bresenham from (x1, y1); the end point is not drawn.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  // Stops on reaching the end point without drawing it, so equal end points draw nothing; e.g.
  // (0,0) to (3,0) sets x = 0, 1, 2.
  while (x != x2 || y != y2) {
    PutPixel(x, y, colour);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void SoftCanvas::PutPixel(int x, int y, Rgb colour) {
  // Only the low 24 bits are stored; GetPixel returns 0 off the canvas.
  if (Inside(x, y)) image_.Set(x, y, colour & 0xFFFFFFu);
}

Rgb SoftCanvas::GetPixel(int x, int y) const { return Inside(x, y) ? image_.At(x, y) : 0; }

void SoftCanvas::InvertFocusRect(const Rect& r) {
  // The window system's dotted rectangle: a pen that is on for every other
  // pixel walks the border once, from the top-right corner leftwards, then
  // down the left side, along the bottom and up the right side; every pixel
  // it is on for is inverted (twice over cancels, as on a 1-pixel-high rect).
  if (r.right <= r.left || r.bottom <= r.top) return;
  const int R = r.right - 1, B = r.bottom - 1;
  const Point corners[] = {{R, r.top}, {r.left, r.top}, {r.left, B}, {R, B}, {R, r.top}};
  // One counter for the whole border, so the on/off rhythm carries across corners: on a 3x3 rect
  // steps 0, 2, 4 and 6 fall on the four corners.
  int step = 0;
  for (int i = 0; i < 4; ++i) {
    const Point from = corners[i], to = corners[i + 1];
    const int dx = (to.x > from.x) - (to.x < from.x), dy = (to.y > from.y) - (to.y < from.y);
    // A side stops before its end corner, which the next side starts on, so corners are not walked
    // twice.
    for (Point p = from; !(p == to); p.x += dx, p.y += dy, ++step) {
      if (step % 2 == 0 && Inside(p.x, p.y)) image_.Set(p.x, p.y, image_.At(p.x, p.y) ^ 0xFFFFFFu);
    }
  }
}

namespace {

// floor(length * dpi / 96), for negative lengths too.
int ScaleFloor(int length, int dpi) {
  // Widened so length * dpi cannot overflow int; negatives round away from zero, e.g. -1 at 144
  // gives -(239 / 96) = -2, the floor of -1.5.
  const long long v = static_cast<long long>(length) * dpi;
  return static_cast<int>(v >= 0 ? v / 96 : -((-v + 95) / 96));
}

}  // namespace

TextSize SoftCanvas::MeasureText(std::string_view text, int width) {
  // Laid out in font pixels, then scaled: at 144 dpi a one-line text 10 wide measures 15 by 19 (13
  // * 144 / 96 truncated). Empty text gives no lines and 0 by 0.
  const auto lines = softtext::Layout(text, Unscaled(width), font_.Bold());
  TextSize size;
  for (const auto& line : lines) size.width = std::max(size.width, line.width);
  size.width = Scaled(size.width);
  size.height = Scaled(static_cast<int>(lines.size()) * softfont::kLineHeight);
  return size;
}

void SoftCanvas::PutFontPixel(int left, int top, int x, int y, Rgb colour) {
  // Both edges use the same floor, so neighbouring blocks tile with no gap or overlap: at 144 dpi
  // font column 0 covers column 0, column 1 covers columns 1 and 2.
  const int x1 = left + ScaleFloor(x, dpi_), x2 = left + ScaleFloor(x + 1, dpi_);
  const int y1 = top + ScaleFloor(y, dpi_), y2 = top + ScaleFloor(y + 1, dpi_);
  for (int row = y1; row < y2; ++row)
    for (int col = x1; col < x2; ++col) PutPixel(col, row, colour);
}

// The text is laid out in the font's own pixels, in the rectangle's width
// at 96 dots per inch (rounded up, so that a width measured at the scale
// holds the text it was measured for), and each pixel drawn as its block at the canvas's scale.
namespace {
bool textLeftOut = false;
}  // namespace

void LeaveTextOut(bool leaveOut) { textLeftOut = leaveOut; }

void SoftCanvas::DrawText(std::string_view text, const Rect& r, Rgb colour) {
  if (textLeftOut) return;
  const bool bold = font_.Bold();
  const int width = Unscaled(r.right - r.left);
  const auto lines = softtext::Layout(text, width, bold);
  int top = 0;
  for (const auto& line : lines) {
    // Each line is centred in the box and lines stack from its top; a line wider than the box gets
    // a negative x and is clipped.
    int x = (width - line.width) / 2;
    for (const auto& ch : line.chars) {
      const softfont::Glyph& g = softfont::GlyphFor(ch.code);
      for (int row = -2; row <= 8; ++row) {
        for (int col = 0; col < g.width; ++col) {
          if (!g.Ink(col, row)) continue;
          PutFontPixel(r.left, r.top, x + col, top + softfont::kTopRow + row, colour);
          if (bold) PutFontPixel(r.left, r.top, x + col + 1, top + softfont::kTopRow + row, colour);
        }
      }
      // The underline runs under the ink, bold's extra column included, not under the full
      // advance.
      const int inkWidth = g.width + (bold ? 1 : 0);
      if (ch.underline || font_.underline)
        for (int i = 0; i < inkWidth; ++i) PutFontPixel(r.left, r.top, x + i, top + softfont::kUnderlineRow, colour);
      if (font_.strikeout)
        for (int i = 0; i < softfont::Advance(ch.code, bold); ++i)
          PutFontPixel(r.left, r.top, x + i, top + softfont::kTopRow + 4, colour);
      x += softfont::Advance(ch.code, bold);
    }
    top += softfont::kLineHeight;
  }
}

PixelRows SoftCanvas::ReadPixels(int x, int y, int w, int h) const {
  PixelRows rows(std::max(w, 0), std::max(h, 0));
  for (int row = 0; row < rows.height; ++row)
    for (int col = 0; col < rows.width; ++col)
      if (Inside(x + col, y + row)) rows.Put(col, row, image_.At(x + col, y + row));
  return rows;
}

void SoftCanvas::WritePixels(int x, int y, const PixelRows& rows) {
  for (int row = 0; row < rows.height; ++row)
    for (int col = 0; col < rows.width; ++col) PutPixel(x + col, y + row, rows.Get(col, row));
}

std::optional<Rgb> SoftCanvas::SystemColor(int index) const { return SimSystemColor(index); }

bool SoftCanvas::HighContrast() const { return SimHighContrast(); }

void BlitShaped(const Image& src, const Region& shape, Canvas& dst, int x, int y) {
  for (int row = 0; row < src.height; ++row)
    for (int col = 0; col < src.width; ++col)
      if (shape.Contains(col, row)) dst.PutPixel(x + col, y + row, src.At(col, row));
}

}  // namespace mw::platform
