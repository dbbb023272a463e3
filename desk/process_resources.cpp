#include "desk/process_resources.h"

#include <psapi.h>
#include <winternl.h>

#include <cstdint>
#include <vector>

namespace mw::desk {

namespace {

// One entry of a process's GDI handle table: a live object has a type.
struct GdiHandleEntry {
  std::uint64_t object;
  std::uint32_t owner;
  std::uint16_t unique;
  std::uint8_t type;
  std::uint8_t flags;
  std::uint64_t user;
};
static_assert(sizeof(GdiHandleEntry) == 24);
constexpr std::size_t kGdiHandles = 0x10000;
// Where the process environment block keeps the table's address.
constexpr std::size_t kPebGdiTable = sizeof(void*) == 8 ? 0xF8 : 0x94;

using QueryProcess = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);

// The window system counts a process's GDI objects where it can; where it
// answers 0 (Wine), the live entries of the process's own handle table are
// counted instead.
long GdiObjects(HANDLE process) {
  if (DWORD n = GetGuiResources(process, GR_GDIOBJECTS)) return static_cast<long>(n);
  auto query = reinterpret_cast<QueryProcess>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
  PROCESS_BASIC_INFORMATION basic = {};
  if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0) return -1;
  std::uintptr_t table = 0;
  SIZE_T got = 0;
  if (!ReadProcessMemory(process, reinterpret_cast<const char*>(basic.PebBaseAddress) + kPebGdiTable, &table,
                         sizeof table, &got) ||
      got != sizeof table || table == 0)
    return -1;
  std::vector<GdiHandleEntry> entries(kGdiHandles);
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(),
                         entries.size() * sizeof(GdiHandleEntry), &got) ||
      got != entries.size() * sizeof(GdiHandleEntry))
    return -1;
  long live = 0;
  for (const GdiHandleEntry& e : entries) live += e.type != 0;
  return live;
}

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
  EnumChildWindows(w, CountChild, l);  // every descendant
  return TRUE;
}

}  // namespace

ProcessResources MeasureProcess(HANDLE process, DWORD processId) {
  ProcessResources r;
  r.gdiObjects = GdiObjects(process);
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
