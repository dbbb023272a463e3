#include "host/chat_output.h"

#include "host/host_windows.h"
#include "platform/desktop.h"
#include "platform/messages.h"

namespace mw {

using platform::Desk;

std::string_view HostIsOpen() { return ReadWindowText(FindHostWindow()).empty() ? "no" : "yes"; }

std::string ReadChatInput() { return ReadWindowText(FindChatInput(FindHostWindow())); }

void Delay(double seconds) {
  // A nanosecond of slack absorbs the rounding of the clock's subtraction,
  // so that a wait ends exactly at its deadline.
  const double start = Desk().MonotonicSeconds();
  auto due = [&] { return Desk().MonotonicSeconds() - start >= seconds - 1e-9; };
  while (!due()) {
    Desk().PumpEvents();
    if (due()) break;
    Desk().WaitForEvents(start + seconds);
  }
}

namespace {

// Brings the chat client to the front by its title. Enter is pressed only when
// the chat client really is the foreground window then, so that no key stroke
// ever reaches another program. False when no window has that title.
bool ActivateAndEnter(platform::Hwnd host, const std::string& title) {
  if (!Desk().ActivateByTitle(title)) return false;
  if (Desk().ForegroundWindow() == host) Desk().PressEnter();
  return true;
}

}  // namespace

void PostToChat(std::string_view line) {
  if (line.empty()) return;
  if (HostIsOpen() == "no") return;
  const platform::Hwnd host = FindHostWindow();
  const std::string title = ReadWindowText(host);
  if (title.empty()) return;  // gone since the check: nothing may be typed

  const double start = Desk().MonotonicSeconds();
  if (!Desk().ActivateByTitle(title)) return;
  if (platform::Hwnd input = FindChatInput(host)) {
    const std::string text(line);
    Desk().SendMessage(input, wm::SetText, 0, reinterpret_cast<platform::LParam>(text.c_str()));
  }
  if (Desk().ForegroundWindow() == host) Desk().PressEnter();

  for (;;) {
    Delay(0.1);
    if (ReadChatInput().empty()) return;
    if (Desk().MonotonicSeconds() - start >= kConfirmLimitSeconds) return;
    if (!ActivateAndEnter(host, title)) return;
  }
}

}  // namespace mw
