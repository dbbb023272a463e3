// The Windows API for the GDI canvas, without the macros that would rename
// the canvas's own operations (the one set of them for all Win32 code).
#pragma once

#include "platform/win32/windows_api.h"

// The header of a top-down device-independent bitmap of w x h pixels.
inline BITMAPINFO TopDownBitmapInfo(int w, int h, WORD bitCount) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = bitCount;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}
