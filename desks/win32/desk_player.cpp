#include "desks/win32/desk_player.h"

#include "desks/win32/desk_window.h"
#include "desks/scenario/player_directives.h"
#include "winamp/winamp.h"
#include "desks/peers/protocol.h"

namespace mw::desk {

namespace {
constexpr UINT kPlayerHang = WM_APP + 1;
constexpr UINT kRefresh = WM_APP + 2;
constexpr UINT kCatchUp = WM_APP + 3;  // lParam: the event to set
constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockMs = 20;  // the caption follows the clock this closely
constexpr const char* kPlayerSelf = "mw.player";
}  // namespace

DeskPlayer::DeskPlayer(standins::Reporter report, std::function<double()> clock)
    : logic_(std::move(report), std::move(clock)) {
  ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // unhang_ is manual-reset and starts set: the player answers until Apply hangs it.
  unhang_ = CreateEventA(nullptr, TRUE, TRUE, nullptr);
  thread_ = std::thread([this] { Run(); });
  WaitForSingleObject(ready_, 10000);
}

DeskPlayer::~DeskPlayer() {
  SetEvent(unhang_);
  if (open_) PostMessageA(window_, WM_CLOSE, 0, 0);
  if (thread_.joinable()) thread_.join();
  CloseHandle(ready_);
  CloseHandle(unhang_);
}

void DeskPlayer::Run() {
  // A Unicode window, as current players are: its caption holds any title.
  window_ = CreateUnicodeDeskWindow(peers::kPlayerClass, Proc, "", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE,
                                    {460, 40, 300, 60});
  SetPropA(window_, kPlayerSelf, this);
  SetTimer(window_, kClockTimer, kClockMs, nullptr);
  ShowCaption();
  open_ = true;
  SetEvent(ready_);
  MSG m;
  // GetMessageW returns 0 after the PostQuitMessage in WM_DESTROY and -1 on error; either ends the
  // loop.
  while (GetMessageW(&m, nullptr, 0, 0) > 0) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  open_ = false;
}

void DeskPlayer::ShowCaption() {
  std::string caption;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    logic_.Update();
    caption = logic_.Caption();
  }
  // Sets the text only when the caption changed, so the timer does not rewrite it every 20 ms.
  if (caption == shown_) return;
  shown_ = caption;
  SetWindowTextW(window_, Wide(caption).c_str());
}

LRESULT CALLBACK DeskPlayer::Proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  auto* self = static_cast<DeskPlayer*>(GetPropA(hwnd, kPlayerSelf));
  if (!self) return DefaultProc(hwnd, msg, w, l);
  switch (msg) {
    case WM_USER: {
      std::int64_t answer = 0;
      {
        const std::lock_guard<std::mutex> lock(self->mutex_);
        answer = self->logic_.Query(static_cast<std::int64_t>(l), static_cast<std::int64_t>(w));
      }
      return static_cast<LRESULT>(answer);
    }
    case WM_COMMAND: {
      bool closes = false;
      {
        const std::lock_guard<std::mutex> lock(self->mutex_);
        closes = self->logic_.Command(static_cast<std::int64_t>(w));
      }
      // A command that closes the player destroys the window, whose WM_DESTROY ends the loop in
      // Run.
      if (closes)
        DestroyWindow(hwnd);
      else
        self->ShowCaption();
      return 0;
    }
    case WM_TIMER:
    case kRefresh:
      self->ShowCaption();
      return 0;
    case kCatchUp:
      SetEvent(reinterpret_cast<HANDLE>(l));
      return 0;
    case kPlayerHang:  // a hung program: it handles nothing until it is let go
      // Blocks the whole thread, so the timer, queries and commands all wait until unhang_ is set.
      WaitForSingleObject(self->unhang_, INFINITE);
      return 0;
    case WM_DESTROY:
      RemovePropA(hwnd, kPlayerSelf);
      self->open_ = false;
      PostQuitMessage(0);
      return 0;
    default:
      return DefaultProc(hwnd, msg, w, l);
  }
}

void DeskPlayer::CatchUp() {
  // While closed or hung, returns at once instead of waiting on a message that would not be
  // handled.
  if (!open_ || WaitForSingleObject(unhang_, 0) != WAIT_OBJECT_0) return;
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // The posted message is handled after everything posted before it; the wait is at most 100 ms.
  if (PostMessageA(window_, kCatchUp, 0, reinterpret_cast<LPARAM>(done))) WaitForSingleObject(done, 100);
  CloseHandle(done);
}

bool DeskPlayer::Apply(const scenario::PlayerAction& a) {
  using P = scenario::PlayerAction;
  if (!open_) return true;
  if (a.kind == P::Refuse) return false;
  if (a.kind == P::Hang) {
    if (a.on) {
      ResetEvent(unhang_);
      PostMessageA(window_, kPlayerHang, 0, 0);
    } else {
      SetEvent(unhang_);
    }
    return true;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    scenario::ApplyToPlayer(logic_, a);
  }
  // Show the change before the scenario goes on (unless the player hangs).
  DWORD_PTR ignored = 0;
  // Waits for the caption to be redrawn, at most 500 ms, so a hung player holds the scenario only
  // that long.
  SendMessageTimeoutA(window_, kRefresh, 0, 0, SMTO_NORMAL, 500, &ignored);
  return true;
}

}  // namespace mw::desk
