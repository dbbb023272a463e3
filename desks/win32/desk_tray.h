// A stand-in notification area: a window of class "Shell_TrayWnd", created
// before the program starts so that the shell's icon requests reach it first.
// Like the real one it keeps one icon per window and identifier: a second add
// is refused, and so is the delete of an icon it does not have. Each request
// is reported as "tray add TIP ok|refused" or "tray delete ok|refused".
//
// The requests arrive as WM_COPYDATA (dwData: the NIM_ message) carrying the
// shell's record: window (32 bits), identifier, flags, callback message, then
// the tip in UTF-16.
#pragma once

#include <map>
#include <utility>

#include "platform/win32/windows_api.h"
#include "desks/standins/chat_client.h"

namespace mw::desk {

class DeskTray {
 public:
  explicit DeskTray(standins::Reporter report);
  ~DeskTray();

 private:
  static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
  bool Request(DWORD message, const COPYDATASTRUCT& data);

  standins::Reporter report_;
  HWND window_ = nullptr;
  std::map<std::pair<std::uint32_t, std::uint32_t>, bool> icons_;
};

}  // namespace mw::desk
