#include "platform/win32/dialog_keys.h"

#include <algorithm>
#include <set>
#include <vector>

#include "platform/win32/facet_button_window.h"

namespace mw::win32 {

namespace {

std::set<HWND>& RoutingWindows() {
  static std::set<HWND> windows;
  return windows;
}

// The first half of a character typed with Alt outside the Basic
// Multilingual Plane: WM_SYSCHAR carries one UTF-16 unit, so it arrives in
// two messages.
char16_t highSurrogate = 0;

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// The character typed with Alt, once it is whole; 0 while half of it has come.
char32_t TypedWithAlt(WPARAM w) {
  const auto unit = static_cast<char16_t>(w);
  if (IsHigh(unit)) {
    highSurrogate = unit;
    return 0;
  }
  char32_t typed = unit;
  if (IsLow(unit) && highSurrogate)
    typed = 0x10000 + ((static_cast<char32_t>(highSurrogate) - 0xD800) << 10) + (unit - 0xDC00u);
  highSurrogate = 0;
  return typed;
}

// By the control's own style: its window may be on its way to the screen
// (activated while it is shown) and not yet visible itself.
bool IsTabStop(HWND control) {
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  return (style & (WS_VISIBLE | WS_DISABLED | WS_TABSTOP)) == (WS_VISIBLE | WS_TABSTOP);
}

}  // namespace

void RouteDialogKeys(HWND top, bool on) {
  if (on)
    RoutingWindows().insert(top);
  else
    RoutingWindows().erase(top);
}

bool RouteMessage(MSG& message) {
  if (!message.hwnd) return false;
  HWND top = GetAncestor(message.hwnd, GA_ROOT);
  if (!top || !RoutingWindows().count(top)) return false;
  if (message.message == WM_SYSCHAR) {
    const char32_t typed = TypedWithAlt(message.wParam);
    if (!typed) return true;  // the rest of the character comes next
    for (HWND child = GetWindow(top, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (IsWindowVisible(child) && IsWindowEnabled(child) && OfferAccessKey(child, typed)) return true;
  }
  return IsDialogMessageW(top, &message) != 0;
}

void HandleMessage(MSG& message) {
  if (RouteMessage(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

HWND NextTabStop(HWND window, HWND from, bool backward) {
  std::vector<HWND> stops;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsTabStop(child)) stops.push_back(child);
  if (stops.empty()) return nullptr;
  const auto at = std::find(stops.begin(), stops.end(), from);
  if (at == stops.end()) return backward ? stops.back() : stops.front();
  const std::size_t i = static_cast<std::size_t>(at - stops.begin()), n = stops.size();
  return stops[backward ? (i + n - 1) % n : (i + 1) % n];
}

}  // namespace mw::win32
