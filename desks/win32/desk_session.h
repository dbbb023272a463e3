// The stand-in media sessions on the Win32 desk: their behaviour runs here,
// on the scenario's clock, and reaches melowisp.exe through the stand-in
// session library (session/), which the Windows Runtime loads into the
// program once it is registered in the prefix. The two share a block
// (session/session_block.h): the desk publishes what the sessions report,
// takes and answers the requests the program made, and completes the
// session manager's activations when their time has come.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>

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
  // What the scenario does to the sessions, published at once. False when
  // it changes nothing the program looks at (how long an activation takes).
  bool Apply(const scenario::SessionAction& action);
  // Carries out and answers the requests the program made, completes the
  // activations whose time has come, and publishes the sessions as they are
  // now; often, from the desk's pump.
  void Serve();
  // The library has handed the program what the last directive changed:
  // the current session, and its media unless it hangs or is gone.
  bool Seen();

 private:
  void Publish(bool changed);
  std::uint32_t IdOf(const standins::MediaSession& session);
  standins::MediaSession* SessionOf(std::uint32_t id);

  ScenarioClock& clock_;
  standins::MediaSessions sessions_;
  std::map<const standins::MediaSession*, std::uint32_t> ids_;  // the sessions published
  std::uint32_t nextId_ = 1;
  session_channel::Channel channel_;
  bool ready_ = false;
  bool staged_ = false;  // the scenario has a session
  double publishedAt_ = 0;  // on the desk's real clock
  // Activations asked for and held: their number, and when they complete on
  // the scenario's clock.
  std::uint32_t activationsSeen_ = 0;
  std::deque<std::pair<std::uint32_t, double>> activations_;
};

}  // namespace mw::desk
