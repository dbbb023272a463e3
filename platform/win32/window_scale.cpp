/*
 * Keeps per top-level window state for display scaling: the scale the system last reported through
 * NoteDpiChange, and any control fonts made for a scale other than the screen's. WindowDpi prefers
 * that reported scale, then asks GetDpiForWindow, then falls back to the screen's scale.
 * ControlFont makes scaled fonts on demand and stores them under the window. ReleaseUnusedFonts
 * deletes the stored fonts that no child control still uses, and ForgetWindow deletes all of them.
 * Newer system functions are looked up once by name, and each has a fallback to the older call for
 * when the lookup fails.
 */
#include "platform/win32/window_scale.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/win32/system_library.h"

namespace mw::win32 {

namespace {

// What is kept for a top-level window: the scale it was last told, and the
// fonts made for its controls.
struct Kept {
  // A positive value here overrides whatever GetDpiForWindow would answer.
  int toldDpi = 0;  // 0: never told
  std::vector<std::pair<int, HFONT>> fonts;
};

// A function-local static, so the map is built on first use.
std::map<HWND, Kept>& KeptWindows() {
  static std::map<HWND, Kept> windows;
  return windows;
}

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);

}  // namespace

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  // 96 is used when there is no screen DC or the reported value is not positive.
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

int WindowDpi(HWND window) {
  // GA_ROOT turns a control into its top-level window, so a control reads the same entry as its
  // window; if there is no root, the handle itself is used.
  HWND top = window ? GetAncestor(window, GA_ROOT) : nullptr;
  if (!top) top = window;
  const auto it = KeptWindows().find(top);
  if (it != KeptWindows().end() && it->second.toldDpi > 0) return it->second.toldDpi;
  // The function is looked up on the first call and the result is reused; when it is null, the
  // screen's scale is used.
  static const auto getDpiForWindow = UserFunction<GetDpiForWindowFn>("GetDpiForWindow");
  if (getDpiForWindow && top)
    if (const UINT dpi = getDpiForWindow(top); dpi > 0) return static_cast<int>(dpi);
  return ScreenDpi();
}

void NoteDpiChange(HWND top, int dpi) {
  // Non-positive values are ignored; otherwise an entry is created for the window if it has none.
  if (dpi > 0) KeptWindows()[top].toldDpi = dpi;
}

int SystemMetricForDpi(int index, int dpi) {
  static const auto forDpi = UserFunction<GetSystemMetricsForDpiFn>("GetSystemMetricsForDpi");
  // A non-positive dpi falls back to GetSystemMetrics even when the per-scale function exists.
  if (forDpi && dpi > 0) return forDpi(index, static_cast<UINT>(dpi));
  return GetSystemMetrics(index);
}

SIZE OuterSize(int width, int height, DWORD style, DWORD exStyle, int dpi) {
  static const auto adjustForDpi = UserFunction<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
  RECT frame = {0, 0, width, height};
  // The older call is used both when the per-scale function is missing and when it fails; FALSE
  // tells either call the window has no menu.
  if (!adjustForDpi || !adjustForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi)))
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

HFONT ControlFont(HWND top, int dpi) {
  const auto dialogFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  const int screen = ScreenDpi();
  // At the screen's scale, the shared stock font is returned and nothing is stored, so it is never
  // passed to DeleteObject.
  if (dpi <= 0 || dpi == screen) return dialogFont;
  Kept& kept = KeptWindows()[top];
  // There is at most one made font per window and scale, so repeated calls at the same dpi return
  // the same handle.
  for (const auto& [made, font] : kept.fonts)
    if (made == dpi) return font;
  // The dialog font's height is in pixels at the screen's scale.
  LOGFONTW look = {};
  // On either failure, the stock font is returned and nothing is stored, so the next call at this
  // scale tries again.
  if (!GetObjectW(dialogFont, sizeof look, &look)) return dialogFont;
  // MulDiv rounds to the nearest value; for example, a height of -12 at a screen scale of 96
  // becomes -18 at 144.
  look.lfHeight = MulDiv(look.lfHeight, dpi, screen);
  look.lfWidth = MulDiv(look.lfWidth, dpi, screen);
  HFONT font = CreateFontIndirectW(&look);
  if (!font) return dialogFont;
  kept.fonts.emplace_back(dpi, font);
  return font;
}

void ReleaseUnusedFonts(HWND top) {
  const auto it = KeptWindows().find(top);
  if (it == KeptWindows().end()) return;
  std::vector<HFONT> used;
  // Only direct children are examined, by walking from GW_CHILD through GW_HWNDNEXT.
  for (HWND child = GetWindow(top, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    used.push_back(reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)));
  // Call this after the controls have been given their new font; otherwise the font they still
  // hold counts as used and stays.
  std::erase_if(it->second.fonts, [&used](const std::pair<int, HFONT>& made) {
    if (std::find(used.begin(), used.end(), made.second) != used.end()) return false;
    DeleteObject(made.second);
    return true;
  });
}

void ForgetWindow(HWND top) {
  const auto it = KeptWindows().find(top);
  if (it == KeptWindows().end()) return;
  // All made fonts are deleted whether or not a control still holds them, which is why the
  // controls must be gone first.
  for (const auto& made : it->second.fonts) DeleteObject(made.second);
  KeptWindows().erase(it);
}

}  // namespace mw::win32
