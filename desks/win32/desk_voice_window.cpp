/*
 * Makes the voice window and its numbered children on the calling thread, then subclasses each
 * child so that StaticProc runs first. StaticProc finds the object and the child's 1-based index
 * through window properties and passes mouse and enable messages to the VoiceWindow logic before
 * handing them to the child's previous procedure. Disable reaches a child by that same index, and
 * the logic then hears of the change as WM_ENABLE.
 */
#include "desks/win32/desk_voice_window.h"

#include "desks/peers/protocol.h"
#include "desks/win32/desk_window.h"

namespace mw::desk {

namespace {
constexpr const char* kVoiceSelf = "mw.voice";
constexpr const char* kIndex = "mw.voice.index";
}  // namespace

DeskVoiceWindow::DeskVoiceWindow(int statics, standins::Reporter report) : logic_(std::move(report)) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  window_ = CreateDeskWindow(peers::kVoiceWindowClass, DefWindowProcA, "Voice",
                             WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, {40, 200, 300, 80});
  for (int k = 1; k <= statics; ++k) {
    // Children sit 30 pixels apart: child 1 at x 8, child 2 at x 38, child 3 at x 68.
    HWND child = CreateWindowExA(0, peers::kVoiceBarClass, "", WS_CHILD | WS_VISIBLE, 8 + 30 * (k - 1), 8, 24, 24, window_,
                                 nullptr, instance, nullptr);
    SetPropA(child, kVoiceSelf, this);
    SetPropA(child, kIndex, reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(k)));
    // Every child is of the same class, so the procedure kept from the last child serves them all.
    staticDefault_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StaticProc)));
    statics_.push_back(child);
  }
}

DeskVoiceWindow::~DeskVoiceWindow() {
  for (HWND child : statics_) {
    RemovePropA(child, kVoiceSelf);
    RemovePropA(child, kIndex);
  }
  DestroyWindow(window_);
}

LRESULT CALLBACK DeskVoiceWindow::StaticProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  auto* self = static_cast<DeskVoiceWindow*>(GetPropA(hwnd, kVoiceSelf));
  if (!self) return DefWindowProcA(hwnd, msg, w, l);
  const int k = static_cast<int>(reinterpret_cast<std::intptr_t>(GetPropA(hwnd, kIndex)));
  // This range covers left and right presses and releases and the left double click.
  if (msg >= WM_LBUTTONDOWN && msg <= WM_RBUTTONUP) self->logic_.OnMouse(k, msg);
  if (msg == WM_ENABLE) self->logic_.OnEnabled(k, w != 0);
  return CallWindowProcA(self->staticDefault_, hwnd, msg, w, l);
}

void DeskVoiceWindow::Disable(int k) {
  // An index outside 1 to the number of children is ignored.
  if (k >= 1 && k <= static_cast<int>(statics_.size())) EnableWindow(statics_[static_cast<std::size_t>(k - 1)], FALSE);
}

}  // namespace mw::desk
