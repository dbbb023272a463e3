#include "host/chat_output.h"

#include <algorithm>

#include "host/host_windows.h"
#include "platform/desktop.h"
#include "platform/lifetime.h"
#include "platform/messages.h"

namespace mw {

using platform::Desk;

std::string_view HostIsOpen() { return ReadWindowText(FindHostWindow()).empty() ? "no" : "yes"; }

std::string ReadChatInput() { return ReadWindowText(FindChatInput(FindHostWindow())); }

void Delay(double seconds) {
  // A nanosecond of slack absorbs the rounding of the clock's subtraction,
  // so that a wait ends exactly at its deadline. A program that has closed
  // meanwhile waits no longer.
  const double start = Desk().MonotonicSeconds();
  auto due = [&] { return Desk().MonotonicSeconds() - start >= seconds - 1e-9 || !platform::MayAct(); };
  while (!due()) {
    Desk().PumpEvents(start + seconds - 1e-9);
    if (due()) break;
    Desk().WaitForEvents(start + seconds);
  }
}

namespace {

// The window system may hand the foreground to another program's window a
// moment after it was asked to: handle events and look again, for a short
// while, before giving up.
bool HostInFront(platform::Hwnd host) {
  const double deadline = Desk().MonotonicSeconds() + kActivationWaitSeconds;
  for (;;) {
    if (Desk().ForegroundWindow() == host) return true;
    const double now = Desk().MonotonicSeconds();
    if (now >= deadline || !platform::MayAct()) return false;
    Desk().PumpEvents(deadline);
    if (Desk().ForegroundWindow() == host) return true;
    Desk().WaitForEvents(std::min(now + kActivationRecheckSeconds, deadline));
  }
}

// Enter for the chat client: into its chat input, or into its main window
// when it has none. Pressed only when the chat client really is the
// foreground window; and since the stroke is addressed to the chat client's
// window, another program that takes the foreground between the check and
// the stroke still gets nothing.
void EnterIntoHost(platform::Hwnd host) {
  if (!HostInFront(host)) return;
  const platform::Hwnd input = FindChatInput(host);
  Desk().PressEnter(input ? input : host);
}

// Brings the chat client to the front by its title and presses Enter. False
// when no window has that title.
bool ActivateAndEnter(platform::Hwnd host, const std::string& title) {
  if (!Desk().ActivateByTitle(title)) return false;
  EnterIntoHost(host);
  return true;
}

}  // namespace

void PostToYahELite(std::string_view line) {
  if (line.empty() || !platform::MayAct()) return;
  // The chat client is there when its main window has a title; the one
  // reading serves both as that check and as the title to activate it by.
  const platform::Hwnd host = FindHostWindow();
  const std::string title = ReadWindowText(host);
  if (title.empty()) return;

  const double start = Desk().MonotonicSeconds();
  if (!Desk().ActivateByTitle(title)) return;
  if (platform::Hwnd input = FindChatInput(host)) {
    const std::string text(line);
    if (!SendToHost(input, wm::SetText, 0, reinterpret_cast<platform::LParam>(text.c_str()))) return;
  }
  EnterIntoHost(host);

  for (;;) {
    Delay(0.1);
    if (!platform::MayAct() || ReadChatInput().empty()) return;
    if (Desk().MonotonicSeconds() - start >= kConfirmLimitSeconds) return;
    if (!ActivateAndEnter(host, title)) return;
  }
}

}  // namespace mw
