// The GDI canvas: the drawing seam on a memory device context holding a
// 32-bit device-independent bitmap (the button's persistent surface image),
// with the real font and the real system colours.
#pragma once

#include "platform/canvas.h"
#include "platform/win32/gdi/gdi_api.h"

namespace mw::platform {

class GdiCanvas final : public Canvas {
 public:
  GdiCanvas();
  GdiCanvas(int width, int height) : GdiCanvas() { Resize(width, height); }
  ~GdiCanvas() override;
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;

  void Resize(int width, int height) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Clear(Rgb colour) override;

  void FillRect(int x, int y, int w, int h, Rgb colour) override;
  void FrameRect(int x, int y, int w, int h, Rgb colour) override;
  void Oval(int x, int y, int w, int h, Rgb outline, Rgb fill) override;
  void Line(int x1, int y1, int x2, int y2, Rgb colour) override;
  void PutPixel(int x, int y, Rgb colour) override;
  Rgb GetPixel(int x, int y) const override;
  void InvertFocusRect(const Rect& r) override;

  void SetFont(const FontSpec& font) override;
  void SetDpi(int dpi) override { dpi_ = dpi > 0 ? dpi : dpi_; }
  TextSize MeasureText(std::string_view text, int width) override;
  void DrawText(std::string_view text, const Rect& r, Rgb colour) override;

  PixelRows ReadPixels(int x, int y, int w, int h) const override;
  void WritePixels(int x, int y, const PixelRows& rows) override;

  std::optional<Rgb> SystemColor(int index) const override;
  bool HighContrast() const override;

  // The surface, for showing it in a window (BitBlt from this DC).
  HDC Dc() const { return dc_; }

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr, oldBitmap_ = nullptr;
  HFONT font_ = nullptr, oldFont_ = nullptr;
  int width_ = 0, height_ = 0;
  int dpi_ = 96;
};

// A window shape as a GDI region (the caller owns it, or hands it to
// SetWindowRgn).
HRGN MakeGdiRegion(const Region& region);

}  // namespace mw::platform
