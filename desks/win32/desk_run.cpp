#include "desks/win32/desk_run.h"

#include <cstdio>

#include "desks/win32/desk_accessible.h"
#include "desks/win32/desk_window.h"
#include "desks/win32/forger.h"
#include "desks/win32/process_resources.h"
#include "desks/win32/query_flood.h"
#include "desks/win32/screenshot.h"
#include "platform/sim/canvas/soft_canvas.h"
#include "platform/text.h"
#include "platform/win32/dialog_keys.h"
#include "platform/win32/window_scale.h"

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
  stage_ = std::make_unique<DeskButtonStage>(
      [this](std::string_view kind, std::string_view text) { Report(kind, text); });
}

DeskRun::~DeskRun() {
  EndFloods();
  EndClipboardHold();
  RestoreSystemColors();
  RestoreDoubleClickTime();
  stage_.reset();
  mirc_.reset();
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
  EndFloods();
  StopProgram();
  RestoreSystemColors();
  RestoreDoubleClickTime();
  PumpFor(0.05);
  return !failed_;
}

void DeskRun::PumpFor(double seconds) {
  const double deadline = clock_.Now() + seconds;
  for (;;) {
    // The standalone button's window routes its keys as the program's
    // windows do.
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) win32::HandleMessage(m);
    watch_.Watch();
    WatchHung();
    if (tray_)
      for (const DeskTray::IconAdded& icon : tray_->TakeIconsAdded()) CheckTrayIcon(icon.window, icon.width, icon.height);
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
// that ends on the input, or stops answering, is waited for 5 s at most.
// An answer that comes promptly took only the time the machine needed to
// run the program, which the simulated desktop spends in no time, so the
// scenario's clock stands still for it: counted, it added up over a run of
// keys on a busy machine. An answer slower than that means the program is
// busy with the input (a peer that does not answer, say), as the simulated
// desktop's program is: the whole wait counts then, so that what the
// program does after it comes at its time.
bool DeskRun::HandOver() {
  constexpr double kPromptAnswer = 0.1;  // seconds
  PumpFor(0.05);
  HWND main = MainWindow();
  if (main && stateQuery_.PostBehind(main)) {
    const double posted = clock_.Now(), deadline = posted + 5.0;
    while (!stateQuery_.Answered() && IsWindow(main) && clock_.Now() < deadline) {
      if (staging_ && clock_.Now() - posted > kPromptAnswer) {
        staging_.reset();
        clock_.CountAfterAll(clock_.Now() - posted);
      }
      PumpFor(0.005);
    }
  }
  staging_.reset();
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

// The picture is what the screen shows of the window: nothing asks it to
// paint for the picture's sake, so that a face the program left off the
// screen shows as missing. The paints it already waits for may finish, as a
// real desktop does them at once (the program's answer lets them, then
// takes its pixels: platform/win32/gdi/window_pixels.h). The window hands
// over its own pixels, so that a window over it on the screen (Wine,
// without a window manager, stacks them in an order of its own) cannot
// spoil the picture.
bool DeskRun::Screenshot(platform::Hwnd window, const std::string& file, std::string& error) {
  PumpFor(0.2);  // what the program does in that time reaches its windows
  const std::optional<platform::PixelRows> picture = stateQuery_.AskPicture(AsHwnd(window));
  if (!picture) {
    error = "the window did not hand over its picture";
    return false;
  }
  if (SavePicture(*picture, file)) return true;
  error = "the picture could not be written";
  return false;
}

// --- Queries from another program

void DeskRun::FloodQueries(const scenario::QueryFlood& flood) {
  HWND target = MainWindow();
  if (!target) return;
  std::string error;
  if (HANDLE process = StartQueryFlood(selfPath_, target, peers_.host() ? peers_.host()->MainWindow() : nullptr,
                                       flood, error))
    floods_.push_back(process);
  else
    Fail(error);
}

void DeskRun::EndFloods() {
  for (HANDLE process : floods_) {
    TerminateProcess(process, 0);  // one that has ended already is left as it is
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
  }
  floods_.clear();
}

// A window whose thread has not looked at its messages for five seconds
// counts as hung: the system would offer the user to end the program. No
// other program may bring the program there. Looked at ten times a second,
// which is often enough for a state that takes five seconds to reach.
void DeskRun::WatchHung() {
  if (hungSeen_ || clock_.Now() < nextHungLook_) return;
  nextHungLook_ = clock_.Now() + 0.1;
  HWND main = MainWindow();
  if (!main || !IsHungAppWindow(main)) return;
  hungSeen_ = true;
  Fail("melowisp.exe's main window counted as hung");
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

// --- mIRC

// What it shows was done after whatever the program posted to the player
// before it, as for the chat client.
void DeskRun::OpenMirc() {
  mirc_ = std::make_unique<DeskMirc>([this](std::string_view kind, std::string_view text) { Report(kind, text); },
                                     [this] { CatchUpWithPlayer(); }, mircAliases_);
}

void DeskRun::CloseMirc() {
  if (mirc_) mircAliases_ = mirc_->TakeAliases();
  mirc_.reset();
}

// From another process, which pokes as a DDE client of its own.
void DeskRun::ForgeDdePoke(const std::string& text) {
  std::string error;
  if (!ForgeDde(selfPath_, mirc_ ? mirc_->ForgedText(text) : text, Pumping(), error)) Fail(error);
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

// --- screen readers

// The program's buttons are read from this process, as a screen reader
// reads them; the standalone button from the process that hosts it.
std::optional<button::AccessibleReading> DeskRun::ReadAccessible(platform::Hwnd control, std::string& error) {
  HWND window = control ? AsHwnd(control) : stage_->Button();
  if (!window) {
    error = "no button placed (button TYPE WxH first)";
    return std::nullopt;
  }
  return ReadAccessibleOf(window, error);
}

// The system's proxy for an edit box, reached as a screen reader reaches it,
// gives the field's role and states. Its name is found here by the search
// Windows' proxy makes, on the windows before the field in the z-order:
// Wine's proxy names an edit box otherwise. Every message to the program's
// windows waits a bounded time.
std::optional<scenario::DeskActions::FieldReading> DeskRun::ReadField(platform::Hwnd control, std::string& error) {
  const std::optional<EditProxyReading> proxy = ReadEditProxyOf(AsHwnd(control), error);
  if (!proxy) return std::nullopt;
  FieldReading r;
  r.unavailable = proxy->unavailable;
  r.focusable = proxy->focusable;
  r.focused = proxy->focused;
  constexpr UINT kAnswerMs = 1000;
  for (HWND w = GetWindow(AsHwnd(control), GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
    DWORD_PTR code = 0, length = 0;
    WindowBefore before;
    const LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
    before.visible = (style & WS_VISIBLE) != 0;
    before.stop = (style & (WS_TABSTOP | WS_GROUP)) != 0;
    if (SendMessageTimeoutW(w, WM_GETDLGCODE, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &code))
      before.label = (code & DLGC_STATIC) != 0;
    if (SendMessageTimeoutW(w, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &length) && length > 0) {
      std::wstring text(std::min<DWORD_PTR>(length, 4096) + 1, L'\0');
      DWORD_PTR copied = 0;
      if (SendMessageTimeoutW(w, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                              kAnswerMs, &copied))
        before.text = Utf8(std::wstring_view(text.data(), std::min<std::size_t>(copied, text.size() - 1)));
    }
    r.before.push_back(std::move(before));
  }
  return r;
}

// --- what the simulated desktop alone does

void DeskRun::UseButton(const scenario::ButtonAction& action) {
  if (!stage_->Apply(action)) Fail("mouse, key, focus and blur run on the simulated desktop only");
}

void DeskRun::SetWallClock(int) {}  // the real wall clock is not ours to set

// --- the keyboard

namespace {

INPUT KeyStroke(WORD key, bool up) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  if (key >= VK_PRIOR && key <= VK_DOWN) input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;  // the arrows' own keys
  return input;
}

void Press(WORD key, bool up) {
  INPUT input = KeyStroke(key, up);
  SendInput(1, &input, sizeof input);
}

// The window with the keyboard focus in the thread that has the foreground
// (its active window when none has it).
HWND ForegroundFocus() {
  HWND front = GetForegroundWindow();
  if (!front) return nullptr;
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(front, nullptr), &info)) return nullptr;
  return info.hwndFocus ? info.hwndFocus : info.hwndActive;
}

}  // namespace

// As a click on its title bar: the window is made the foreground window, and
// its program, told it is active, puts the focus on one of its controls.
bool DeskRun::BringToFront(HWND top) {
  SetForegroundWindow(top);
  const double deadline = clock_.Now() + 2.0;
  for (;;) {
    HWND focus = ForegroundFocus();
    if (GetForegroundWindow() == top && focus && GetAncestor(focus, GA_ROOT) == top) return true;
    if (clock_.Now() >= deadline) return false;
    PumpFor(0.005);
  }
}

// A window's program hands out a repaint only once its queue holds no input
// any more: a repaint asked for now, once done, says that it has taken every
// key sent before. Only the window's own client area is asked for, not its
// controls: a control the program left unpainted stays so, as the user would
// see it (the window itself paints nothing there but its background, which
// it is not asked to erase).
void DeskRun::AwaitKeysTaken(HWND top) {
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
  const double deadline = clock_.Now() + 2.0;
  RECT pending;
  while (IsWindowVisible(top) && GetUpdateRect(top, &pending, FALSE) && clock_.Now() < deadline) PumpFor(0.002);
}

// The keys go in as the keyboard gives them (SendInput): posted key messages
// would leave the modifiers' state as the receiver reads it clear. A
// character without a key of its own comes as an input method gives it: its
// UTF-16 units alone, posted to the focus once the modifiers are down.
void DeskRun::PressKeys(platform::Hwnd window, const scenario::KeysAction& keys) {
  HWND top = window ? AsHwnd(window) : stage_->Window();
  if (!top) return (void)Fail("keys button: no button placed (button TYPE WxH first)");
  if (!BringToFront(top)) Fail("keys: the window did not come to the front with the focus in it");
  std::vector<WORD> held;
  if (keys.shift) held.push_back(VK_SHIFT);
  if (keys.control) held.push_back(VK_CONTROL);
  if (keys.alt) held.push_back(VK_MENU);
  for (WORD key : held) Press(key, false);
  if (keys.key) {
    Press(static_cast<WORD>(keys.key), false);
    Press(static_cast<WORD>(keys.key), true);
  } else if (keys.character) {
    AwaitKeysTaken(top);
    // With Alt alone held, a character is a system character.
    const bool system = keys.alt && !keys.control;
    const LPARAM once = 1 | (system ? LPARAM{1} << 29 : 0);
    std::string utf8;
    platform::text::AppendUtf8(utf8, keys.character);
    HWND focus = ForegroundFocus();
    for (wchar_t unit : Wide(utf8)) PostMessageW(focus, system ? WM_SYSCHAR : WM_CHAR, unit, once);
  }
  for (auto key = held.rbegin(); key != held.rend(); ++key) Press(*key, true);
  AwaitKeysTaken(top);
}

// --- the mouse

namespace {

// Where SendInput's absolute coordinates (0 to 65535 across the primary
// screen) put the pointer on pixel `at` of a screen `size` pixels across:
// the system takes the pixel as coordinate * size / 65536, rounded down.
LONG Absolute(LONG at, int size) {
  return static_cast<LONG>((static_cast<long long>(at) * 65536 + size - 1) / size);
}

void SendMouse(DWORD flags, POINT at = {}) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  if (flags & MOUSEEVENTF_ABSOLUTE) {
    input.mi.dx = Absolute(at.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = Absolute(at.y, GetSystemMetrics(SM_CYSCREEN));
  }
  SendInput(1, &input, sizeof input);
}

}  // namespace

// The pointer over the control's centre, or at a corner of the screen that
// none of the program's windows covers; it goes in as the mouse moves it.
void DeskRun::MovePointer(platform::Hwnd control) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  POINT target = {width - 1, height - 1};
  if (control) {
    RECT r;
    if (!GetWindowRect(AsHwnd(control), &r)) return (void)Fail("pointer: the control is gone");
    target = {r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2};
  } else {
    for (const POINT corner : {POINT{width - 1, height - 1}, POINT{0, height - 1}, POINT{width - 1, 0}, POINT{0, 0}}) {
      bool covered = false;
      for (bool settings : {false, true}) {
        RECT r;
        HWND window = AsHwnd(ProgramWindow(settings));
        covered = covered || (window && IsWindowVisible(window) && GetWindowRect(window, &r) && PtInRect(&r, corner));
      }
      if (!covered) {
        target = corner;
        break;
      }
    }
  }
  SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, target);
  POINT now;
  if (GetCursorPos(&now) && (now.x != target.x || now.y != target.y))
    Fail("pointer: the mouse went to " + std::to_string(now.x) + "," + std::to_string(now.y) + ", not " +
         std::to_string(target.x) + "," + std::to_string(target.y));
  AwaitPointerTaken();
}

void DeskRun::PressPointer(bool down) {
  SendMouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
  AwaitPointerTaken();
}

void DeskRun::AwaitPointerTaken() {
  for (bool settings : {false, true})
    if (HWND window = AsHwnd(ProgramWindow(settings)); window && IsWindowVisible(window)) return AwaitKeysTaken(window);
  PumpFor(0.05);
}

scenario::DeskActions::FocusPlace DeskRun::FocusNow() {
  FocusPlace place;
  HWND focus = ForegroundFocus();
  if (!focus) return place;
  HWND top = GetAncestor(focus, GA_ROOT);
  if (FromHwnd(top) == ProgramWindow(false) || FromHwnd(top) == ProgramWindow(true)) {
    place.where = FocusPlace::Program;
    place.window = FromHwnd(top);
    place.control = focus == top ? 0 : FromHwnd(focus);
  } else if (top && top == stage_->Window()) {
    place.where = FocusPlace::Button;
    place.control = focus == stage_->Button() ? 0 : FromHwnd(focus);
  }
  return place;
}

// --- the monitor's scale and the system colours

int DeskRun::MonitorDpi(HWND top) {
  const auto told = toldDpi_.find(top);
  return told != toldDpi_.end() ? told->second : win32::WindowDpi(top);
}

// Windows suggests the window's client area scaled to the new scale, inside
// the frame the system draws around it at that scale. The desk plays the
// monitor: the system goes on drawing the frame at its own scale (Wine has
// one for every monitor), so the frame stays as it is drawn now. The
// rectangle is written into the program's own memory, where the window
// procedure reads it: Wine does not carry WM_DPICHANGED's rectangle across
// processes.
void DeskRun::ChangeDpi(platform::Hwnd window, int dpi) {
  HWND top = AsHwnd(window);
  const int old = MonitorDpi(top);
  RECT outer, client;
  if (old <= 0 || !GetWindowRect(top, &outer) || !GetClientRect(top, &client)) return (void)Fail("dpi: no window");
  auto scaled = [&](LONG length) { return static_cast<LONG>((static_cast<long long>(length) * dpi + old / 2) / old); };
  const RECT suggested = {outer.left, outer.top, outer.right - client.right + scaled(client.right),
                          outer.bottom - client.bottom + scaled(client.bottom)};
  void* remote = VirtualAllocEx(program_.Handle(), nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (!remote) return (void)Fail("dpi: no memory in melowisp.exe for the suggested rectangle");
  toldDpi_[top] = dpi;
  if (WriteProcessMemory(program_.Handle(), remote, &suggested, sizeof suggested, nullptr)) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(top, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 5000,
                        &ignored);
  } else {
    Fail("dpi: the suggested rectangle could not be written into melowisp.exe");
  }
  VirtualFreeEx(program_.Handle(), remote, 0, MEM_RELEASE);
}

// Every top-level window is told (WM_SYSCOLORCHANGE). The colours the run
// found are put back at its end: SetSysColors holds until the session ends
// (under Wine, until the prefix's server ends), for every program, and a
// program started after it reads them. The high-contrast setting itself
// cannot be staged: Wine reports it off whatever is done
// (docs/test-desk.md). The classic scheme is the simulated desktop's usual
// colours, which Wine's own are not: set, the buttons are drawn in the same
// colours on both desktops.
void DeskRun::SetSystemColors(scenario::SysColors::Scheme scheme) {
  if (scheme == scenario::SysColors::Normal) return RestoreSystemColors();
  using enum platform::SystemScheme;
  const platform::SystemScheme chosen = scheme == scenario::SysColors::ContrastWhite ? HighContrastWhite
                                        : scheme == scenario::SysColors::Contrast    ? HighContrastBlack
                                                                                     : Classic;
  if (savedColors_.empty())
    for (int index = 0; index <= COLOR_MENUBAR; ++index)
      if (platform::SchemeColor(chosen, index) && index != 25)  // 25: no colour of the system's
        savedColors_.emplace_back(index, GetSysColor(index));
  std::vector<INT> indexes;
  std::vector<COLORREF> colours;
  for (const auto& [index, saved] : savedColors_) {
    indexes.push_back(index);
    colours.push_back(*platform::SchemeColor(chosen, index));
  }
  SetSysColors(static_cast<int>(indexes.size()), indexes.data(), colours.data());
}

void DeskRun::RestoreSystemColors() {
  if (savedColors_.empty()) return;
  std::vector<INT> indexes;
  std::vector<COLORREF> colours;
  for (const auto& [index, saved] : savedColors_) {
    indexes.push_back(index);
    colours.push_back(saved);
  }
  SetSysColors(static_cast<int>(indexes.size()), indexes.data(), colours.data());
  savedColors_.clear();
}

// A thread of the desk's own plays the other program: it opens the
// clipboard, and the run goes on once it has it; it lets go after the time.
// (The desk's own reading of the clipboard may have it open a moment: the
// thread tries again for a while.)
void DeskRun::HoldClipboard(double seconds) {
  EndClipboardHold();
  HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!opened) return (void)Fail("clipboard hold: no event to wait on");
  clipboardOpened_ = opened;
  const auto holdMs = static_cast<DWORD>(seconds * 1000.0 + 0.5);
  clipboardHolder_ = std::thread([opened, holdMs] {
    bool held = false;
    for (int attempt = 0; attempt < 200 && !(held = OpenClipboard(nullptr) != 0); ++attempt) Sleep(5);
    if (!held) return;
    SetEvent(opened);
    Sleep(holdMs);
    CloseClipboard();
  });
  const double deadline = clock_.Now() + 2.0;
  while (WaitForSingleObject(opened, 0) != WAIT_OBJECT_0 && clock_.Now() < deadline) PumpFor(0.002);
  if (WaitForSingleObject(opened, 0) != WAIT_OBJECT_0) Fail("clipboard hold: the clipboard could not be opened");
}

void DeskRun::EndClipboardHold() {
  if (clipboardHolder_.joinable()) clipboardHolder_.join();
  if (clipboardOpened_) CloseHandle(clipboardOpened_);
  clipboardOpened_ = nullptr;
}

// SetDoubleClickTime holds for the session, for every program: the time
// the run found is put back at its end. (Under Wine a program keeps the
// time it read first: only one started after the change sees it.)
void DeskRun::SetDoubleClickTime(int ms) {
  if (!savedDoubleClickMs_) savedDoubleClickMs_ = GetDoubleClickTime();
  ::SetDoubleClickTime(static_cast<UINT>(ms));
}

void DeskRun::RestoreDoubleClickTime() {
  if (!savedDoubleClickMs_) return;
  ::SetDoubleClickTime(*savedDoubleClickMs_);
  savedDoubleClickMs_.reset();
}

// The notification area shows an icon at its small-icon size for the scale
// of the icon's window, as the desk has played it: an icon of another size
// is stretched there. (Wine's shell tells the size of the icon it hands
// over; a record without one is not checked.)
void DeskRun::CheckTrayIcon(HWND window, int width, int height) {
  if (width <= 0 || height <= 0) return;
  const int dpi = MonitorDpi(window);
  const int size = win32::SystemMetricForDpi(SM_CXSMICON, dpi);
  if (width != size || height != size)
    Fail("the tray icon of a window at " + std::to_string(dpi) + " dpi is " + std::to_string(width) + "x" +
         std::to_string(height) + " pixels, not its small-icon size " + std::to_string(size) + "x" +
         std::to_string(size));
}

// The client area and scale, and each control's place in the client area.
std::optional<scenario::DeskActions::Geometry> DeskRun::WindowGeometry(platform::Hwnd window) {
  HWND top = AsHwnd(window);
  RECT client;
  if (!GetClientRect(top, &client)) return std::nullopt;
  Geometry g{client.right, client.bottom, MonitorDpi(top), {}};
  for (HWND child = GetWindow(top, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, top, reinterpret_cast<POINT*>(&r), 2);
    g.controls.push_back({GetDlgCtrlID(child), r.left, r.top, r.right - r.left, r.bottom - r.top});
  }
  return g;
}

}  // namespace mw::desk
