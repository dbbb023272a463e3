// A scenario on the simulated desktop. The scenario's steps are events on the
// same virtual timeline as the program's: a step that falls due while the
// program waits inside a handler runs inside that wait, as a user acting in
// the middle of a reply would on a real desktop.
#pragma once

#include <memory>
#include <vector>

#include "commands/program.h"
#include "desks/sim/sim_chat_client.h"
#include "desks/sim/sim_button_stage.h"
#include "desks/sim/sim_decoy.h"
#include "platform/sim/sim_desktop.h"
#include "desks/sim/sim_player.h"
#include "desks/sim/sim_voice_window.h"
#include "desks/scenario/peers.h"
#include "desks/scenario/script.h"
#include "desks/scenario/transcript.h"

namespace mw::sim {

class SimRun {
 public:
  explicit SimRun(scenario::Transcript& transcript);
  ~SimRun();

  SimDesktop& Desk() { return desk_; }
  Program* RunningProgram() { return program_ && program_->Loaded() ? program_.get() : nullptr; }

  // Runs the steps to the end on the virtual clock; false, with the error,
  // when a step could not act (see scenario::CannotAct) or a picture could
  // not be written.
  bool RunScript(const std::vector<scenario::Step>& steps);
  const std::string& Error() const { return error_; }
  // Carries out one directive now (interactive use); false after quit or an
  // error (Error() says which).
  bool Execute(const scenario::Action& action);
  // Closes the program if it runs and handles what follows.
  void Finish();

 private:
  void Continue();
  void OnEventDone();
  void SendCopyData(const scenario::CopyData& data);
  void Player(const scenario::PlayerAction& action);
  void Window(const scenario::WindowAction& action);
  void Report(std::string_view kind, std::string_view text) { transcript_.Emit(kind, text); }

  SimDesktop desk_;
  scenario::Transcript& transcript_;
  std::unique_ptr<Program> program_;
  scenario::Peers<SimChatClient, SimVoiceWindow, SimDecoy> peers_;
  std::unique_ptr<SimPlayer> player_;
  std::unique_ptr<SimButtonStage> buttons_;
  Hwnd stranger_ = 0;
  bool exitReported_ = false;
  bool handOver_ = false;  // the step queued input for the program
  std::string error_;
  bool ended_ = false;
  const std::vector<scenario::Step>* steps_ = nullptr;
  std::size_t next_ = 0;
};

}  // namespace mw::sim
