/*
 * Finds the chat client's main window by kHostClass and its chat input under that window. It reads
 * a window's text with two timed messages, so a client that stops answering yields empty text
 * rather than blocking the program.
 */
#include "host/host_windows.h"

#include <algorithm>
#include <cstring>

#include "platform/messages.h"

namespace mw {

using platform::Desk;

namespace {
// A window that claims a longer text than this is not believed.
constexpr platform::LResult kMaxTextLength = 1 << 20;
}  // namespace

platform::Hwnd FindHostWindow() { return Desk().FindWindow(kHostClass); }

platform::Hwnd FindChatInput(platform::Hwnd host) {
  if (!host) return 0;
  platform::Hwnd combo = Desk().FindChild(host, 0, "combobox");
  if (!combo) return 0;
  return Desk().FindChild(combo, 0, "edit");
}

bool SendToHost(platform::Hwnd window, std::uint32_t msg, platform::WParam w, platform::LParam l,
                platform::LResult* result) {
  platform::LResult ignored = 0;
  // When the caller passes no result pointer, the answer is written into a local and dropped.
  return Desk().SendMessageTimeout(window, msg, w, l, kHostTimeoutMs, result ? result : &ignored);
}

std::string ReadWindowText(platform::Hwnd window) {
  if (!window) return {};
  platform::LResult n = 0;
  if (!SendToHost(window, wm::GetTextLength, 0, 0, &n) || n <= 0) return {};
  // The claimed length is capped, so the buffer holds at most 1 MiB plus one byte, and n + 1
  // leaves room for the terminator.
  n = std::min(n, kMaxTextLength);
  std::string buffer(static_cast<std::size_t>(n) + 1, '\0');
  if (!SendToHost(window, wm::GetText, static_cast<platform::WParam>(n + 1),
                  reinterpret_cast<platform::LParam>(buffer.data())))
    return {};
  // The window may write less than it claimed; strnlen keeps only the bytes before the first NUL
  // within n.
  buffer.resize(::strnlen(buffer.data(), static_cast<std::size_t>(n)));
  return buffer;
}

}  // namespace mw
