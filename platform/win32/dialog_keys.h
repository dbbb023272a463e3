// The keyboard of the program's windows on the real desktop, written once
// for every message loop of the program (its event loop, which is also
// Delay's, and the button window's own): the access keys of the buttons, and
// the system's dialog keys (Tab and Shift+Tab, the arrows, Enter and Esc).
//
// A character typed with Alt (WM_SYSCHAR) for a window that routes its keys
// is offered to that window's facetButtons in z-order, the visible and
// enabled ones only, each answering by its own rule; the first whose key it
// is clicks, and the message goes no further. Left to the system's dialog
// keys, a static with "&" earlier in the z-order would swallow a key meant
// for a later button, and a letter without Alt would click. Every other
// message for such a window goes through IsDialogMessageW, which moves the
// focus and turns Enter and Esc into WM_COMMAND 1 and 2; the buttons ask for
// the arrows and the characters themselves (WM_GETDLGCODE).
#pragma once

#include "platform/win32/windows_api.h"

namespace mw::win32 {

// Whether the message loops route the keys of this top-level window (the
// program's windows; the test desk's standalone button's window).
void RouteDialogKeys(HWND top, bool on);
// One message taken from the queue: true when it was handled here and must
// not be translated or dispatched.
bool RouteMessage(MSG& message);
// One message taken from the queue, handled as every loop of the program
// handles it.
void HandleMessage(MSG& message);

// The control of `window` after `from` (before it, backward) at which Tab
// stops: visible, enabled, a tab stop, in z-order (the order of creation),
// around from the last to the first; from none (or from a window that is not
// a tab stop), the first (the last, backward). Null when there is none.
HWND NextTabStop(HWND window, HWND from, bool backward);

}  // namespace mw::win32
