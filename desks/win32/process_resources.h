// What another process holds of the system: its GDI objects, its windows and
// its memory, for the soak and leak checks.
#pragma once

#include <cstddef>

#include "platform/win32/windows_api.h"

namespace mw::desk {

struct ProcessResources {
  long gdiObjects = -1;  // -1: not known
  long windows = 0;      // top-level windows and all their descendants
  std::size_t workingSetKiB = 0, peakWorkingSetKiB = 0;
};

ProcessResources MeasureProcess(HANDLE process, DWORD processId);

}  // namespace mw::desk
