/*
 * Copies a window's pixels through a device context into a 24-bit DIB laid out like PixelRows,
 * either the client area or the whole window with its frame. TakeScreenPicture first finishes the
 * pending paints and restarts the caret's blink. MakeGdiCursor builds a cursor from a picture,
 * with a colour bitmap and a monochrome mask.
 */
#include "platform/win32/gdi/window_pixels.h"

#include <cstring>
#include <vector>

namespace mw::platform {

namespace {

// The w x h pixels at (x, y) of a device context of `window`.
PixelRows CopyPixels(HWND window, HDC source, int x, int y, int w, int h) {
  PixelRows rows(w > 0 ? w : 0, h > 0 ? h : 0);
  // Every call that has a DC releases it, on each path after this one.
  if (!source) return rows;
  if (rows.width == 0 || rows.height == 0) {
    ReleaseDC(window, source);
    return rows;
  }
  BITMAPINFO info = TopDownBitmapInfo(rows.width, rows.height, 24);
  HDC dc = CreateCompatibleDC(source);
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bmp) {
    HGDIOBJ old = SelectObject(dc, bmp);
    BitBlt(dc, 0, 0, rows.width, rows.height, source, x, y, SRCCOPY);
    // GdiFlush makes sure the copy has reached the DIB bits before they are read.
    GdiFlush();
    std::memcpy(rows.bytes.data(), bits, rows.bytes.size());
    SelectObject(dc, old);
    DeleteObject(bmp);
  }
  DeleteDC(dc);
  ReleaseDC(window, source);
  return rows;
}

}  // namespace

PixelRows CopyWindowPixels(HWND window, int x, int y, int w, int h) {
  return CopyPixels(window, GetDC(window), x, y, w, h);
}

PixelRows CopyWholeWindowPixels(HWND window) {
  RECT r;
  if (!GetWindowRect(window, &r)) return {};
  // GetWindowDC starts at the top-left corner of the frame, so the size comes from the window
  // rectangle.
  return CopyPixels(window, GetWindowDC(window), 0, 0, r.right - r.left, r.bottom - r.top);
}

PixelRows TakeScreenPicture(HWND window) {
  // Without RDW_INVALIDATE, only paints that are already pending are run.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  if (HideCaret(nullptr)) ShowCaret(nullptr);  // shown now, its blink begun again
  return CopyWholeWindowPixels(window);
}

HCURSOR MakeGdiCursor(const button::Picture& picture, Point hotspot) {
  if (picture.Empty()) return nullptr;
  const Image& image = picture.image;
  const int w = image.width, h = image.height;
  // Colour as 32-bit top-down pixels; the mask as 1-bit rows padded to 16 bits,
  // set where the picture is see-through.
  std::vector<std::uint32_t> colour(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  // Mask rows are padded to whole 16-bit words: a width of 20 gives (35 / 16) * 2 = 4 bytes.
  const int maskStride = ((w + 15) / 16) * 2;
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(maskStride) * static_cast<std::size_t>(h), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t i = image.Index(x, y);
      if (image.IsOpaque(x, y)) {
        const Rgb c = image.pixels[i];
        colour[i] = static_cast<std::uint32_t>(BlueOf(c) | (GreenOf(c) << 8) | (RedOf(c) << 16));
      } else {
        // Bits run from the most significant bit first: x = 9 sets 0x40 in byte 1. A set bit keeps
        // the screen there, and the colour left at 0 leaves it unchanged.
        mask[static_cast<std::size_t>(y * maskStride + x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
  }
  BITMAPINFO info = TopDownBitmapInfo(w, h, 32);
  HDC screen = GetDC(nullptr);
  void* bits = nullptr;
  HBITMAP colourBitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (!colourBitmap) return nullptr;
  std::memcpy(bits, colour.data(), colour.size() * sizeof(std::uint32_t));
  HBITMAP maskBitmap = CreateBitmap(w, h, 1, 1, mask.data());
  ICONINFO ii{};
  ii.fIcon = FALSE;
  ii.xHotspot = static_cast<DWORD>(hotspot.x);
  ii.yHotspot = static_cast<DWORD>(hotspot.y);
  ii.hbmMask = maskBitmap;
  ii.hbmColor = colourBitmap;
  // CreateIconIndirect copies the bitmaps, so both are deleted afterwards, whether or not the
  // cursor was made.
  HCURSOR cursor = CreateIconIndirect(&ii);
  DeleteObject(maskBitmap);
  DeleteObject(colourBitmap);
  return cursor;
}

}  // namespace mw::platform
