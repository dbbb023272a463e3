// What a screen reader reads of a button window, asked the way a reader
// asks: AccessibleObjectFromWindow for the window's client area, then the
// object's role, name, keyboard shortcut and states. For a window of another
// process (the program's buttons) every call crosses to that process through
// COM's marshalling, as a reader's calls do.
#pragma once

#include <optional>
#include <string>

#include "button/accessibility.h"
#include "platform/win32/windows_api.h"

namespace mw::desk {

// The reading, or nullopt with the reason: the window gave no object, a
// call failed, the role is not a button's, or the default action is not
// "Press".
std::optional<button::AccessibleReading> ReadAccessibleOf(HWND window, std::string& error);

// The states the system's proxy for an edit box reads of one, asked the
// same way; nullopt with the reason: no object, a call failed, or the role
// is not editable text.
struct EditProxyReading {
  bool unavailable = false, focusable = false, focused = false;
};
std::optional<EditProxyReading> ReadEditProxyOf(HWND edit, std::string& error);

}  // namespace mw::desk
