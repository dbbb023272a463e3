// A standalone button on the simulated desktop, driven by the scenario's
// button, mouse, key, focus and blur directives; it reports each event the
// button raises as "event NAME ARGS".
#pragma once

#include "platform/sim/sim_desktop.h"
#include "scenario/button_action.h"
#include "standins/chat_client.h"

namespace mw::sim {

class SimButtonStage {
 public:
  SimButtonStage(SimDesktop& desk, standins::Reporter report);
  ~SimButtonStage();
  void Apply(const scenario::ButtonAction& action);

 private:
  SimDesktop& desk_;
  standins::Reporter report_;
};

}  // namespace mw::sim
