// The stand-in decoy as a real window: a top-level window on a thread of its
// own (not the chat client's) that reports every key message it gets and,
// while holding, takes the foreground back as soon as it loses it.
#pragma once

#include "desks/win32/window_thread.h"
#include "platform/win32/windows_api.h"
#include "desks/standins/decoy.h"

namespace mw::desk {

class DeskDecoy {
 public:
  explicit DeskDecoy(standins::Reporter report);
  ~DeskDecoy();
  void Grab();
  void Hold(bool on);

 private:
  void TakeForeground();
  static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);

  standins::Reporter report_;
  HWND window_ = nullptr;
  bool holding_ = false;  // decoy thread
  WindowThread thread_;
};

}  // namespace mw::desk
