// What the desk sees of melowisp.exe from outside, for the transcript: its
// two windows shown, hidden and closed, the message boxes it shows (each
// reported and answered with OK), what it puts on the clipboard, and its end.
// Every event of the Win32 desk is reported through here, from whichever
// thread, so that what the program did to its windows before comes first.
#pragma once

#include <mutex>
#include <set>
#include <string_view>

#include "desks/scenario/transcript.h"
#include "desks/win32/program_process.h"
#include "desks/win32/scenario_clock.h"
#include "platform/win32/windows_api.h"

namespace mw::desk {

class ProgramWatch {
 public:
  // `owner`: the desk's window, through which it opens the clipboard.
  ProgramWatch(scenario::Transcript& transcript, ScenarioClock& clock, const ProgramProcess& program, HWND owner);

  // A new program has started: nothing of it has been seen yet.
  void NewProgram();
  // Looks at everything once and reports what changed.
  void Watch();
  void Report(std::string_view kind, std::string_view text);

 private:
  void WatchWindows();
  void WatchBoxes();
  void WatchClipboard();
  void LookAtWindows(int now[2]);
  void FlushHidden();

  scenario::Transcript& transcript_;
  ScenarioClock& clock_;
  const ProgramProcess& program_;
  HWND owner_;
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
};

}  // namespace mw::desk
