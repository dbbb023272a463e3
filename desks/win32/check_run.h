// What the checks that run on their own (the accessible and the contrast
// check) share: one line a check, "ok" or "FAIL", a count of the failures for
// the exit code, and the message loop that lets a window do and paint what it
// was told before the check looks.
#pragma once

#include <cstdio>
#include <string>

#include "platform/win32/windows_api.h"

namespace mw::desk {

inline int& Failures() {
  static int failures = 0;
  return failures;
}

inline void Check(bool ok, const std::string& what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
  std::fflush(stdout);
  if (!ok) ++Failures();
}

// Every message handled for `ms` milliseconds.
inline void Pump(DWORD ms) {
  const DWORD end = GetTickCount() + ms;
  do {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  } while (static_cast<LONG>(end - GetTickCount()) > 0);
}

}  // namespace mw::desk
