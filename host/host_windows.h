// The chat client's windows as the program finds them, and how the program
// reads a window's text.
#pragma once

#include <string>

#include "platform/desktop.h"

namespace mw {

inline constexpr const char* kHostClass = "yahelite:class";

// The chat client's main window, or 0.
platform::Hwnd FindHostWindow();
// Its chat input: the first "edit" child of its first "combobox" child, or 0.
platform::Hwnd FindChatInput(platform::Hwnd host);
// Asks for the text length n, then for the text with a buffer of n + 1
// characters; keeps the first n. Empty for a window that does not exist.
std::string ReadWindowText(platform::Hwnd window);

}  // namespace mw
