/*
 * Starts melowisp.exe, with its quoted path as the whole command line, and keeps its process and
 * thread handles. Its windows are found by class, keeping only those owned by its process id. Both
 * waits go through PumpUntil, which calls the desk's pump in 10 ms slices until a condition holds
 * or the limit passes. Launch must come before any wait, and Stop or the destructor terminate a
 * process that outlives its close.
 */
#include "desks/win32/program_process.h"

#include <chrono>

#include "platform/desktop.h"

namespace mw::desk {

namespace {

constexpr double kStartLimit = 30.0;  // seconds for melowisp.exe to show its window
constexpr double kStopLimit = 15.0;   // seconds for it to end after a close

// Pumps until `done`, or until `seconds` have passed.
template <class Done>
void PumpUntil(const Pump& pump, double seconds, Done done) {
  // The condition is checked before each slice, so it is at most about 10 ms late, plus whatever
  // the pump itself takes.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < limit && !done()) pump(0.01);
}

}  // namespace

ProgramProcess::~ProgramProcess() {
  if (Running()) TerminateProcess(info_.hProcess, 1);
  Close();
}

void ProgramProcess::Close() {
  if (!info_.hProcess) return;
  CloseHandle(info_.hProcess);
  CloseHandle(info_.hThread);
  info_ = {};
}

bool ProgramProcess::Running() const {
  // A zero timeout makes this a poll: WAIT_TIMEOUT means the process handle is not yet signalled,
  // so the process is alive.
  return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

HWND ProgramProcess::Window(const char* windowClass) const {
  if (!Running()) return nullptr;
  for (HWND w = FindWindowExA(nullptr, nullptr, windowClass, nullptr); w;
       w = FindWindowExA(nullptr, w, windowClass, nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(w, &process);
    if (process == info_.dwProcessId) return w;
  }
  return nullptr;
}

bool ProgramProcess::Launch(std::string& error) {
  Close();
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  std::string command = "\"" + path_ + "\"";
  if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info_))
    return true;
  // Cleared so that Started and Running stay false after a failed start.
  info_ = {};
  error = "cannot start " + path_ + " (error " + std::to_string(GetLastError()) + ")";
  return false;
}

bool ProgramProcess::AwaitWindow(const Pump& pump, std::string& error) {
  auto shown = [this] {
    HWND main = Window(platform::kMainWindowClass);
    // It also stops waiting once the process has ended, so a program that dies at start does not
    // hold the desk for the full 30 s.
    return !Running() || (main && IsWindowVisible(main));
  };
  PumpUntil(pump, kStartLimit, shown);
  HWND main = Window(platform::kMainWindowClass);
  if (main && IsWindowVisible(main)) return true;
  error = std::string("waited ") + std::to_string(kStartLimit) + " s for melowisp.exe to show its window (class " +
          platform::kMainWindowClass + "); saw: " +
          (!Running() ? "the process had ended" : main ? "the window, hidden" : "no window");
  return false;
}

bool ProgramProcess::Stop(const Pump& pump, std::string& error) {
  if (!Running()) return true;
  if (HWND main = Window(platform::kMainWindowClass)) PostMessageA(main, WM_CLOSE, 0, 0);
  PumpUntil(pump, kStopLimit, [this] { return !Running(); });
  // After the wait, a zero-length pump gives the desk one last look, so it sees the program's end.
  pump(0);
  if (!Running()) return true;
  error = "waited " + std::to_string(kStopLimit) + " s for melowisp.exe to end after WM_CLOSE; it still runs";
  TerminateProcess(info_.hProcess, 1);
  return false;
}

}  // namespace mw::desk
