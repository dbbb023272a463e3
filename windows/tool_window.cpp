/*
 * Handles the messages that both windows share, and is called first from each window procedure; a
 * true return means the message has been answered. On deactivation the focus is saved only if it
 * is on a control from the form's table. On activation it is given back if that control is still a
 * tab stop; otherwise it goes to the first tab stop. Dialog-key commands are swallowed, and colour
 * and setting changes are forwarded to every control. Scale changes move the window, then place
 * its controls again from their twips.
 */
#include "windows/tool_window.h"

#include "platform/messages.h"

namespace mw {

using platform::Desk;
using platform::Hwnd;

namespace {

// Whether Tab would stop at `control` in `window` now (shown, enabled, a tab
// stop of this window).
bool IsTabStop(Hwnd window, Hwnd control) {
  if (!control) return false;
  const Hwnd first = Desk().NextTabStop(window, 0, false);
  for (Hwnd at = first; at;) {
    if (at == control) return true;
    at = Desk().NextTabStop(window, at, false);
    // NextTabStop wraps around, so stopping on the return to the first control prevents an endless
    // loop when the control is not a tab stop.
    if (at == first) break;
  }
  return false;
}

bool IsControlOf(FormKind form, Hwnd window, Hwnd control) {
  if (!control) return false;
  for (const ControlPlace& c : ControlsOf(form))
    if (Desk().Control(window, c.id) == control) return true;
  return false;
}

}  // namespace

bool HandleToolWindowMessage(FormKind form, ToolWindowState& state, Hwnd hwnd, std::uint32_t msg, platform::WParam w,
                             platform::LParam l, platform::LResult* result) {
  switch (msg) {
    case wm::ShowWindow:
      if (w) state.savedFocus = 0;  // shown: the first control gets the focus
      return false;
    case wm::Activate: {
      if ((w & 0xFFFF) == wm::WaInactive) {
        if (const Hwnd focus = Desk().Focus(); IsControlOf(form, hwnd, focus)) state.savedFocus = focus;
        return false;
      }
      if ((w >> 16) & 0xFFFF) return false;  // activated while minimised
      Hwnd target = state.savedFocus;
      if (!IsTabStop(hwnd, target)) target = Desk().NextTabStop(hwnd, 0, false);
      if (!target) return false;
      Desk().SetFocus(target);
      *result = 0;
      return true;
    }
    case wm::Command: {
      const int id = static_cast<int>(w & 0xFFFF);
      if (id != wm::IdOk && id != wm::IdCancel) return false;
      *result = 0;
      return true;
    }
    case wm::SysColorChange:
    case wm::SettingChange:
      for (const ControlPlace& c : ControlsOf(form))
        if (const Hwnd control = Desk().Control(hwnd, c.id)) Desk().SendMessage(control, msg, w, l);
      // Returning false lets the window's own handling run as well, after the controls have been
      // told.
      return false;
    case wm::DpiChanged: {
      const int dpi = static_cast<int>(w & 0xFFFF);
      if (dpi <= 0) return false;
      if (l) Desk().MoveWindow(hwnd, *reinterpret_cast<const platform::WindowRect*>(l));
      PlaceControls(form, hwnd, dpi);
      *result = 0;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace mw
