/*
 * Remembers the button that went down on each child, and reports a click only when the matching
 * button comes up. Any button coming up clears that child's press. Of the enabled changes, only
 * enabling is reported.
 */
#include "desks/standins/voice_window.h"

#include <string>

namespace mw::standins {

namespace {
constexpr std::uint32_t kLeftDown = 0x0201, kLeftUp = 0x0202, kRightDown = 0x0204, kRightUp = 0x0205;
}

void VoiceWindow::OnMouse(int k, std::uint32_t msg) {
  if (msg == kLeftDown || msg == kRightDown) {
    pressed_[k] = msg;
    return;
  }
  if (msg != kLeftUp && msg != kRightUp) return;
  const std::uint32_t down = msg == kLeftUp ? kLeftDown : kRightDown;
  const bool complete = pressed_[k] == down;
  pressed_[k] = 0;
  if (complete) report_(msg == kLeftUp ? "vox left" : "vox right", std::to_string(k));
}

void VoiceWindow::OnEnabled(int k, bool enabled) {
  if (enabled) report_("vox enable", std::to_string(k));
}

}  // namespace mw::standins
