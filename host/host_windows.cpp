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

std::string ReadWindowText(platform::Hwnd window) {
  if (!window) return {};
  platform::LResult n = Desk().SendMessage(window, wm::GetTextLength, 0, 0);
  if (n <= 0) return {};
  n = std::min(n, kMaxTextLength);
  std::string buffer(static_cast<std::size_t>(n) + 1, '\0');
  Desk().SendMessage(window, wm::GetText, static_cast<platform::WParam>(n + 1),
                     reinterpret_cast<platform::LParam>(buffer.data()));
  buffer.resize(::strnlen(buffer.data(), static_cast<std::size_t>(n)));
  return buffer;
}

}  // namespace mw
