#include "desks/win32/desk_run.h"

#include <cstdio>
#include <optional>
#include <sstream>

#include "desks/win32/desk_window.h"
#include "commands/program.h"
#include "host/yhlt.h"
#include "desks/win32/process_resources.h"
#include "desks/win32/screenshot.h"
#include "windows/layout.h"
#include "platform/desktop.h"
#include "desks/peers/protocol.h"

namespace mw::desk {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

DeskRun* self = nullptr;
constexpr double kStartLimit = 30.0;  // seconds for melowisp.exe to show its window
constexpr double kStopLimit = 15.0;   // seconds for it to end after a close

std::string WindowText(HWND hwnd) {
  char buffer[4096];
  const int n = GetWindowTextA(hwnd, buffer, sizeof buffer);
  return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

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

DeskRun::DeskRun(scenario::Transcript& transcript, std::string programPath, std::string selfPath)
    : transcript_(transcript),
      programPath_(std::move(programPath)),
      selfPath_(std::move(selfPath)),
      peers_(
          [this](const std::string& title) {
            // A line the chat client takes was typed after whatever the
            // program posted to the player before it.
            return std::make_unique<DeskChatClient>(title, [this](std::string_view kind, std::string_view text) {
              CatchUpWithPlayer();
              Report(kind, text);
            });
          },
          [this](int statics) {
            return std::make_unique<DeskVoiceWindow>(
                statics, [this](std::string_view kind, std::string_view text) { Report(kind, text); });
          },
          [this] {
            return std::make_unique<DeskDecoy>(
                [this](std::string_view kind, std::string_view text) { Report(kind, text); });
          }) {
  self = this;
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  ticksPerSecond_ = static_cast<double>(frequency.QuadPart);
  start_ = Now();
  transcript_.SetClock([this] { return ScenarioNow(); });

  deskWindow_ = CreateDeskWindow("MelowispDesk", DeskProc, "Melowisp desk", WS_OVERLAPPED, {0, 0, 10, 10});
  stateQueryId_ = RegisterWindowMessageA(kStateQueryName);
  tray_ = std::make_unique<DeskTray>([this](std::string_view kind, std::string_view text) { Report(kind, text); });
  clipboardSequence_ = GetClipboardSequenceNumber();
}

DeskRun::~DeskRun() {
  peers_.CloseAll();
  {
    const std::lock_guard<std::mutex> lock(playerMutex_);
    player_.reset();
  }
  tray_.reset();
  if (program_.hProcess) {
    if (ProgramRunning()) TerminateProcess(program_.hProcess, 1);
    CloseHandle(program_.hProcess);
    CloseHandle(program_.hThread);
  }
  DestroyWindow(deskWindow_);
  self = nullptr;
}

double DeskRun::Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerSecond_;
}

double DeskRun::ScenarioNow() {
  const std::lock_guard<std::mutex> lock(clockMutex_);
  return stagingDepth_ > 0 ? stagingClock_ : Now() - start_ - staged_;
}

class DeskRun::Staging {
 public:
  explicit Staging(DeskRun& run) : run_(run) {
    const double clock = run_.ScenarioNow();
    const std::lock_guard<std::mutex> lock(run_.clockMutex_);
    if (run_.stagingDepth_++ == 0) {
      run_.stagingClock_ = clock;
      run_.stagingSince_ = run_.Now();
    }
  }
  ~Staging() {
    const std::lock_guard<std::mutex> lock(run_.clockMutex_);
    if (--run_.stagingDepth_ == 0) run_.staged_ += run_.Now() - run_.stagingSince_;
  }
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;

 private:
  DeskRun& run_;
};

void DeskRun::PumpUntilScenarioTime() {
  const double remaining = scenarioTime_ - ScenarioNow();
  PumpFor(remaining > 0 ? remaining : 0);
}

void DeskRun::Fail(const std::string& what) {
  std::fprintf(stderr, "melowisp-desk: %s\n", what.c_str());
  std::fflush(stderr);
  failed_ = true;
}

LRESULT CALLBACK DeskRun::DeskProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_COPYDATA && self && l) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(l);
    if (data->dwData == self->stateQueryId_ && data->lpData)
      self->stateAnswer_.assign(static_cast<const char*>(data->lpData), data->cbData);
    return 1;
  }
  return DefWindowProcA(hwnd, msg, w, l);
}

// --- watching the program

bool DeskRun::ProgramRunning() {
  return program_.hProcess && WaitForSingleObject(program_.hProcess, 0) == WAIT_TIMEOUT;
}

void DeskRun::ReportResources() {
  if (!ProgramRunning()) return Report("resources", "Melowisp not running");
  const ProcessResources r = MeasureProcess(program_.hProcess, program_.dwProcessId);
  Report("resources", "gdi " + std::to_string(r.gdiObjects) + " windows " + std::to_string(r.windows) + " memory " +
                          std::to_string(r.workingSetKiB) + " peak " + std::to_string(r.peakWorkingSetKiB));
}

HWND DeskRun::ProgramWindow() {
  if (!ProgramRunning()) return nullptr;
  for (HWND w = FindWindowExA(nullptr, nullptr, platform::kMainWindowClass, nullptr); w;
       w = FindWindowExA(nullptr, w, platform::kMainWindowClass, nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(w, &process);
    if (process == program_.dwProcessId) return w;
  }
  return nullptr;
}

namespace {
const char* const kFormClasses[2] = {platform::kSettingsWindowClass, platform::kMainWindowClass};
const char* const kFormNames[2] = {"Form2", "Form1"};
constexpr double kHiddenSettles = 3.0;  // seconds after which a hidden window is hidden
}  // namespace

void DeskRun::LookAtWindows(int now[2]) {
  for (int i = 0; i < 2; ++i) {
    now[i] = 0;
    for (HWND w = FindWindowExA(nullptr, nullptr, kFormClasses[i], nullptr); w;
         w = FindWindowExA(nullptr, w, kFormClasses[i], nullptr)) {
      DWORD process = 0;
      GetWindowThreadProcessId(w, &process);
      if (process == program_.dwProcessId && ProgramRunning()) now[i] = IsWindowVisible(w) ? 2 : 1;
    }
  }
}

void DeskRun::FlushHidden() {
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
void DeskRun::Report(std::string_view kind, std::string_view text) {
  if (kind != "window" && program_.hProcess) {
    WatchWindows();
    FlushHidden();
  }
  transcript_.Emit(kind, text);
}

// The program's windows as they are now. What changed since the last look is
// reported hidden or closed first, then shown: the order in which the program
// itself acts when one window gives way to the other.
void DeskRun::WatchWindows() {
  const std::lock_guard<std::recursive_mutex> lock(windowsMutex_);
  int now[2];
  LookAtWindows(now);
  for (int i = 0; i < 2; ++i) {
    if (formSeen_[i] == 2 && now[i] == 1 && !hiddenPending_[i]) {
      hiddenPending_[i] = true;
      hiddenSince_[i] = Now();
      hiddenAt_[i] = ScenarioNow();
    }
    if (formSeen_[i] != 0 && now[i] == 0) {
      hiddenPending_[i] = false;
      transcript_.Emit("window", std::string(kFormNames[i]) + " closed");
    }
    if (hiddenPending_[i] && now[i] == 1 && Now() - hiddenSince_[i] > kHiddenSettles) FlushHidden();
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

void DeskRun::WatchClipboard() {
  const DWORD sequence = GetClipboardSequenceNumber();
  if (sequence == clipboardSequence_ || !OpenClipboard(deskWindow_)) return;
  clipboardSequence_ = sequence;
  std::string text;
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
      text = bytes;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  Report("clipboard", text);
}

void DeskRun::Watch() {
  if (!program_.hProcess) return;
  WatchWindows();
  WatchClipboard();
  BoxSearch found{program_.dwProcessId, {}};
  EnumWindows(CollectBox, reinterpret_cast<LPARAM>(&found));
  for (HWND box : found.boxes) {
    if (!boxesSeen_.insert(box).second) continue;
    std::string text;
    for (HWND c = FindWindowExA(box, nullptr, "Static", nullptr); c; c = FindWindowExA(box, c, "Static", nullptr))
      if (std::string t = WindowText(c); !t.empty()) text = t;
    Report("box", WindowText(box) + " | " + text);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
  }
  if (!exitReported_ && !ProgramRunning()) {
    exitReported_ = true;
    Report("exit", "");
  }
}

void DeskRun::PumpFor(double seconds) {
  const double deadline = Now() + seconds;
  for (;;) {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    Watch();
    const double remaining = deadline - Now();
    if (remaining <= 0) return;
    const DWORD ms = remaining < 0.005 ? static_cast<DWORD>(remaining * 1000) + 1 : 5;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, ms, QS_ALLINPUT);
  }
}

bool DeskRun::StartProgram() {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  std::string command = "\"" + programPath_ + "\"";
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &program_)) {
    Fail("cannot start " + programPath_ + " (error " + std::to_string(GetLastError()) + ")");
    return false;
  }
  exitReported_ = false;
  boxesSeen_.clear();
  formSeen_[0] = formSeen_[1] = 0;
  hiddenPending_[0] = hiddenPending_[1] = false;
  const double limit = Now() + kStartLimit;
  while (Now() < limit) {
    HWND main = ProgramWindow();
    if (main && IsWindowVisible(main)) return true;
    if (!ProgramRunning()) break;
    PumpFor(0.01);
  }
  HWND main = ProgramWindow();
  Fail(std::string("waited ") + std::to_string(kStartLimit) + " s for melowisp.exe to show its window (class " +
       platform::kMainWindowClass + "); saw: " +
       (!ProgramRunning() ? "the process had ended" : main ? "the window, hidden" : "no window"));
  return false;
}

bool DeskRun::StopProgram() {
  if (!ProgramRunning()) return true;
  if (HWND main = ProgramWindow()) PostMessageA(main, WM_CLOSE, 0, 0);
  const double limit = Now() + kStopLimit;
  while (Now() < limit && ProgramRunning()) PumpFor(0.01);
  Watch();
  if (!ProgramRunning()) return true;
  Fail("waited " + std::to_string(kStopLimit) + " s for melowisp.exe to end after WM_CLOSE; it still runs");
  TerminateProcess(program_.hProcess, 1);
  return false;
}

std::vector<std::string> DeskRun::QueryState() {
  std::vector<std::string> lines;
  HWND main = ProgramWindow();
  if (!main) return lines;
  stateAnswer_.clear();
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(main, stateQueryId_, reinterpret_cast<WPARAM>(deskWindow_), 0, SMTO_NORMAL, 5000, &ignored);
  std::istringstream in(stateAnswer_);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.empty()) Fail("melowisp.exe did not answer the state query");
  return lines;
}

// --- the scenario

// What the user does with the program's windows, through their real controls,
// and only while the window is shown (a hidden window takes no click).
void DeskRun::UseWindow(const scenario::WindowAction& action) {
  using W = scenario::WindowAction;
  const bool settingsWindow = (action.kind == W::Close || action.kind == W::Screenshot) && action.target == "Form2";
  ControlRef ref{settingsWindow, 0, false};
  if (action.kind != W::Close && action.kind != W::Screenshot && !FindControlByName(action.target, &ref)) return;
  const char* cls = ref.settingsWindow ? platform::kSettingsWindowClass : platform::kMainWindowClass;
  HWND window = nullptr;
  for (HWND w = FindWindowExA(nullptr, nullptr, cls, nullptr); w; w = FindWindowExA(nullptr, w, cls, nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(w, &process);
    if (process == program_.dwProcessId) window = w;
  }
  if (!window) return;
  if (action.kind == W::Close) {
    PostMessageA(window, WM_CLOSE, 0, 0);
  } else if (action.kind == W::Screenshot) {
    PumpFor(0.2);  // let it paint
    if (!SaveWindowPicture(window, action.text)) Fail("cannot write the screenshot " + action.text);
  } else if (IsWindowVisible(window)) {
    HWND control = GetDlgItem(window, ref.id);
    if (!control) return Fail("the program's window has no control " + action.target);
    if (action.kind == W::Settings) {
      DWORD_PTR ignored = 0;
      SendMessageTimeoutA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(action.text.c_str()), SMTO_NORMAL, 5000,
                          &ignored);
    } else if (ref.button) {
      PostMessageA(control, BM_CLICK, 0, 0);
    } else {
      PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      PostMessageA(control, WM_LBUTTONUP, 0, 0);
    }
  }
  PumpFor(0.05);  // let the click be handled before the next step
}

void DeskRun::CatchUpWithPlayer() {
  const std::lock_guard<std::mutex> lock(playerMutex_);
  if (player_) player_->CatchUp();
}

void DeskRun::Player(const scenario::PlayerAction& action) {
  using P = scenario::PlayerAction;
  if (action.kind == P::Open) {
    if (!player_ || !player_->IsOpen()) {
      // Its songs play on the scenario's clock, which stands still while the
      // desk stages a directive, as they do on the simulated desktop.
      auto player = std::make_unique<DeskPlayer>(
          [this](std::string_view kind, std::string_view text) { Report(kind, text); },
          [this] { return ScenarioNow(); });
      const std::lock_guard<std::mutex> lock(playerMutex_);
      player_ = std::move(player);
    }
  } else if (action.kind == P::Close) {
    const std::lock_guard<std::mutex> lock(playerMutex_);
    player_.reset();
  } else if (player_ && !player_->Apply(action)) {
    Fail("the real window system cannot be made to refuse posts: 'player refuse' runs on the simulated desktop only");
  }
}

void DeskRun::SendCopyData(const scenario::CopyData& data) {
  HWND target = ProgramWindow();
  if (!target) return;
  if (data.forged) {
    // A window of another process: this program again, in its forge mode.
    std::string hex;
    for (unsigned char c : data.bytes) {
      char pair[3];
      std::snprintf(pair, sizeof pair, "%02x", c);
      hex += pair;
    }
    // Claiming the chat client's window as its sender, or naming its own.
    HWND claimed = data.claimsHost && peers_.host() ? peers_.host()->MainWindow() : nullptr;
    std::string command = "\"" + selfPath_ + "\" --forge " +
                          std::to_string(reinterpret_cast<std::uintptr_t>(target)) + " " +
                          std::to_string(reinterpret_cast<std::uintptr_t>(claimed)) + " " +
                          (data.extTag ? std::string("ext") : std::to_string(data.tag)) + " " +
                          (data.nullData ? "null " + std::to_string(data.count) : hex);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION forger = {};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &forger)) {
      Fail("cannot start the forging process");
      return;
    }
    const double limit = Now() + kStartLimit;
    while (Now() < limit && WaitForSingleObject(forger.hProcess, 0) == WAIT_TIMEOUT) PumpFor(0.01);
    if (WaitForSingleObject(forger.hProcess, 0) == WAIT_TIMEOUT) {
      Fail("the forging process did not end");
      TerminateProcess(forger.hProcess, 1);
    }
    CloseHandle(forger.hProcess);
    CloseHandle(forger.hThread);
    return;
  }
  COPYDATASTRUCT record = {data.extTag ? RegisterWindowMessageA(peers::kExtMessageName) : data.tag,
                           data.nullData ? data.count : static_cast<DWORD>(data.bytes.size()),
                           data.nullData ? nullptr : const_cast<char*>(data.bytes.data())};
  HWND sender = peers_.host() ? peers_.host()->MainWindow() : deskWindow_;
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(target, WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&record),
                      SMTO_NORMAL, 5000, &ignored);
}

bool DeskRun::Execute(const scenario::Action& action) {
  using namespace scenario;
  bool goOn = true;
  std::visit(Overloaded{
                 [&](const Start&) {
                   if (!ProgramRunning()) StartProgram();
                 },
                 [&](const HostOpen& a) { peers_.OpenHost(a.title); },
                 [&](const HostClose&) { peers_.CloseHost(); },
                 [&](const HostNoInput&) { peers_.NoInput(); },
                 [&](const HostEnters& a) { peers_.Enters(a.n); },
                 [&](const HostHang& a) { peers_.Hang(a.on); },
                 [&](const Register&) {
                   if (!peers_.host()) return;
                   for (const std::string& line : QueryState())
                     if (line.starts_with("Label1 ")) peers_.UserEnters(line.substr(7));
                 },
                 [&](const User& a) { peers_.UserEnters(a.text); },
                 [&](const CopyData& a) { SendCopyData(a); },
                 [&](const PlayerAction& a) { Player(a); },
                 [&](const VoxAction& a) { peers_.Vox(a); },
                 [&](const DecoyAction& a) { peers_.UseDecoy(a); },
                 [&](const WindowAction& a) { UseWindow(a); },
                 [&](const ButtonAction&) { Fail("button, mouse, key, focus and blur run on the simulated desktop only"); },
                 [&](const Wait& a) {
                   scenarioTime_ += a.seconds;
                   PumpUntilScenarioTime();
                 },
                 [&](const Clock&) {},  // the real wall clock is not ours to set
                 [&](const State& a) {
                   if (!ProgramRunning()) return Report("state", "Melowisp not running");
                   for (const std::string& line : SelectStateLines(QueryState(), a.field)) Report("state", line);
                 },
                 [&](const Quit&) { goOn = false; },
                 [&](const Resources&) { ReportResources(); },
             },
             action);
  return goOn;
}

bool DeskRun::RunScript(const std::vector<scenario::Step>& steps) {
  {
    // The scenario begins now, not when the desk began setting itself up.
    const std::lock_guard<std::mutex> lock(clockMutex_);
    start_ = Now();
  }
  for (const scenario::Step& step : steps) {
    PumpFor(0);
    // Only waits take time on the simulated desktop, and closing the program.
    std::optional<Staging> staging;
    if (!std::holds_alternative<scenario::Wait>(step.action) && !std::holds_alternative<scenario::Quit>(step.action))
      staging.emplace(*this);
    if (std::optional<std::string> why = scenario::CannotAct(step.action, ProgramRunning())) {
      Fail("scenario line " + std::to_string(step.line) + ": " + *why);
      scenarioError_ = true;
      break;
    }
    if (!Execute(step.action)) break;
  }
  StopProgram();
  PumpFor(0.05);
  return !failed_;
}

int ForgeCopyData(HWND target, HWND sender, const scenario::CopyData& data) {
  HWND stranger = CreateDeskWindow("stranger:class", DefWindowProcA, "Stranger", WS_OVERLAPPED, {0, 0, 10, 10});
  COPYDATASTRUCT record = {data.extTag ? RegisterWindowMessageA(peers::kExtMessageName) : data.tag,
                           data.nullData ? data.count : static_cast<DWORD>(data.bytes.size()),
                           data.nullData ? nullptr : const_cast<char*>(data.bytes.data())};
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(target, WM_COPYDATA, reinterpret_cast<WPARAM>(sender ? sender : stranger),
                      reinterpret_cast<LPARAM>(&record), SMTO_NORMAL, 5000, &ignored);
  DestroyWindow(stranger);
  return 0;
}

}  // namespace mw::desk
