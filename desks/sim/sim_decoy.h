// The stand-in decoy on the simulated desktop: a window of another program.
#pragma once

#include "platform/sim/sim_desktop.h"
#include "desks/standins/decoy.h"

namespace mw::sim {

class SimDecoy {
 public:
  SimDecoy(SimDesktop& desk, standins::Reporter report);
  ~SimDecoy();
  void Grab();
  void Hold(bool on);

 private:
  SimDesktop& desk_;
  standins::Reporter report_;
  Hwnd window_ = 0;
};

}  // namespace mw::sim
