// The scale of the program's windows on the real desktop, and the fonts of
// their controls at that scale.
//
// Each top-level window has the scale of the monitor it is on. The system
// says which (GetDpiForWindow, Windows 10 1607 and later, looked up at run
// time so that the program still starts where there is none), and tells the
// window when it changes (WM_DPICHANGED); from then on the window's scale is
// the one it was told. Without either, every window has the screen's scale.
#pragma once

#include "platform/win32/windows_api.h"

namespace mw::win32 {

// The screen's scale (LOGPIXELSX): the system's, which is not the monitor's.
int ScreenDpi();
// A top-level window's scale; a control's is its window's.
int WindowDpi(HWND window);
// The system told the top-level window that its scale is now `dpi`.
void NoteDpiChange(HWND top, int dpi);
// A metric of the system (GetSystemMetrics' index) at `dpi`, where the
// system gives it for a scale (Windows 10 1607 and later); otherwise at the
// system's own scale.
int SystemMetricForDpi(int index, int dpi);
// The outer size of a top-level window with this style whose client area is
// width x height at `dpi` (its frame as the system draws it at that scale).
SIZE OuterSize(int width, int height, DWORD style, DWORD exStyle, int dpi);

// The font of a static, a frame or an edit box of `top` at `dpi`: the
// system's dialog font at the screen's scale; at another scale, one made for
// it and kept with the window.
HFONT ControlFont(HWND top, int dpi);
// Deletes the fonts made for `top` that none of its controls uses any more.
void ReleaseUnusedFonts(HWND top);
// The window has gone (its controls before it): what was kept for it goes.
void ForgetWindow(HWND top);

}  // namespace mw::win32
