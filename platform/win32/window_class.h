// The program's window classes, registered in one way.
#pragma once

#include "platform/win32/windows_api.h"

#include <string>

namespace mw::win32 {

// A window class of the program: its procedure, the program's instance and
// the arrow pointer; the caller adds icons or a background and registers it.
// `name` must outlive the registration call.
inline WNDCLASSEXW ProgramWindowClass(const std::wstring& name, WNDPROC proc) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.lpszClassName = name.c_str();
  return wc;
}

}  // namespace mw::win32
