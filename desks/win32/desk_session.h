// The stand-in media session on the Win32 desk: its behaviour runs here, on
// the scenario's clock, and reaches melowisp.exe through the stand-in
// session library (session/), which the Windows Runtime loads into the
// program once it is registered in the prefix. The two share a block
// (session/session_block.h): the desk publishes what the session reports
// and takes the requests the program made.
#pragma once

#include <functional>

#include "desks/scenario/script.h"
#include "desks/standins/media_session.h"
#include "desks/win32/scenario_clock.h"
#include "desks/win32/session/session_block.h"

namespace mw::desk {

class DeskSession {
 public:
  DeskSession(standins::Reporter report, ScenarioClock& clock);
  DeskSession(const DeskSession&) = delete;
  DeskSession& operator=(const DeskSession&) = delete;

  // Made the block? (Without it, the program sees no session.)
  bool Ready() const { return ready_; }
  // What the scenario does to the session, published at once.
  void Apply(const scenario::SessionAction& action);
  // Carries out the requests the program made and publishes the session as
  // it is now; often, from the desk's pump.
  void Serve();
  // The library has handed the program what the last directive changed:
  // the current session, and its media unless it hangs or is gone.
  bool Seen();

 private:
  void Publish(bool changed);

  ScenarioClock& clock_;
  standins::MediaSession logic_;
  session_channel::Channel channel_;
  bool ready_ = false;
  bool staged_ = false;  // the scenario has a session
  double publishedAt_ = 0;  // on the desk's real clock
};

}  // namespace mw::desk
