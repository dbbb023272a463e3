/*
 * Counts the live GDI and USER objects of a process. FindGuiObjectSource chooses the source once,
 * and CountGuiObjects is then called with that source for each count. A GetGuiResources answer of
 * 0 counts as no answer, and the code falls back to reading the whole GDI handle table out of the
 * process's memory.
 */
#include "platform/win32/gdi/gui_objects.h"

#include <winternl.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace mw::platform {

namespace {

// The GDI handle table: the process environment block points to 0x10000
// entries, of which those with a type are live objects.
struct GdiHandleEntry {
  std::uint64_t object;
  std::uint32_t owner;
  std::uint16_t unique;
  std::uint8_t type;
  std::uint8_t flags;
  std::uint64_t user;
};
// The assertion fixes the entry layout at 24 bytes, so the table of 0x10000 entries is read as
// 1,572,864 bytes in one call.
static_assert(sizeof(GdiHandleEntry) == 24);
constexpr std::size_t kGdiHandleEntries = 0x10000;
// The table pointer sits at a different offset from the process environment block in 64-bit and
// 32-bit builds, chosen here by this build's pointer size.
constexpr std::size_t kPebGdiTable = sizeof(void*) == 8 ? 0xF8 : 0x94;

using QueryProcess = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);

std::optional<long> GdiTableCount(HANDLE process) {
  // The query function is looked up in ntdll at run time; when it is missing, no count is given.
  auto query = reinterpret_cast<QueryProcess>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
  PROCESS_BASIC_INFORMATION basic = {};
  if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0) return std::nullopt;
  std::uintptr_t table = 0;
  SIZE_T got = 0;
  if (!ReadProcessMemory(process, reinterpret_cast<const char*>(basic.PebBaseAddress) + kPebGdiTable, &table,
                         sizeof table, &got) ||
      got != sizeof table || table == 0)
    return std::nullopt;
  std::vector<GdiHandleEntry> entries(kGdiHandleEntries);
  const SIZE_T bytes = entries.size() * sizeof(GdiHandleEntry);
  // A partial read counts as a failure.
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(), bytes, &got) || got != bytes)
    return std::nullopt;
  long live = 0;
  for (const GdiHandleEntry& e : entries) live += e.type != 0;
  return live;
}

}  // namespace

GuiObjectSource FindGuiObjectSource(HANDLE process) {
  if (GetGuiResources(process, GR_GDIOBJECTS) != 0) return GuiObjectSource::GuiResources;
  return GdiTableCount(process) ? GuiObjectSource::GdiTable : GuiObjectSource::None;
}

GuiObjects CountGuiObjects(HANDLE process, GuiObjectSource source) {
  GuiObjects n;
  if (source == GuiObjectSource::GuiResources) {
    n.gdi = static_cast<long>(GetGuiResources(process, GR_GDIOBJECTS));
    n.user = static_cast<long>(GetGuiResources(process, GR_USEROBJECTS));
  } else if (source == GuiObjectSource::GdiTable) {
    // This source counts only GDI objects, so `user` stays -1; a failed read makes `gdi` -1 as
    // well.
    n.gdi = GdiTableCount(process).value_or(-1);
  }
  return n;
}

}  // namespace mw::platform
