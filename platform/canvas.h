// The drawing seam: the primitives the button draws its face with, on one
// persistent surface image per button. Two canvases implement it: the
// software canvas (platform/sim/canvas, exact to the pixel) and the GDI
// canvas (platform/win32/gdi). Coordinates are pixels, origin top-left;
// nothing is drawn outside the surface.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas_pixels.h"
#include "platform/canvas_region.h"

namespace mw::platform {

struct FontSpec {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  int weight = 400;
  int charset = 0;
  bool italic = false, underline = false, strikeout = false;
  bool Bold() const { return weight >= 600; }
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct TextSize {
  int width = 0, height = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // The surface image; a resize keeps nothing of the old pixels.
  virtual void Resize(int width, int height) = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void Clear(Rgb colour) = 0;

  // Rectangle x..x+w-1, y..y+h-1: filled, or its one-pixel border only.
  virtual void FillRect(int x, int y, int w, int h, Rgb colour) = 0;
  virtual void FrameRect(int x, int y, int w, int h, Rgb colour) = 0;
  // Ellipse inscribed in the rectangle: outline 2 pixels wide, inside filled.
  virtual void Oval(int x, int y, int w, int h, Rgb outline, Rgb fill) = 0;
  // One-pixel line; the end point itself is not drawn.
  virtual void Line(int x1, int y1, int x2, int y2, Rgb colour) = 0;
  virtual void PutPixel(int x, int y, Rgb colour) = 0;
  virtual Rgb GetPixel(int x, int y) const = 0;  // 0 outside the surface
  // The dotted focus rectangle, drawn by inverting: drawing it twice undoes it.
  virtual void InvertFocusRect(const Rect& r) = 0;

  // Text: lines broken at word boundaries to fit the width, each line centred
  // in the rectangle, background left as it is. "&x" underlines x and is not
  // shown; "&&" shows one "&".
  virtual void SetFont(const FontSpec& font) = 0;
  // The scale text is drawn at, in dots per inch (96 until set): a font's
  // point is dpi / 72 pixels. It takes effect at the next SetFont.
  virtual void SetDpi(int dpi) = 0;
  virtual TextSize MeasureText(std::string_view text, int width) = 0;
  virtual void DrawText(std::string_view text, const Rect& r, Rgb colour) = 0;

  // 24-bit pixel blocks (pixels outside the surface read as 0 and are not written).
  virtual PixelRows ReadPixels(int x, int y, int w, int h) const = 0;
  virtual void WritePixels(int x, int y, const PixelRows& rows) = 0;

  // The desktop's system colours (index as the window system numbers them).
  virtual std::optional<Rgb> SystemColor(int index) const = 0;
  // Whether the desktop's high-contrast setting is on: the user needs the
  // system colours' readable pairs, without shading.
  virtual bool HighContrast() const = 0;
};

}  // namespace mw::platform
