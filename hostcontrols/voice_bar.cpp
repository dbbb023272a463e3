#include "hostcontrols/voice_bar.h"

#include <algorithm>

#include "host/host_windows.h"
#include "platform/desktop.h"
#include "platform/lifetime.h"
#include "platform/messages.h"

namespace mw {

using platform::Desk;
using platform::Hwnd;

namespace {

constexpr double kRetrySeconds = 0.01;

// Static child k (from 1) of the voice window, or 0.
Hwnd FindStatic(Hwnd voice, int k) {
  Hwnd child = 0;
  for (int i = 0; i < k && voice; ++i) {
    child = Desk().FindChild(voice, child, "static");
    if (!child) return 0;
  }
  return child;
}

void ShowError() {
  if (platform::MayAct()) Desk().MessageBox(0, kVoiceError, "Melowisp");
}

bool PreCheck(int mustExist) {
  if (!platform::MayAct()) return false;
  const Hwnd voice = Desk().FindWindow(kVoiceClass);
  if (voice && (mustExist == 0 || FindStatic(voice, mustExist))) return true;
  ShowError();
  return false;
}

// Looks for the target on every pass, handling events first, and acts on it
// once found. False when it did not turn up in time; true, without acting,
// when the program closed meanwhile.
template <typename Act>
bool Pass(int target, Act act) {
  const double deadline = Desk().MonotonicSeconds() + kVoicePassLimitSeconds;
  for (;;) {
    Desk().PumpEvents(deadline);
    if (!platform::MayAct()) return true;
    if (const Hwnd control = FindStatic(Desk().FindWindow(kVoiceClass), target)) {
      act(control);
      return true;
    }
    const double now = Desk().MonotonicSeconds();
    if (now >= deadline) return false;
    Desk().WaitForEvents(std::min(now + kRetrySeconds, deadline));
  }
}

// The voice window belongs to the chat client: each message waits a bounded
// time for it.
void Click(Hwnd control, std::uint32_t down, std::uint32_t up) {
  if (SendToHost(control, down, 0, 0)) SendToHost(control, up, 0, 0);
}

void RightClickPass(int target) {
  if (!Pass(target, [](Hwnd c) { Click(c, wm::RButtonDown, wm::RButtonUp); })) ShowError();
}

}  // namespace

void LockVoxBar() {
  if (PreCheck(4)) RightClickPass(2);
}

void LockYahVox() {
  if (PreCheck(1)) RightClickPass(1);
}

void MuteVoxBar() {
  if (!PreCheck(0)) return;
  if (!Pass(4, [](Hwnd c) { Desk().EnableWindow(c, true); })) return ShowError();
  if (!Pass(4, [](Hwnd c) { Click(c, wm::LButtonDown, wm::LButtonUp); })) ShowError();
}

void MuteYahVox() { MuteVoxBar(); }

}  // namespace mw
