#include "desks/win32/desk_decoy.h"

#include "desks/win32/desk_window.h"

namespace mw::desk {

namespace {
constexpr const char* kDecoySelf = "mw.decoy";
constexpr UINT kTakeBack = WM_APP + 1;
}  // namespace

DeskDecoy::DeskDecoy(standins::Reporter report) : report_(std::move(report)) {
  thread_.Do([this] {
    window_ = CreateDeskWindow(standins::kDecoyClass, Proc, standins::kDecoyTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               {460, 40, 200, 120});
    SetPropA(window_, kDecoySelf, this);
  });
}

DeskDecoy::~DeskDecoy() {
  thread_.Do([this] {
    RemovePropA(window_, kDecoySelf);
    DestroyWindow(window_);
  });
}

void DeskDecoy::TakeForeground() {
  SetForegroundWindow(window_);
  SetFocus(window_);
}

void DeskDecoy::Grab() {
  thread_.Do([this] { TakeForeground(); });
}

void DeskDecoy::Hold(bool on) {
  thread_.Do([this, on] {
    holding_ = on;
    if (on) TakeForeground();
  });
}

LRESULT CALLBACK DeskDecoy::Proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  auto* self = static_cast<DeskDecoy*>(GetPropA(hwnd, kDecoySelf));
  if (!self) return DefWindowProcA(hwnd, msg, w, l);
  if (standins::ReportDecoyKey(self->report_, msg, w)) return 0;
  // Losing the foreground while holding: take it back as soon as this
  // window's messages are handled.
  if (msg == WM_ACTIVATE && LOWORD(w) == WA_INACTIVE && self->holding_) PostMessageA(hwnd, kTakeBack, 0, 0);
  // Posting lets the deactivation finish before the foreground is taken again; holding_ is checked
  // a second time because a Hold(false) may have run in between.
  if (msg == kTakeBack) {
    if (self->holding_) self->TakeForeground();
    return 0;
  }
  return DefWindowProcA(hwnd, msg, w, l);
}

}  // namespace mw::desk
