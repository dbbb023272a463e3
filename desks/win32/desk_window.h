// Windows of the test desk's stand-ins: the class registered on first use
// (a second registration fails harmlessly), the window made at once; and
// WM_COPYDATA from one window to another, as the desk's senders send it.
#pragma once

#include "platform/desktop.h"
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

// Waits five seconds at most for the target to take it.
inline void SendCopyDataTo(HWND target, HWND sender, const platform::CopyDataRecord& record) {
  COPYDATASTRUCT data = {record.dwData, record.cbData, const_cast<void*>(record.lpData)};
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(target, WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&data),
                      SMTO_NORMAL, 5000, &ignored);
}

}  // namespace mw::desk
