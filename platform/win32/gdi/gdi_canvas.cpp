/*
 * Implements the canvas operations on a memory device context that holds a 32-bit top-down DIB
 * section made by Resize. Each drawing call creates its brush or pen, selects it if needed, draws,
 * and then restores and deletes it, so only the bitmap and the current font stay selected between
 * calls. The destructor puts the DC's original font and bitmap back before deleting its own. Text
 * goes through the wide calls, and pixel blocks pass through a temporary 24-bit DIB laid out like
 * PixelRows.
 */
#include "platform/win32/gdi/gdi_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/text.h"
#include "platform/win32/gdi/system_contrast.h"
#include "platform/win32/wide_text.h"

namespace mw::platform {
namespace {

// Only the top byte is dropped; the low three bytes pass to GDI unchanged, and GetPixel converts
// back the same way.
COLORREF Ref(Rgb c) { return static_cast<COLORREF>(c & 0xFFFFFFu); }

// Text is UTF-8 inside the program; GDI gets it in UTF-16 through the wide
// calls, so a caption in any script reaches the font as it was written (the
// 8-bit calls would read it in the system code page instead).
using win32::Wide;

// A 24-bit top-down DIB section, rows padded to 4 bytes as in PixelRows.
struct Dib24 {
  // The block is compatible with `like`, and its bits pointer stays null when the DIB cannot be
  // made, which the callers test before using it.
  Dib24(HDC like, int w, int h) {
    BITMAPINFO info = TopDownBitmapInfo(w, h, 24);
    dc = CreateCompatibleDC(like);
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap) old = static_cast<HBITMAP>(SelectObject(dc, bitmap));
  }
  // The old bitmap is selected back first because GDI will not delete a bitmap that is still
  // selected into a DC.
  ~Dib24() {
    if (bitmap) {
      SelectObject(dc, old);
      DeleteObject(bitmap);
    }
    DeleteDC(dc);
  }
  // It owns GDI handles, so a copy would delete them twice.
  Dib24(const Dib24&) = delete;
  Dib24& operator=(const Dib24&) = delete;
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr, old = nullptr;
  void* bits = nullptr;
};

}  // namespace

GdiCanvas::GdiCanvas() {
  // With no surface yet, the DC is compatible with the screen, so LOGPIXELSY reports the screen's
  // scale; when it reports 0 or less, the default of 96 stays.
  dc_ = CreateCompatibleDC(nullptr);
  if (const int screen = GetDeviceCaps(dc_, LOGPIXELSY); screen > 0) dpi_ = screen;
  SetFont(FontSpec{});
}

GdiCanvas::~GdiCanvas() {
  if (oldFont_) SelectObject(dc_, oldFont_);
  if (font_) DeleteObject(font_);
  if (oldBitmap_) SelectObject(dc_, oldBitmap_);
  if (bitmap_) DeleteObject(bitmap_);
  DeleteDC(dc_);
}

void GdiCanvas::Resize(int width, int height) {
  // The old surface is deselected and deleted, so its contents are lost on every resize.
  if (oldBitmap_) SelectObject(dc_, oldBitmap_);
  if (bitmap_) DeleteObject(bitmap_);
  bitmap_ = oldBitmap_ = nullptr;
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  // A 0 x 0 canvas still gets a 1 x 1 bitmap, so the DC always has a surface of its own to draw
  // on.
  BITMAPINFO info = TopDownBitmapInfo(width_ > 0 ? width_ : 1, (height_ > 0 ? height_ : 1), 32);
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap_) oldBitmap_ = static_cast<HBITMAP>(SelectObject(dc_, bitmap_));
  // Nothing is drawn outside the surface.
  HRGN clip = CreateRectRgn(0, 0, width_, height_);
  // SelectClipRgn keeps a copy of the region, so deleting it here is allowed; a zero-sized canvas
  // gets an empty clip, so nothing is drawn on it.
  SelectClipRgn(dc_, clip);
  DeleteObject(clip);
}

void GdiCanvas::Clear(Rgb colour) { FillRect(0, 0, width_, height_, colour); }

void GdiCanvas::FillRect(int x, int y, int w, int h, Rgb colour) {
  if (w <= 0 || h <= 0) return;
  // GDI leaves out the right and bottom edges, so this rectangle covers exactly w x h pixels.
  const RECT r{x, y, x + w, y + h};
  HBRUSH brush = CreateSolidBrush(Ref(colour));
  ::FillRect(dc_, &r, brush);
  DeleteObject(brush);
}

void GdiCanvas::FrameRect(int x, int y, int w, int h, Rgb colour) {
  if (w <= 0 || h <= 0) return;
  const RECT r{x, y, x + w, y + h};
  HBRUSH brush = CreateSolidBrush(Ref(colour));
  ::FrameRect(dc_, &r, brush);
  DeleteObject(brush);
}

void GdiCanvas::Oval(int x, int y, int w, int h, Rgb outline, Rgb fill) {
  // The outline is 2 pixels wide; Ellipse fills the inside with the brush and leaves out the right
  // and bottom edges of its bounding box.
  HPEN pen = CreatePen(PS_SOLID, 2, Ref(outline));
  HBRUSH brush = CreateSolidBrush(Ref(fill));
  HGDIOBJ oldPen = SelectObject(dc_, pen), oldBrush = SelectObject(dc_, brush);
  Ellipse(dc_, x, y, x + w, y + h);
  SelectObject(dc_, oldPen);
  SelectObject(dc_, oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

void GdiCanvas::Line(int x1, int y1, int x2, int y2, Rgb colour) {
  HPEN pen = CreatePen(PS_SOLID, 1, Ref(colour));
  HGDIOBJ old = SelectObject(dc_, pen);
  MoveToEx(dc_, x1, y1, nullptr);
  // LineTo stops before (x2, y2), so the end point itself is not drawn.
  LineTo(dc_, x2, y2);
  SelectObject(dc_, old);
  DeleteObject(pen);
}

void GdiCanvas::PutPixel(int x, int y, Rgb colour) { SetPixelV(dc_, x, y, Ref(colour)); }

Rgb GdiCanvas::GetPixel(int x, int y) const {
  // Points outside the surface read as 0, the same as in ReadPixels, and CLR_INVALID is also
  // turned into 0.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const COLORREF c = ::GetPixel(dc_, x, y);
  return c == CLR_INVALID ? 0 : static_cast<Rgb>(c);
}

void GdiCanvas::InvertFocusRect(const Rect& r) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  const RECT rect{r.left, r.top, r.right, r.bottom};
  // DrawFocusRect draws with XOR, so drawing the same rectangle a second time removes it.
  DrawFocusRect(dc_, &rect);
}

void GdiCanvas::SetFont(const FontSpec& font) {
  LOGFONTW lf{};
  // A negative height asks GDI for that character height in pixels: for example 8 pt at 96 dpi
  // gives 8 * 96 / 72 = 10.67, which rounds to -11. SetDpi alone does not change the selected
  // font; the new scale counts from the next SetFont.
  lf.lfHeight = -static_cast<LONG>(std::lround(font.size * dpi_ / 72.0));
  lf.lfWeight = font.weight;
  lf.lfItalic = font.italic;
  lf.lfUnderline = font.underline;
  lf.lfStrikeOut = font.strikeout;
  lf.lfCharSet = static_cast<BYTE>(font.charset);
  // The face name is cut between characters, never inside a surrogate pair,
  // and leaves room for the terminating zero.
  const std::wstring face = Wide(text::CutToUtf16Units(font.name, LF_FACESIZE - 1));
  std::copy(face.begin(), face.end(), lf.lfFaceName);
  HFONT created = CreateFontIndirectW(&lf);
  // When creation fails, the font already selected stays in use.
  if (!created) return;
  HGDIOBJ previous = SelectObject(dc_, created);
  // Only the first font selected here records the DC's original font, and the destructor restores
  // that one.
  if (!oldFont_) oldFont_ = static_cast<HFONT>(previous);
  if (font_) DeleteObject(font_);
  font_ = created;
}

TextSize GdiCanvas::MeasureText(std::string_view text, int width) {
  // Empty text measures 0 x 0 without asking GDI.
  if (text.empty()) return {};
  RECT r{0, 0, width, 0};
  const std::wstring s = Wide(text);
  // DT_CALCRECT keeps the given width, wraps the text within it, and grows the bottom to fit the
  // lines. The flags are the same as DrawText's, so the measured size matches what gets drawn.
  DrawTextW(dc_, s.c_str(), static_cast<int>(s.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
  return {r.right - r.left, r.bottom - r.top};
}

void GdiCanvas::DrawText(std::string_view text, const Rect& r, Rgb colour) {
  RECT rect{r.left, r.top, r.right, r.bottom};
  const std::wstring s = Wide(text);
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, Ref(colour));
  // DT_NOCLIP lets text run past `r`; only the canvas's own clip region limits it.
  DrawTextW(dc_, s.c_str(), static_cast<int>(s.size()), &rect, DT_WORDBREAK | DT_CENTER | DT_NOCLIP);
}

PixelRows GdiCanvas::ReadPixels(int x, int y, int w, int h) const {
  PixelRows rows(w > 0 ? w : 0, h > 0 ? h : 0);
  if (rows.width == 0 || rows.height == 0) return rows;
  Dib24 block(dc_, rows.width, rows.height);
  if (!block.bits) return rows;
  BitBlt(block.dc, 0, 0, rows.width, rows.height, dc_, x, y, SRCCOPY);
  // GdiFlush makes sure GDI has finished writing the DIB before its bits are read through the
  // pointer.
  GdiFlush();
  std::memcpy(rows.bytes.data(), block.bits, rows.bytes.size());
  // Pixels outside the surface read as 0.
  for (int row = 0; row < rows.height; ++row)
    for (int col = 0; col < rows.width; ++col)
      if (x + col < 0 || y + row < 0 || x + col >= width_ || y + row >= height_) rows.Put(col, row, 0);
  return rows;
}

void GdiCanvas::WritePixels(int x, int y, const PixelRows& rows) {
  if (rows.width <= 0 || rows.height <= 0) return;
  Dib24 block(dc_, rows.width, rows.height);
  if (!block.bits) return;
  GdiFlush();
  // The 24-bit block is copied straight in because its rows are padded the same way as PixelRows;
  // BitBlt then converts it onto the 32-bit surface, within the clip.
  std::memcpy(block.bits, rows.bytes.data(), rows.bytes.size());
  BitBlt(dc_, x, y, rows.width, rows.height, block.dc, 0, 0, SRCCOPY);
}

std::optional<Rgb> GdiCanvas::SystemColor(int index) const {
  // Indexes below 0 or above COLOR_MENUBAR give no colour.
  if (index < 0 || index > COLOR_MENUBAR) return std::nullopt;
  return static_cast<Rgb>(GetSysColor(index)) & 0xFFFFFFu;
}

bool GdiCanvas::HighContrast() const { return SystemHighContrast(); }

HRGN MakeGdiRegion(const Region& region) {
  HRGN rgn = region.kind == Region::Kind::Ellipse ? CreateEllipticRgn(0, 0, region.width, region.height)
                                                  : CreateRectRgn(0, 0, region.width, region.height);
  // Each removed point is cut out as a 1 x 1 region; a point listed twice makes no further change.
  for (const Point& p : region.removed) {
    HRGN pixel = CreateRectRgn(p.x, p.y, p.x + 1, p.y + 1);
    CombineRgn(rgn, rgn, pixel, RGN_DIFF);
    DeleteObject(pixel);
  }
  return rgn;
}

}  // namespace mw::platform
