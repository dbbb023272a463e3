// Windows of the test desk's stand-ins: the class registered on first use
// (a second registration fails harmlessly), the window made at once.
#pragma once

#include "platform/win32/windows_api.h"

namespace mw::desk {

struct WindowPlace {
  int x, y, width, height;
};

inline HWND CreateDeskWindow(const char* windowClass, WNDPROC proc, const char* title, DWORD style,
                             WindowPlace place, DWORD exStyle = 0, HWND parent = nullptr) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = windowClass;
  RegisterClassExA(&wc);
  return CreateWindowExA(exStyle, windowClass, title, style, place.x, place.y, place.width, place.height, parent,
                         nullptr, instance, nullptr);
}

}  // namespace mw::desk
