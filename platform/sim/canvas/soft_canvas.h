// The software canvas: every primitive of the drawing seam in plain C++, exact
// to the pixel, with the built-in font. The reference the GDI canvas is
// compared against.
#pragma once

#include "platform/canvas.h"

namespace mw::platform {

class SoftCanvas final : public Canvas {
 public:
  SoftCanvas() = default;
  SoftCanvas(int width, int height) { Resize(width, height); }

  void Resize(int width, int height) override;
  int Width() const override { return image_.width; }
  int Height() const override { return image_.height; }
  void Clear(Rgb colour) override;

  void FillRect(int x, int y, int w, int h, Rgb colour) override;
  void FrameRect(int x, int y, int w, int h, Rgb colour) override;
  void Oval(int x, int y, int w, int h, Rgb outline, Rgb fill) override;
  void Line(int x1, int y1, int x2, int y2, Rgb colour) override;
  void PutPixel(int x, int y, Rgb colour) override;
  Rgb GetPixel(int x, int y) const override;
  void InvertFocusRect(const Rect& r) override;

  void SetFont(const FontSpec& font) override { font_ = font; }
  TextSize MeasureText(std::string_view text, int width) override;
  void DrawText(std::string_view text, const Rect& r, Rgb colour) override;

  PixelRows ReadPixels(int x, int y, int w, int h) const override;
  void WritePixels(int x, int y, const PixelRows& rows) override;

  std::optional<Rgb> SystemColor(int index) const override;

  const Image& Pixels() const { return image_; }
  const FontSpec& Font() const { return font_; }

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < image_.width && y < image_.height; }
  void Span(int x1, int x2, int y, Rgb colour);  // x1..x2-1 on row y, clipped

  Image image_;
  FontSpec font_;
};

// The system colours of the simulated desktop, by index (the classic grey
// scheme of the window system); nullopt for an index it does not have.
std::optional<Rgb> SimSystemColor(int index);

// Copies `src` onto `dst` at (x, y), only the pixels inside `shape`: how the
// simulated desktop shows a shaped window over its parent.
void BlitShaped(const Image& src, const Region& shape, Canvas& dst, int x, int y);

}  // namespace mw::platform
