// The stand-in voice window as real windows: class "yahvox:class" with N
// STATIC children that record the mouse messages and enable changes they get.
#pragma once

#include <vector>

#include "platform/win32/windows_api.h"
#include "desks/standins/voice_window.h"

namespace mw::desk {

class DeskVoiceWindow {
 public:
  DeskVoiceWindow(int statics, standins::Reporter report);
  ~DeskVoiceWindow();
  void Disable(int k);

 private:
  static LRESULT CALLBACK StaticProc(HWND, UINT, WPARAM, LPARAM);

  standins::VoiceWindow logic_;
  HWND window_ = nullptr;
  std::vector<HWND> statics_;
  WNDPROC staticDefault_ = nullptr;
};

}  // namespace mw::desk
