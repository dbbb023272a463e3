// A scenario on the real desktop, in real time: the chat client stand-in as
// real windows of this process, melowisp.exe as a process of its own, and a
// watcher that reports (and answers with OK) every message box the program
// shows and reports when the program has ended.
#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "desks/win32/desk_chat_client.h"
#include "desks/win32/desk_decoy.h"
#include "desks/win32/desk_player.h"
#include "desks/win32/desk_tray.h"
#include "desks/win32/desk_voice_window.h"
#include "desks/scenario/peers.h"
#include "desks/scenario/script.h"
#include "desks/scenario/transcript.h"

namespace mw::desk {

class DeskRun {
 public:
  DeskRun(scenario::Transcript& transcript, std::string programPath, std::string selfPath);
  ~DeskRun();

  // Runs the steps; false when something the run waited for never came, or
  // a step could not act (ScenarioError()).
  bool RunScript(const std::vector<scenario::Step>& steps);
  bool ScenarioError() const { return scenarioError_; }

 private:
  bool Execute(const scenario::Action& action);
  // Handles this process's messages and watches the program for the given time.
  void PumpFor(double seconds);
  void Watch();
  void WatchWindows();
  void WatchClipboard();
  bool StartProgram();
  bool StopProgram();
  HWND ProgramWindow();
  bool ProgramRunning();
  std::vector<std::string> QueryState();
  void SendCopyData(const scenario::CopyData& data);
  void Player(const scenario::PlayerAction& action);
  void UseWindow(const scenario::WindowAction& action);
  // "resources gdi N windows M memory K peak P": the program's GDI objects,
  // its windows, its working set and peak working set in KiB.
  void ReportResources();
  double Now();
  // The scenario's clock: real time since the run began, less the time spent
  // carrying out directives other than waits and the final close, which the
  // simulated desktop carries out in no time (starting the program, opening
  // a stand-in, a state query, a picture...). It stands still meanwhile, so
  // the transcript's times are comparable with the simulated desktop's.
  double ScenarioNow();
  class Staging;
  // Handles messages and watches the program until the scenario's clock
  // reaches the time the waits so far add up to.
  void PumpUntilScenarioTime();
  // Every event goes through here; a window's pending "hidden" goes first.
  void Report(std::string_view kind, std::string_view text);
  void LookAtWindows(int now[2]);
  void FlushHidden();
  void Fail(const std::string& what);

  static LRESULT CALLBACK DeskProc(HWND, UINT, WPARAM, LPARAM);

  scenario::Transcript& transcript_;
  std::string programPath_, selfPath_;
  HWND deskWindow_ = nullptr;
  PROCESS_INFORMATION program_ = {};
  bool exitReported_ = true;
  std::set<HWND> boxesSeen_;
  // How each of the program's windows was last seen: 0 absent, 1 hidden, 2 shown.
  int formSeen_[2] = {0, 0};
  // Under Wine without a window manager, hiding a window returns only after
  // about two seconds; a window seen hidden is reported when the next event
  // comes (or as closed, if it is gone by then).
  bool hiddenPending_[2] = {false, false};
  double hiddenSince_[2] = {0, 0};
  double hiddenAt_[2] = {0, 0};  // on the scenario's clock
  std::recursive_mutex windowsMutex_;
  DWORD clipboardSequence_ = 0;
  scenario::Peers<DeskChatClient, DeskVoiceWindow, DeskDecoy> peers_;
  std::unique_ptr<DeskPlayer> player_;  // replaced and reset under playerMutex_
  std::mutex playerMutex_;
  void CatchUpWithPlayer();
  std::unique_ptr<DeskTray> tray_;
  std::string stateAnswer_;
  UINT stateQueryId_ = 0;
  double start_ = 0, ticksPerSecond_ = 1;
  std::mutex clockMutex_;  // the stand-ins report from threads of their own
  double staged_ = 0;      // real seconds spent staging
  int stagingDepth_ = 0;
  double stagingSince_ = 0, stagingClock_ = 0;
  double scenarioTime_ = 0;  // the waits so far, added up
  bool failed_ = false;
  bool scenarioError_ = false;
};

// The --forge mode: a window of this (other) process sends one WM_COPYDATA,
// naming itself as the sender, or the given window (sender not null).
int ForgeCopyData(HWND target, HWND sender, const scenario::CopyData& data);

}  // namespace mw::desk
