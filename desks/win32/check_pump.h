// The message loop of the checks that run on their own (the accessible and
// the contrast check): every message handled for `ms` milliseconds, so that
// what a window was told has been done and painted before the check looks.
#pragma once

#include "platform/win32/windows_api.h"

namespace mw::desk {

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
