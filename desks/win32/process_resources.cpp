/*
 * Reports, for another process, its GDI object count, how many windows it has and its working set
 * in KiB. Windows are counted by walking every top-level window, keeping those whose owner is the
 * given process id, and adding all of their descendants to the same counter. The memory fields
 * stay zero when the memory query fails.
 */
#include "desks/win32/process_resources.h"

#include <psapi.h>

#include "platform/win32/gdi/gui_objects.h"

namespace mw::desk {

namespace {

struct WindowCount {
  DWORD processId;
  long count = 0;
};

BOOL CALLBACK CountChild(HWND, LPARAM l) {
  ++reinterpret_cast<WindowCount*>(l)->count;
  return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND w, LPARAM l) {
  auto* c = reinterpret_cast<WindowCount*>(l);
  DWORD owner = 0;
  GetWindowThreadProcessId(w, &owner);
  if (owner != c->processId) return TRUE;
  ++c->count;
  // EnumChildWindows already walks descendants at every depth, so CountChild needs no recursion of
  // its own and counts each child once.
  EnumChildWindows(w, CountChild, l);  // every descendant
  return TRUE;
}

}  // namespace

ProcessResources MeasureProcess(HANDLE process, DWORD processId) {
  ProcessResources r;
  r.gdiObjects = platform::CountGuiObjects(process, platform::FindGuiObjectSource(process)).gdi;
  WindowCount windows{processId};
  EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&windows));
  r.windows = windows.count;
  PROCESS_MEMORY_COUNTERS memory = {};
  memory.cb = sizeof memory;
  if (GetProcessMemoryInfo(process, &memory, sizeof memory)) {
    r.workingSetKiB = memory.WorkingSetSize / 1024;
    r.peakWorkingSetKiB = memory.PeakWorkingSetSize / 1024;
  }
  return r;
}

}  // namespace mw::desk
