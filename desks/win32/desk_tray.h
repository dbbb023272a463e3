// A stand-in notification area: a window of class "Shell_TrayWnd", created
// before the program starts so that the shell's icon requests reach it first.
// Like the real one it keeps one icon per window and identifier: a second add
// is refused, and so are the change and the delete of an icon it does not
// have. Each request is reported as "tray add TIP ok|refused", "tray modify
// TIP ok|refused" (a kind of the verbose transcript) or "tray delete
// ok|refused". Restarted, as Explorer is, it forgets every icon and tells
// every top-level window ("TaskbarCreated"); after a change of the display's
// scale it tells them too, its icons kept.
//
// The requests arrive as WM_COPYDATA (dwData: the NIM_ message) carrying the
// shell's record: window (32 bits), identifier, flags, callback message, then
// the tip in UTF-16; Wine's shell adds, further on, the size of the icon's
// image, which the desk hears of with each add.
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "platform/win32/windows_api.h"
#include "desks/standins/chat_client.h"

namespace mw::desk {

class DeskTray {
 public:
  // `iconAdded` hears of each icon added or changed: its window and its
  // image's width and height in pixels.
  using IconAdded = std::function<void(HWND window, int width, int height)>;
  DeskTray(standins::Reporter report, IconAdded iconAdded);
  ~DeskTray();

  // The notification area starts again: every icon is gone, and every
  // top-level window is posted "TaskbarCreated" (posted: a window that does
  // not answer holds nothing up).
  void Restart();
  // The display's scale has changed: every icon stays, and every top-level
  // window is posted "TaskbarCreated".
  void Rescale();

 private:
  static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
  bool Request(DWORD message, const COPYDATASTRUCT& data);

  standins::Reporter report_;
  IconAdded iconAdded_;
  HWND window_ = nullptr;
  std::map<std::pair<std::uint32_t, std::uint32_t>, bool> icons_;
};

}  // namespace mw::desk
