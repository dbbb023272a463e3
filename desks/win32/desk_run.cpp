#include "desks/win32/desk_run.h"

#include <cstdio>

#include "desks/win32/desk_window.h"
#include "desks/win32/forger.h"
#include "desks/win32/process_resources.h"
#include "desks/win32/screenshot.h"

namespace mw::desk {

namespace {

HWND AsHwnd(platform::Hwnd hwnd) { return reinterpret_cast<HWND>(hwnd); }
platform::Hwnd FromHwnd(HWND hwnd) { return reinterpret_cast<platform::Hwnd>(hwnd); }

}  // namespace

DeskRun::DeskRun(scenario::Transcript& transcript, std::string programPath, std::string selfPath)
    : selfPath_(std::move(selfPath)),
      program_(std::move(programPath)),
      watch_(transcript, clock_, program_, stateQuery_.Window()),
      peers_(
          [this](const std::string& title, bool unicode) {
            return std::make_unique<DeskChatClient>(title, unicode, [this](std::string_view kind, std::string_view text) {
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
          }),
      runner_(*this, peers_) {
  transcript.SetClock([this] { return clock_.ScenarioNow(); });
  tray_ = std::make_unique<DeskTray>([this](std::string_view kind, std::string_view text) { Report(kind, text); });
  session_ = std::make_unique<DeskSession>(
      [this](std::string_view kind, std::string_view text) { Report(kind, text); }, clock_);
}

DeskRun::~DeskRun() {
  peers_.CloseAll();
  {
    const std::lock_guard<std::mutex> lock(playerMutex_);
    player_.reset();
  }
  tray_.reset();
}

bool DeskRun::RunScript(const std::vector<scenario::Step>& steps) {
  clock_.Begin();  // the scenario begins now, not when the desk began setting itself up
  runner_.Load(steps);
  runner_.Walk();
  StopProgram();
  PumpFor(0.05);
  return !failed_;
}

void DeskRun::PumpFor(double seconds) {
  const double deadline = clock_.Now() + seconds;
  for (;;) {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    watch_.Watch();
    session_->Serve();
    const double remaining = deadline - clock_.Now();
    if (remaining <= 0) return;
    const DWORD ms = remaining < 0.005 ? static_cast<DWORD>(remaining * 1000) + 1 : 5;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, ms, QS_ALLINPUT);
  }
}

// Only waits take time on the simulated desktop, and closing the program.
void DeskRun::StepBegins(const scenario::Action& action) {
  PumpFor(0);
  if (!std::holds_alternative<scenario::Wait>(action) && !std::holds_alternative<scenario::Quit>(action))
    staging_.emplace(clock_);
}

// Until the scenario's clock reaches the time the waits so far add up to.
bool DeskRun::Wait(double seconds) {
  scenarioTime_ += seconds;
  const double remaining = scenarioTime_ - clock_.ScenarioNow();
  PumpFor(remaining > 0 ? remaining : 0);
  return true;
}

// The input is handled before the next step: a query posted behind it comes
// back once the program has taken it from its queue (and shown the window a
// click opened, say), however long that takes on a busy machine; a program
// that ends on the input, or stops answering, is waited for 5 s at most. The
// scenario's clock runs meanwhile, as the simulated desktop's does while its
// program is busy with the input (a wait of its own, say), so that what the
// program does after a while comes at its time.
bool DeskRun::HandOver() {
  PumpFor(0.05);
  staging_.reset();
  HWND main = MainWindow();
  if (!main || !stateQuery_.PostBehind(main)) return true;
  const double deadline = clock_.Now() + 5.0;
  while (!stateQuery_.Answered() && IsWindow(main) && clock_.Now() < deadline) PumpFor(0.005);
  return true;
}

void DeskRun::Refused(const std::string& what) {
  Fail("scenario " + what);
  scenarioError_ = true;
}

bool DeskRun::Fail(const std::string& what) {
  std::fprintf(stderr, "melowisp-desk: %s\n", what.c_str());
  std::fflush(stderr);
  failed_ = true;
  return true;
}

// --- the program

void DeskRun::StartProgram() {
  std::string error;
  const double launched = clock_.Now();
  if (!program_.Launch(error)) {
    Fail(error);
    return;
  }
  watch_.NewProgram();
  if (!program_.AwaitWindow(Pumping(), error)) return (void)Fail(error);
  // How long the program took to show its window, the start-up notice
  // answered on the way if it showed one (with --timing).
  Report("started", std::to_string(static_cast<int>((clock_.Now() - launched) * 1000.0 + 0.5)) + " ms");
}

void DeskRun::StopProgram() {
  std::string error;
  if (!program_.Stop(Pumping(), error)) Fail(error);
}

std::vector<std::string> DeskRun::ProgramState() {
  HWND main = MainWindow();
  if (!main) return {};
  std::vector<std::string> lines = stateQuery_.Ask(main);
  if (lines.empty()) Fail("melowisp.exe did not answer the state query");
  return lines;
}

void DeskRun::ReportResources() {
  if (!program_.Running()) return Report("resources", "Melowisp not running");
  const ProcessResources r = MeasureProcess(program_.Handle(), program_.Id());
  Report("resources", "gdi " + std::to_string(r.gdiObjects) + " windows " + std::to_string(r.windows) + " memory " +
                          std::to_string(r.workingSetKiB) + " peak " + std::to_string(r.peakWorkingSetKiB));
}

// --- its windows, through their real controls

platform::Hwnd DeskRun::ProgramWindow(bool settings) {
  return FromHwnd(program_.Window(settings ? platform::kSettingsWindowClass : platform::kMainWindowClass));
}

platform::Hwnd DeskRun::Control(platform::Hwnd window, int id) { return FromHwnd(GetDlgItem(AsHwnd(window), id)); }

bool DeskRun::IsVisible(platform::Hwnd window) { return IsWindowVisible(AsHwnd(window)); }

void DeskRun::Post(platform::Hwnd window, std::uint32_t msg, platform::WParam w) {
  PostMessageA(AsHwnd(window), msg, w, 0);
}

void DeskRun::SetText(platform::Hwnd control, const std::string& text) {
  DWORD_PTR ignored = 0;
  const std::wstring wide = Wide(text);
  SendMessageTimeoutW(AsHwnd(control), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()), SMTO_NORMAL, 5000,
                      &ignored);
}

bool DeskRun::Screenshot(platform::Hwnd window, const std::string& file, std::string& error) {
  PumpFor(0.2);  // let it paint
  if (SaveWindowPicture(AsHwnd(window), file)) return true;
  error = "the window could not be captured or the file not written";
  return false;
}

// --- WM_COPYDATA

void DeskRun::SendCopyData(const platform::CopyDataRecord& record) {
  HWND target = MainWindow();
  if (!target) return;
  SendCopyDataTo(target, peers_.host() ? peers_.host()->MainWindow() : stateQuery_.Window(), record);
}

// Claiming the chat client's window as its sender, or naming its own.
void DeskRun::ForgeCopyData(const scenario::CopyData& data) {
  HWND target = MainWindow();
  if (!target) return;
  HWND claimed = data.claimsHost && peers_.host() ? peers_.host()->MainWindow() : nullptr;
  std::string error;
  if (!Forge(selfPath_, target, claimed, data, Pumping(), error)) Fail(error);
}

// --- the player

void DeskRun::CatchUpWithPlayer() {
  const std::lock_guard<std::mutex> lock(playerMutex_);
  if (player_) player_->CatchUp();
}

void DeskRun::OpenPlayer() {
  // Its songs play on the scenario's clock, which stands still while the
  // desk stages a directive, as they do on the simulated desktop.
  auto player = std::make_unique<DeskPlayer>(
      [this](std::string_view kind, std::string_view text) { Report(kind, text); },
      [this] { return clock_.ScenarioNow(); });
  const std::lock_guard<std::mutex> lock(playerMutex_);
  player_ = std::move(player);
}

void DeskRun::ClosePlayer() {
  const std::lock_guard<std::mutex> lock(playerMutex_);
  player_.reset();
}

void DeskRun::ToPlayer(const scenario::PlayerAction& action) {
  if (!player_->Apply(action))
    Fail("the real window system cannot be made to refuse posts: 'player refuse' runs on the simulated desktop only");
}

// The program takes a fresh look at its session a few times a second, where
// the simulated desktop shows it every change at once: the scenario's clock
// stands still until the program has been handed the change (a second at
// most, as when the prefix has no stand-in session registered).
void DeskRun::ToSession(const scenario::SessionAction& action) {
  if (!session_->Ready()) return (void)Fail("the stand-in session's shared block could not be made");
  if (!session_->Apply(action)) return;
  const double deadline = clock_.Now() + 1.0;
  while (program_.Running() && !session_->Seen() && clock_.Now() < deadline) PumpFor(0.005);
}

// --- what the simulated desktop alone does

void DeskRun::UseButton(const scenario::ButtonAction&) {
  Fail("button, mouse, key, focus and blur run on the simulated desktop only");
}

void DeskRun::SetWallClock(int) {}  // the real wall clock is not ours to set

}  // namespace mw::desk
