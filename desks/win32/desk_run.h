// A scenario on the real desktop, in real time: the shared runner's
// directives carried out by the Win32 desk. The stand-ins are real windows of
// this process, melowisp.exe a process of its own (program_process.h) that
// the desk watches from outside (program_watch.h) and asks for its state
// (state_query.h); a forged message comes from another process (forger.h).
// The scenario's clock stands still while the desk stages a directive
// (scenario_clock.h).
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desks/scenario/peers.h"
#include "desks/scenario/runner.h"
#include "desks/scenario/script.h"
#include "desks/scenario/transcript.h"
#include "desks/win32/desk_button_stage.h"
#include "desks/win32/desk_chat_client.h"
#include "desks/win32/desk_decoy.h"
#include "desks/win32/desk_mirc.h"
#include "desks/win32/desk_player.h"
#include "desks/win32/desk_session.h"
#include "desks/win32/desk_tray.h"
#include "desks/win32/desk_voice_window.h"
#include "desks/win32/program_process.h"
#include "desks/win32/program_watch.h"
#include "desks/win32/scenario_clock.h"
#include "desks/win32/state_query.h"

namespace mw::desk {

class DeskRun final : private scenario::DeskActions {
 public:
  DeskRun(scenario::Transcript& transcript, std::string programPath, std::string selfPath);
  ~DeskRun() override;

  // Runs the steps; false when something the run waited for never came, or
  // a step could not act (ScenarioError()).
  bool RunScript(const std::vector<scenario::Step>& steps);
  bool ScenarioError() const { return scenarioError_; }

 private:
  // Handles this process's messages and watches the program for the given time.
  void PumpFor(double seconds);
  Pump Pumping() {
    return [this](double seconds) { PumpFor(seconds); };
  }
  void StopProgram();
  HWND MainWindow() const { return program_.Window(platform::kMainWindowClass); }
  // A line the chat client takes was typed after whatever the program posted
  // to the player before it.
  void CatchUpWithPlayer();
  // The keyboard: the window brought to the front, a key pressed, and the
  // wait until its program has taken what was pressed.
  bool BringToFront(HWND top);
  void AwaitKeysTaken(HWND top);
  // The wait until the program has taken the mouse's input, in whichever of
  // its windows is shown.
  void AwaitPointerTaken();
  // The scale of the monitor a window is on, as the desk has played it.
  int MonitorDpi(HWND top);
  // The system colours as they were before the run changed them.
  void RestoreSystemColors();
  // The double-click time as it was before the run changed it.
  void RestoreDoubleClickTime();
  // Waits for the hold on the clipboard to end, if one was staged.
  void EndClipboardHold();
  // An icon the notification area was given has its small-icon size at its
  // window's scale.
  void CheckTrayIcon(HWND window, int width, int height);

  bool ProgramRunning() override { return program_.Running(); }
  void StartProgram() override;
  std::vector<std::string> ProgramState() override;
  platform::Hwnd ProgramWindow(bool settings) override;
  platform::Hwnd Control(platform::Hwnd window, int id) override;
  bool IsVisible(platform::Hwnd window) override;
  void Post(platform::Hwnd window, std::uint32_t msg, platform::WParam w) override;
  void SetText(platform::Hwnd control, const std::string& text) override;
  bool Screenshot(platform::Hwnd window, const std::string& file, std::string& error) override;
  std::uint32_t RegisterMessage(const char* name) override { return RegisterWindowMessageA(name); }
  void SendCopyData(const platform::CopyDataRecord& record) override;
  void ForgeCopyData(const scenario::CopyData& data) override;
  bool PlayerOpen() override { return player_ && player_->IsOpen(); }
  void OpenPlayer() override;
  void ClosePlayer() override;
  void ToPlayer(const scenario::PlayerAction& action) override;
  void ToSession(const scenario::SessionAction& action) override;
  bool MircOpen() override { return mirc_ != nullptr; }
  void OpenMirc() override;
  void CloseMirc() override;
  void HangMirc(bool on) override { mirc_->SetHung(on); }
  void ToMirc(const scenario::MircAction& action) override { mirc_->Apply(action); }
  void ForgeDdePoke(const std::string& text) override;
  void UseButton(const scenario::ButtonAction& action) override;
  void PressKeys(platform::Hwnd window, const scenario::KeysAction& keys) override;
  void MovePointer(platform::Hwnd control) override;
  void PressPointer(bool down) override;
  FocusPlace FocusNow() override;
  std::optional<button::AccessibleReading> ReadAccessible(platform::Hwnd control, std::string& error) override;
  std::optional<FieldReading> ReadField(platform::Hwnd control, std::string& error) override;
  void ChangeDpi(platform::Hwnd window, int dpi) override;
  void SetSystemColors(scenario::SysColors::Scheme scheme) override;
  void RestartTray() override { tray_->Restart(); }
  void RescaleTray() override { tray_->Rescale(); }
  void HoldClipboard(double seconds) override;
  void HangTray(bool on) override { tray_->Hang(on); }
  void FloodQueries(const scenario::QueryFlood& flood) override;
  // The floods still running end with the run.
  void EndFloods();
  // The program's main window must never count as hung.
  void WatchHung();
  void SetDoubleClickTime(int ms) override;
  std::optional<Geometry> WindowGeometry(platform::Hwnd window) override;
  void SetWallClock(int secondsSinceMidnight) override;
  // "resources gdi N windows M memory K peak P": the program's GDI objects,
  // its windows, its working set and peak working set in KiB.
  void ReportResources() override;
  void Report(std::string_view kind, std::string_view text) override { watch_.Report(kind, text); }
  bool Wait(double seconds) override;
  bool HandOver() override;
  void StepBegins(const scenario::Action& action) override;
  void StepEnds() override { staging_.reset(); }
  void Refused(const std::string& what) override;
  bool Fail(const std::string& what) override;

  std::string selfPath_;
  ScenarioClock clock_;
  StateQuery stateQuery_;
  ProgramProcess program_;
  ProgramWatch watch_;
  scenario::Peers<DeskChatClient, DeskVoiceWindow, DeskDecoy> peers_;
  scenario::Runner runner_;
  std::unique_ptr<DeskPlayer> player_;  // replaced and reset under playerMutex_
  std::mutex playerMutex_;
  std::unique_ptr<DeskTray> tray_;
  std::unique_ptr<DeskSession> session_;
  std::unique_ptr<DeskMirc> mirc_;
  standins::Mirc::Aliases mircAliases_;  // its aliases file, from one run of it to the next
  std::unique_ptr<DeskButtonStage> stage_;
  std::map<HWND, int> toldDpi_;  // the scale each window was last told
  std::vector<std::pair<int, COLORREF>> savedColors_;  // empty: the system's colours are untouched
  std::optional<UINT> savedDoubleClickMs_;              // none: the double-click time is untouched
  std::thread clipboardHolder_;  // another program's hold on the clipboard
  HANDLE clipboardOpened_ = nullptr;  // set once the holder has the clipboard
  std::optional<ScenarioClock::Staging> staging_;
  double scenarioTime_ = 0;  // the waits so far, added up
  std::vector<HANDLE> floods_;  // the query floods' processes
  bool hungSeen_ = false;
  double nextHungLook_ = 0;
  bool failed_ = false;
  bool scenarioError_ = false;
};

}  // namespace mw::desk
