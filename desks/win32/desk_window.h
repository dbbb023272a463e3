// Windows of the test desk's stand-ins: the class registered on first use
// (a second registration fails harmlessly), the window made at once; and
// WM_COPYDATA from one window to another, as the desk's senders send it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/desktop.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace mw::desk {

// Text is UTF-8 in the desk, as in the scenario and the transcript, and
// UTF-16 to the window system.
using win32::ToSystemCodePage;
using win32::Utf8;
using win32::Wide;

// A window's text, read in its wide form: an ANSI window's text comes
// converted from the system code page.
inline std::string WindowTextOf(HWND hwnd) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(std::max(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size())), 0)));
  return Utf8(text);
}

// A window handle on the command line of the desk's second processes (the
// forger, the query flood): in decimal.
inline std::string HandleText(HWND hwnd) { return std::to_string(reinterpret_cast<std::uintptr_t>(hwnd)); }
inline HWND HandleOf(const char* arg) {
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::strtoull(arg, nullptr, 10)));
}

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

// The same for a window that keeps its text in UTF-16 (a Unicode window):
// its procedure gets every text message in the wide form.
inline HWND CreateUnicodeDeskWindow(const char* windowClass, WNDPROC proc, std::string_view title, DWORD style,
                                    WindowPlace place) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  const std::wstring className = Wide(windowClass);
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = className.c_str();
  RegisterClassExW(&wc);
  return CreateWindowExW(0, className.c_str(), Wide(title).c_str(), style, place.x, place.y, place.width,
                         place.height, nullptr, nullptr, instance, nullptr);
}

// A window procedure's default, in the form the window was made with.
inline LRESULT DefaultProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  return IsWindowUnicode(hwnd) ? DefWindowProcW(hwnd, msg, w, l) : DefWindowProcA(hwnd, msg, w, l);
}

// Waits five seconds at most for the target to take it.
inline void SendCopyDataTo(HWND target, HWND sender, const platform::CopyDataRecord& record) {
  COPYDATASTRUCT data = {record.dwData, record.cbData, const_cast<void*>(record.lpData)};
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(target, WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&data),
                      SMTO_NORMAL, 5000, &ignored);
}

}  // namespace mw::desk
