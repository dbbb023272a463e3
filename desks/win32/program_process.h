// melowisp.exe as a process of its own: started by the desk, found through
// its windows, and stopped as the user stops it, by closing its main window.
// While it waits for the program the desk goes on handling its own messages
// and watching (the pump).
#pragma once

#include <functional>
#include <string>

#include "platform/win32/windows_api.h"

namespace mw::desk {

// Handles the desk's messages and watches the program for the given seconds.
using Pump = std::function<void(double seconds)>;

class ProgramProcess {
 public:
  explicit ProgramProcess(std::string path) : path_(std::move(path)) {}
  ~ProgramProcess();  // ends it if it still runs
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  // Starts the process; false, with the reason, when it cannot.
  bool Launch(std::string& error);
  // Returns once its main window shows; false, with what was seen, when it
  // does not within the start limit.
  bool AwaitWindow(const Pump& pump, std::string& error);
  // Closes its main window and waits for it to end; after the stop limit,
  // ends it and returns false with the reason.
  bool Stop(const Pump& pump, std::string& error);

  bool Started() const { return info_.hProcess != nullptr; }
  bool Running() const;
  DWORD Id() const { return info_.dwProcessId; }
  HANDLE Handle() const { return info_.hProcess; }
  // Its top-level window of that class; null when it has none or has ended.
  HWND Window(const char* windowClass) const;

 private:
  void Close();

  std::string path_;
  PROCESS_INFORMATION info_ = {};
};

}  // namespace mw::desk
