// What both of the program's windows do as the system's own tool windows do,
// written once for both:
// - the keyboard focus: a window that is shown gives it to the first control
//   of its tab order; a window that is deactivated remembers which of its
//   controls had it, and gives it back when it is activated again;
// - Enter and Esc, which the system's dialog keys turn into WM_COMMAND with
//   the identifiers 1 and 2, do nothing (no control has those identifiers);
// - a change of the system's colours or settings is passed on to every
//   control, which a facetButton takes as a change of its container's
//   ambient properties;
// - a change of the monitor's scale: the window takes the rectangle the
//   system suggests, and every control is placed and given its font again
//   at the new scale, from the layout's twips.
#pragma once

#include <cstdint>

#include "platform/desktop.h"
#include "windows/layout.h"

namespace mw {

struct ToolWindowState {
  platform::Hwnd savedFocus = 0;  // the control that had the focus when the window was deactivated
};

// True when the message is one of these and needs nothing more; *result
// then holds the answer. False: the window handles it as it would anyway.
bool HandleToolWindowMessage(FormKind form, ToolWindowState& state, platform::Hwnd hwnd, std::uint32_t msg,
                             platform::WParam w, platform::LParam l, platform::LResult* result);

}  // namespace mw
