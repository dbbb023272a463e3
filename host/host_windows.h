// The chat client's windows as the program finds them, and how the program
// reads a window's text.
#pragma once

#include <cstdint>
#include <string>

#include "platform/desktop.h"

namespace mw {

inline constexpr const char* kHostClass = "yahelite:class";

// How long a message to one of the chat client's windows waits for its
// answer. A chat client that stops handling messages must not stop the
// program: an answer that does not come in time counts as no answer.
inline constexpr unsigned kHostTimeoutMs = 200;

// Sends a message to a window of the chat client, waiting kHostTimeoutMs at
// most; false (result untouched) when it did not answer in time.
bool SendToHost(platform::Hwnd window, std::uint32_t msg, platform::WParam w, platform::LParam l,
                platform::LResult* result = nullptr);

// The chat client's main window, or 0.
platform::Hwnd FindHostWindow();
// Its chat input: the first "edit" child of its first "combobox" child, or 0.
platform::Hwnd FindChatInput(platform::Hwnd host);
// Asks for the text length n, then for the text with a buffer of n + 1
// characters; keeps the first n. Empty for a window that does not exist or
// does not answer in time.
std::string ReadWindowText(platform::Hwnd window);

}  // namespace mw
