/*
 * Runs the tray window on its own WindowThread, so its procedure and the icon map that only it
 * touches stay on that thread; the procedure finds its DeskTray through a window property. Each
 * WM_COPYDATA request is read at fixed byte offsets, judged against the icons kept under the
 * sender's window and identifier, and reported. Every add or change whose record is long enough to
 * hold the image's size is queued under a mutex, and the desk's thread drains that queue with
 * TakeIconsAdded.
 */
#include "desks/win32/desk_tray.h"

#include <cstring>
#include <string>

#include "desks/win32/desk_window.h"

namespace mw::desk {

namespace {
constexpr const char* kSelf = "mw.tray";
// The tip follows four 32-bit fields (window, identifier, flags, callback message), so it starts
// at 4 × 4 = 16 bytes.
constexpr std::size_t kTipOffset = 16;
// Counted in UTF-16 units, so a record must hold at least 16 + 128 × 2 = 272 bytes before any of
// it is read.
constexpr std::size_t kTipChars = 128;
// Wine's record: after the tip, the state, the balloon's texts and the
// item's identity, then the icon's image: width, height, planes, bits.
constexpr std::size_t kIconWidthOffset = 944;
}  // namespace

DeskTray::DeskTray(standins::Reporter report) : report_(std::move(report)) {
  thread_.Do([this] {
    window_ = CreateDeskWindow("Shell_TrayWnd", Proc, "", WS_POPUP, {0, 0, 1, 1}, WS_EX_TOOLWINDOW);
    SetPropA(window_, kSelf, this);
  });
}

// A request that waited while it hung, from a program that has ended since,
// comes as it closes: it is no part of the run.
DeskTray::~DeskTray() {
  // Set before the hang is lifted, so the requests that waited are refused by Request without a
  // report.
  closing_ = true;
  thread_.Hang(false);
  thread_.Do([this] {
    RemovePropA(window_, kSelf);
    DestroyWindow(window_);
  });
}

// The swap hands the caller everything queued and leaves an empty list, so each icon is taken
// once.
std::vector<DeskTray::IconAdded> DeskTray::TakeIconsAdded() {
  const std::lock_guard<std::mutex> lock(iconsAddedMutex_);
  std::vector<IconAdded> taken;
  taken.swap(iconsAdded_);
  return taken;
}

LRESULT CALLBACK DeskTray::Proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  // Until the constructor's SetPropA has run, self is null and every message goes to the default
  // procedure.
  auto* self = static_cast<DeskTray*>(GetPropA(hwnd, kSelf));
  if (msg == WM_COPYDATA && self && l)
    return self->Request(static_cast<DWORD>(reinterpret_cast<const COPYDATASTRUCT*>(l)->dwData),
                         *reinterpret_cast<const COPYDATASTRUCT*>(l));
  return DefWindowProcA(hwnd, msg, w, l);
}

void DeskTray::Restart() {
  // Cleared on the tray's thread, the only one that touches icons_.
  thread_.Do([this] { icons_.clear(); });
  Rescale();
}

void DeskTray::Rescale() { PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0); }

bool DeskTray::Request(DWORD message, const COPYDATASTRUCT& data) {
  if (!data.lpData || data.cbData < kTipOffset + kTipChars * 2) return false;
  const auto* bytes = static_cast<const unsigned char*>(data.lpData);
  std::uint32_t window = 0, id = 0;
  std::memcpy(&window, bytes, 4);
  std::memcpy(&id, bytes + 4, 4);
  // The extra unit stays zero, so the tip ends even when all 128 units are filled.
  wchar_t tipWide[kTipChars + 1] = {};
  std::memcpy(tipWide, bytes + kTipOffset, kTipChars * 2);
  const std::string tip = Utf8(tipWide);
  const auto key = std::make_pair(window, id);
  bool ok = false;
  if (closing_) return ok;
  if (message == NIM_ADD || message == NIM_MODIFY) {
    const HWND owner = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
    const bool there = icons_.count(key) != 0;
    // An add needs a live owner window and a key not yet held; a change needs a key already held.
    // A second add for window 0x40, identifier 7 finds the key and is refused.
    ok = message == NIM_ADD ? window != 0 && IsWindow(owner) && !there : there;
    if (ok) icons_[key] = true;
    if (message == NIM_ADD)
      report_("tray", std::string("add ") + tip + (ok ? " ok" : " refused"));
    else
      report_("tray modify", tip + (ok ? " ok" : " refused"));
    // Only a record of at least 944 + 8 = 952 bytes carries the image's width and height; the size
    // is queued whether the request was accepted or refused.
    if (data.cbData >= kIconWidthOffset + 8) {
      std::uint32_t width = 0, height = 0;
      std::memcpy(&width, bytes + kIconWidthOffset, 4);
      std::memcpy(&height, bytes + kIconWidthOffset + 4, 4);
      const std::lock_guard<std::mutex> lock(iconsAddedMutex_);
      iconsAdded_.push_back({owner, static_cast<int>(width), static_cast<int>(height)});
    }
  } else if (message == NIM_DELETE) {
    // erase returns how many entries it removed, so deleting an unknown key gives 0 and is
    // refused.
    ok = icons_.erase(key) == 1;
    report_("tray", ok ? "delete ok" : "delete refused");
  }
  return ok;
}

}  // namespace mw::desk
