// The stand-in voice window on the simulated desktop.
#pragma once

#include <vector>

#include "platform/sim/sim_desktop.h"
#include "desks/standins/voice_window.h"

namespace mw::sim {

class SimVoiceWindow {
 public:
  SimVoiceWindow(SimDesktop& desk, int statics, standins::Reporter report);
  ~SimVoiceWindow();
  // Static child k (from 1) starts disabled.
  void Disable(int k);

 private:
  SimDesktop& desk_;
  standins::VoiceWindow logic_;
  Hwnd window_ = 0;
  std::vector<Hwnd> statics_;
};

}  // namespace mw::sim
