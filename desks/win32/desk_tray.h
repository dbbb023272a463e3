// A stand-in notification area: a window of class "Shell_TrayWnd", created
// before the program starts so that the shell's icon requests reach it first.
// Like the real one it keeps one icon per window and identifier: a second add
// is refused, and so are the change and the delete of an icon it does not
// have. Each request is reported as "tray add TIP ok|refused", "tray modify
// TIP ok|refused" (a kind of the verbose transcript) or "tray delete
// ok|refused". Restarted, as Explorer is, it forgets every icon and tells
// every top-level window ("TaskbarCreated"); after a change of the display's
// scale it tells them too, its icons kept. It runs on a thread of its own, as
// Explorer is a program of its own, and can stop answering (hang) and answer
// again.
//
// The requests arrive as WM_COPYDATA (dwData: the NIM_ message) carrying the
// shell's record: window (32 bits), identifier, flags, callback message, then
// the tip in UTF-16; Wine's shell adds, further on, the size of the icon's
// image, which the desk hears of with each add.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/win32/windows_api.h"
#include "desks/standins/chat_client.h"
#include "desks/win32/window_thread.h"

namespace mw::desk {

class DeskTray {
 public:
  explicit DeskTray(standins::Reporter report);
  ~DeskTray();

  // The notification area starts again: every icon is gone, and every
  // top-level window is posted "TaskbarCreated" (posted: a window that does
  // not answer holds nothing up).
  void Restart();
  // The display's scale has changed: every icon stays, and every top-level
  // window is posted "TaskbarCreated".
  void Rescale();
  // It stops answering requests, or answers again (the requests that waited
  // first, in their order).
  void Hang(bool on) { thread_.Hang(on); }
  // Each icon added or changed since the last call: its window, and its
  // image's width and height in pixels.
  struct IconAdded {
    HWND window;
    int width, height;
  };
  std::vector<IconAdded> TakeIconsAdded();

 private:
  static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
  bool Request(DWORD message, const COPYDATASTRUCT& data);

  standins::Reporter report_;
  WindowThread thread_;
  HWND window_ = nullptr;
  // The tray's thread's own:
  std::map<std::pair<std::uint32_t, std::uint32_t>, bool> icons_;
  std::atomic<bool> closing_{false};  // what comes while it closes is not reported
  // Shared with the desk's thread:
  std::mutex iconsAddedMutex_;
  std::vector<IconAdded> iconsAdded_;
};

}  // namespace mw::desk
