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
  // The built-in font's drawings are made for 96 dots per inch; at another
  // scale each of their pixels becomes a block of the scaled size.
  void SetDpi(int dpi) override { dpi_ = dpi > 0 ? dpi : dpi_; }
  int Dpi() const { return dpi_; }
  TextSize MeasureText(std::string_view text, int width) override;
  void DrawText(std::string_view text, const Rect& r, Rgb colour) override;

  PixelRows ReadPixels(int x, int y, int w, int h) const override;
  void WritePixels(int x, int y, const PixelRows& rows) override;

  std::optional<Rgb> SystemColor(int index) const override;
  bool HighContrast() const override;

  const Image& Pixels() const { return image_; }
  const FontSpec& Font() const { return font_; }

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < image_.width && y < image_.height; }
  void Span(int x1, int x2, int y, Rgb colour);  // x1..x2-1 on row y, clipped

  // A length of the built-in font's drawings at the canvas's scale.
  int Scaled(int length) const { return length * dpi_ / 96; }
  // A length at the canvas's scale in the drawings' pixels, rounded up.
  int Unscaled(int length) const { return length >= 0 ? (length * 96 + dpi_ - 1) / dpi_ : length * 96 / dpi_; }
  // The block of the scaled drawing for the font pixel (x, y) of text placed at (left, top).
  void PutFontPixel(int left, int top, int x, int y, Rgb colour);

  Image image_;
  FontSpec font_;
  int dpi_ = 96;
};

// The simulated desktop's colour schemes: the classic grey one, and the
// black and the white high-contrast schemes, which turn the desktop's
// high-contrast setting on.
enum class SystemScheme { Classic, HighContrastBlack, HighContrastWhite };
// The system colours of the simulated desktop, by index, in its scheme now;
// nullopt for an index it does not have.
std::optional<Rgb> SimSystemColor(int index);
// The simulated desktop's scheme. It holds for every canvas, as the system's
// colours and its high-contrast setting hold for every program.
void SetSimSystemScheme(SystemScheme scheme);
SystemScheme SimSystemScheme();
bool SimHighContrast();  // a high-contrast scheme is on
// A high-contrast scheme's colour of an index (the test desk sets the real
// desktop's colours to it too); nullopt for an index it does not have, and
// for the classic scheme.
std::optional<Rgb> HighContrastColor(SystemScheme scheme, int index);
// A scheme's colour of an index, the classic one's included (the test desk
// sets the real desktop's colours to any of them); nullopt for an index it
// does not have.
std::optional<Rgb> SchemeColor(SystemScheme scheme, int index);

// A measuring aid: while set, every software canvas leaves text out, so that
// a picture drawn again shows what lies behind each character of the first
// (the contrast check compares the two).
void LeaveTextOut(bool leaveOut);

// Copies `src` onto `dst` at (x, y), only the pixels inside `shape`: how the
// simulated desktop shows a shaped window over its parent.
void BlitShaped(const Image& src, const Region& shape, Canvas& dst, int x, int y);

}  // namespace mw::platform
