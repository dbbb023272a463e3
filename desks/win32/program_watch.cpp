#include "desks/win32/program_watch.h"

#include <string>
#include <vector>

#include "desks/win32/desk_window.h"
#include "platform/desktop.h"

namespace mw::desk {

namespace {

const char* const kFormClasses[2] = {platform::kSettingsWindowClass, platform::kMainWindowClass};
const char* const kFormNames[2] = {"Form2", "Form1"};
constexpr double kHiddenSettles = 3.0;  // seconds after which a hidden window is hidden

std::string WindowText(HWND hwnd) { return WindowTextOf(hwnd); }

std::string ClassOf(HWND hwnd) {
  char buffer[256];
  const int n = GetClassNameA(hwnd, buffer, sizeof buffer);
  return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// The visible dialog boxes of one process.
struct BoxSearch {
  DWORD process;
  std::vector<HWND> boxes;
};

BOOL CALLBACK CollectBox(HWND w, LPARAM l) {
  auto* search = reinterpret_cast<BoxSearch*>(l);
  DWORD process = 0;
  GetWindowThreadProcessId(w, &process);
  if (process == search->process && IsWindowVisible(w) && ClassOf(w) == "#32770") search->boxes.push_back(w);
  return TRUE;
}

}  // namespace

ProgramWatch::ProgramWatch(scenario::Transcript& transcript, ScenarioClock& clock, const ProgramProcess& program,
                           HWND owner)
    : transcript_(transcript),
      clock_(clock),
      program_(program),
      owner_(owner),
      clipboardSequence_(GetClipboardSequenceNumber()) {}

void ProgramWatch::NewProgram() {
  const std::lock_guard<std::recursive_mutex> lock(windowsMutex_);
  exitReported_ = false;
  boxesSeen_.clear();
  formSeen_[0] = formSeen_[1] = 0;
  hiddenPending_[0] = hiddenPending_[1] = false;
}

void ProgramWatch::LookAtWindows(int now[2]) {
  for (int i = 0; i < 2; ++i) {
    HWND w = program_.Window(kFormClasses[i]);
    now[i] = !w ? 0 : IsWindowVisible(w) ? 2 : 1;
  }
}

void ProgramWatch::FlushHidden() {
  const std::lock_guard<std::recursive_mutex> lock(windowsMutex_);
  if (!hiddenPending_[0] && !hiddenPending_[1]) return;
  int now[2];
  LookAtWindows(now);
  for (int i = 0; i < 2; ++i) {
    if (!hiddenPending_[i]) continue;
    hiddenPending_[i] = false;
    // Reported late, but at the time it was seen.
    transcript_.EmitAt(hiddenAt_[i], "window", std::string(kFormNames[i]) + (now[i] == 0 ? " closed" : " hidden"));
    formSeen_[i] = now[i];
  }
}

// Whatever the program did to its windows happened before what is reported
// now (the player, for one, reports from a thread of its own): look first.
void ProgramWatch::Report(std::string_view kind, std::string_view text) {
  if (kind != "window" && program_.Started()) {
    WatchWindows();
    FlushHidden();
  }
  transcript_.Emit(kind, text);
}

// The program's windows as they are now. What changed since the last look is
// reported hidden or closed first, then shown: the order in which the program
// itself acts when one window gives way to the other.
void ProgramWatch::WatchWindows() {
  const std::lock_guard<std::recursive_mutex> lock(windowsMutex_);
  int now[2];
  LookAtWindows(now);
  for (int i = 0; i < 2; ++i) {
    if (formSeen_[i] == 2 && now[i] == 1 && !hiddenPending_[i]) {
      hiddenPending_[i] = true;
      hiddenSince_[i] = clock_.Now();
      hiddenAt_[i] = clock_.ScenarioNow();
    }
    if (formSeen_[i] != 0 && now[i] == 0) {
      hiddenPending_[i] = false;
      transcript_.Emit("window", std::string(kFormNames[i]) + " closed");
    }
    if (hiddenPending_[i] && now[i] == 1 && clock_.Now() - hiddenSince_[i] > kHiddenSettles) FlushHidden();
  }
  for (int i = 0; i < 2; ++i) {
    if (formSeen_[i] != 2 && now[i] == 2) {
      FlushHidden();
      transcript_.Emit("window", std::string(kFormNames[i]) + " shown");
    }
  }
  for (int i = 0; i < 2; ++i)
    if (!hiddenPending_[i]) formSeen_[i] = now[i];
}

void ProgramWatch::WatchClipboard() {
  const DWORD sequence = GetClipboardSequenceNumber();
  if (sequence == clipboardSequence_ || !OpenClipboard(owner_)) return;
  clipboardSequence_ = sequence;
  std::string text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const wchar_t* units = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = Utf8(units);
      GlobalUnlock(data);
    }
  }
  // The program puts text in two formats; Windows makes the others (OEM text,
  // the locale) from them the first time any reader asks, and each of those
  // late renderings moves the sequence number without changing the text. The
  // desktop's own clipboard reader may ask a moment after us, which read as a
  // second copy. Asking for them here, while the clipboard is ours, renders
  // them now, and the number kept is the one after.
  GetClipboardData(CF_OEMTEXT);
  GetClipboardData(CF_LOCALE);
  GetClipboardData(CF_TEXT);
  clipboardSequence_ = GetClipboardSequenceNumber();
  CloseClipboard();
  Report("clipboard", text);
}

void ProgramWatch::WatchBoxes() {
  BoxSearch found{program_.Id(), {}};
  EnumWindows(CollectBox, reinterpret_cast<LPARAM>(&found));
  for (HWND box : found.boxes) {
    if (!boxesSeen_.insert(box).second) continue;
    std::string text;
    for (HWND c = FindWindowExA(box, nullptr, "Static", nullptr); c; c = FindWindowExA(box, c, "Static", nullptr))
      if (std::string t = WindowText(c); !t.empty()) text = t;
    Report("box", WindowText(box) + " | " + text);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
  }
}

void ProgramWatch::Watch() {
  if (!program_.Started()) return;
  WatchWindows();
  WatchClipboard();
  WatchBoxes();
  if (!exitReported_ && !program_.Running()) {
    exitReported_ = true;
    Report("exit", "");
  }
}

}  // namespace mw::desk
