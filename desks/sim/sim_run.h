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
#include "desks/sim/sim_mirc.h"
#include "platform/sim/sim_desktop.h"
#include "desks/sim/sim_player.h"
#include "desks/sim/sim_session.h"
#include "desks/sim/sim_voice_window.h"
#include "desks/scenario/peers.h"
#include "desks/scenario/runner.h"
#include "desks/scenario/script.h"
#include "desks/scenario/transcript.h"

namespace mw::sim {

class SimRun final : private scenario::DeskActions {
 public:
  explicit SimRun(scenario::Transcript& transcript);
  ~SimRun() override;

  SimDesktop& Desk() { return desk_; }
  SimMirc* Mirc() { return mirc_.get(); }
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
  // The script goes on, as an event of the virtual clock.
  void Resume();
  void OnEventDone();
  void Deliver(const platform::CopyDataRecord& record, Hwnd sender);

  bool ProgramRunning() override { return RunningProgram() != nullptr; }
  void StartProgram() override;
  std::vector<std::string> ProgramState() override;
  Hwnd ProgramWindow(bool settings) override;
  Hwnd Control(Hwnd window, int id) override;
  bool IsVisible(Hwnd window) override { return desk_.IsWindowVisible(window); }
  void Post(Hwnd window, std::uint32_t msg, WParam w) override { desk_.PostMessage(window, msg, w, 0); }
  void SetText(Hwnd control, const std::string& text) override;
  bool Screenshot(Hwnd window, const std::string& file, std::string& error) override;
  std::uint32_t RegisterMessage(const char* name) override { return desk_.RegisterWindowMessage(name); }
  void SendCopyData(const platform::CopyDataRecord& record) override;
  void ForgeCopyData(const scenario::CopyData& data) override;
  bool PlayerOpen() override { return player_ && player_->IsOpen(); }
  void OpenPlayer() override;
  void ClosePlayer() override { player_.reset(); }
  void ToPlayer(const scenario::PlayerAction& action) override { player_->Apply(action); }
  void ToSession(const scenario::SessionAction& action) override;
  bool MircOpen() override { return mirc_ != nullptr; }
  void OpenMirc() override;
  void CloseMirc() override;
  void HangMirc(bool on) override { mirc_->SetHung(on); }
  void ToMirc(const scenario::MircAction& action) override { mirc_->Apply(action); }
  void ForgeDdePoke(const std::string& text) override;
  void UseButton(const scenario::ButtonAction& action) override;
  void PressKeys(Hwnd window, const scenario::KeysAction& keys) override;
  void MovePointer(Hwnd control) override;
  void PressPointer(bool down) override { desk_.PressPointer(down); }
  FocusPlace FocusNow() override;
  std::optional<button::AccessibleReading> ReadAccessible(Hwnd control, std::string& error) override;
  std::optional<FieldReading> ReadField(Hwnd control, std::string& error) override;
  void ChangeDpi(Hwnd window, int dpi) override { desk_.ChangeDpi(window, dpi); }
  void SetSystemColors(scenario::SysColors::Scheme scheme) override;
  void RestartTray() override { desk_.RestartTray(true); }
  void RescaleTray() override { desk_.RestartTray(false); }
  void HoldClipboard(double seconds) override { desk_.HoldClipboard(static_cast<Micros>(seconds * 1e6 + 0.5)); }
  void HangTray(bool on) override { desk_.SetTrayHung(on); }
  void FloodQueries(const scenario::QueryFlood& flood) override;
  void SetDoubleClickTime(int ms) override { desk_.SetDoubleClickTime(static_cast<unsigned>(ms)); }
  std::optional<Geometry> WindowGeometry(Hwnd window) override;
  void SetWallClock(int secondsSinceMidnight) override { desk_.SetWallClock(secondsSinceMidnight); }
  void ReportResources() override;
  void Report(std::string_view kind, std::string_view text) override { transcript_.Emit(kind, text); }
  bool Wait(double seconds) override;
  bool HandOver() override { return Wait(0); }
  void Refused(const std::string& what) override { error_ = what; }
  bool Fail(const std::string& what) override;

  SimDesktop desk_;
  scenario::Transcript& transcript_;
  std::unique_ptr<Program> program_;
  scenario::Peers<SimChatClient, SimVoiceWindow, SimDecoy> peers_;
  scenario::Runner runner_;
  std::unique_ptr<SimPlayer> player_;
  std::unique_ptr<SimSession> session_;
  std::unique_ptr<SimMirc> mirc_;
  standins::Mirc::Aliases mircAliases_;  // its aliases file, from one run of it to the next
  std::unique_ptr<SimButtonStage> buttons_;
  Hwnd stranger_ = 0;
  bool exitReported_ = false;
  std::string error_;
  bool ended_ = false;
};

}  // namespace mw::sim
