#include "desks/sim/sim_voice_window.h"

#include "platform/messages.h"
#include "desks/peers/protocol.h"

namespace mw::sim {

SimVoiceWindow::SimVoiceWindow(SimDesktop& desk, int statics, standins::Reporter report)
    : desk_(desk), logic_(std::move(report)) {
  window_ = desk_.CreateSimWindow(peers::kVoiceWindowClass, "Voice", 0, kChatClientProcess, nullptr);
  desk_.Window(window_)->visible = true;
  // Indices start at 1, so the number the logic sees matches the k that Disable takes.
  for (int k = 1; k <= statics; ++k) {
    statics_.push_back(desk_.CreateSimWindow(
        peers::kVoiceBarClass, "", window_, kChatClientProcess,
        [this, k](Hwnd, std::uint32_t msg, WParam w, LParam) -> std::optional<LResult> {
          if (msg >= wm::LButtonDown && msg <= wm::RButtonUp) logic_.OnMouse(k, msg);
          if (msg == wm::Enable) logic_.OnEnabled(k, w != 0);
          return std::nullopt;
        }));
  }
}

SimVoiceWindow::~SimVoiceWindow() { desk_.DestroyWindow(window_); }

void SimVoiceWindow::Disable(int k) {
  if (k < 1 || k > static_cast<int>(statics_.size())) return;
  // Only the field is set and no Enable message is sent, so logic_.OnEnabled does not hear of this
  // change.
  if (SimWindow* w = desk_.Window(statics_[static_cast<std::size_t>(k - 1)])) w->enabled = false;
}

}  // namespace mw::sim
