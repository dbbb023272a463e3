// A facetButton in a real window: its surface is a GDI canvas, the window
// system's input reaches it through the common input rules, and a click is
// told to the parent window as WM_COMMAND with the control's identifier.
#pragma once

#include <string_view>

#include "platform/desktop.h"

namespace mw::win32 {

// The window class of the program's buttons.
inline constexpr const char* kFacetButtonClass = "facetButton";

// Creates the button from its stored settings; 0 when it cannot.
platform::Hwnd CreateFacetButtonWindow(platform::Hwnd parent, const platform::ControlSpec& spec);

}  // namespace mw::win32
