#include "windows/devil.h"
#include "host/chat_output.h"
#include "platform/lifetime.h"
#include "platform/text.h"

#include <algorithm>
#include <cstring>

namespace mw {

using platform::Desk;

platform::TrayIconRecord TrayIconData{};

namespace {
bool trayIconShown = false;  // added, whatever the notification area answered, and not removed since
}  // namespace

void HideForm(platform::Hwnd window) {
  Desk().EnableWindow(window, false);
  Desk().ShowWindow(window, false);
  Desk().EnableWindow(window, true);
}

void CopyToClipboard(platform::Hwnd owner, std::string_view text) {
  const std::string copy(text);  // the events handled while it waits may change where it came from
  const double giveUp = Desk().MonotonicSeconds() + kClipboardWaitSeconds;
  while (!Desk().SetClipboardText(owner, copy)) {
    if (Desk().MonotonicSeconds() >= giveUp - 1e-9 || !platform::MayAct()) return;
    Delay(kClipboardRetrySeconds);
  }
}

void AddTrayIcon(platform::Hwnd window, std::string_view tip, std::uintptr_t icon) {
  TrayIconData.cbSize = 88;
  TrayIconData.hWnd = window;
  TrayIconData.uID = kTrayIconId;
  TrayIconData.uFlags = kTrayFlags;
  TrayIconData.uCallbackMessage = kTrayCallbackMessage;
  TrayIconData.hIcon = icon;
  char* field = TrayIconData.szTip;
  const std::string_view cut = platform::text::CutToBytes(tip, sizeof TrayIconData.szTip - 1);  // whole characters
  std::memset(field, ' ', sizeof TrayIconData.szTip);
  std::memcpy(field, cut.data(), cut.size());
  field[cut.size()] = '\0';
  trayIconShown = true;
  Desk().NotifyIcon(platform::kNimAdd, TrayIconData);
}

void RemoveTrayIcon() {
  trayIconShown = false;
  Desk().NotifyIcon(platform::kNimDelete, TrayIconData);
}

// After a change of scale Explorer tells the windows too, the icon still
// there: an add would be refused and the icon left at its old size.
void RestoreTrayIcon() {
  if (!trayIconShown) return;
  if (!Desk().NotifyIcon(platform::kNimModify, TrayIconData)) Desk().NotifyIcon(platform::kNimAdd, TrayIconData);
}

void ResetTrayIcon() {
  TrayIconData = {};
  trayIconShown = false;
}

}  // namespace mw
