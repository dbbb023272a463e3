// The stand-in media sessions on the simulated desktop: the window system
// passes what the current one reports to the program, in the terms of the
// program's snapshot, and the program's requests to it.
#pragma once

#include "platform/sim/sim_desktop.h"
#include "desks/scenario/script.h"
#include "desks/standins/media_session.h"

namespace mw::sim {

class SimSession {
 public:
  SimSession(SimDesktop& desk, standins::Reporter report);
  ~SimSession();
  SimSession(const SimSession&) = delete;
  SimSession& operator=(const SimSession&) = delete;

  void Apply(const scenario::SessionAction& action);

 private:
  SimDesktop::MediaSource Current();
  void Take(platform::MediaRequest request, std::int64_t value);

  SimDesktop& desk_;
  standins::MediaSessions sessions_;
};

}  // namespace mw::sim
