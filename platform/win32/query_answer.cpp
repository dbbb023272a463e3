#include "platform/win32/query_answer.h"

#include <algorithm>
#include <cstring>

#include "platform/desktop.h"
#include "platform/win32/system_library.h"

namespace mw::win32 {

namespace {

// What the system's native section query tells of a file mapping
// (SectionBasicInformation): how its memory is backed, and its size.
struct SectionBasics {
  void* base = nullptr;
  ULONG attributes = 0;
  LARGE_INTEGER size{};
};
using NtQuerySectionFn = LONG(NTAPI*)(HANDLE, int, void*, SIZE_T, SIZE_T*);
constexpr int kSectionBasicInformation = 0;

// Committed memory of the paging file, which nothing outside the program can
// make a write to it wait for: not a mapped file, an image or memory only
// reserved (a write there would fault).
bool IsCommittedPagingMemory(ULONG attributes) {
  return (attributes & SEC_COMMIT) && !(attributes & (SEC_FILE | SEC_IMAGE | SEC_RESERVE));
}

struct Room {
  HANDLE section = nullptr;
  std::uint64_t size = 0;
};

Room OpenRoom(HWND asker, std::uint32_t tag) {
  static const auto querySection =
      SystemFunction<NtQuerySectionFn>(GetModuleHandleW(L"ntdll.dll"), "NtQuerySection");
  DWORD process = 0;
  if (!asker || !querySection || !GetWindowThreadProcessId(asker, &process) || process == 0 ||
      process == GetCurrentProcessId())
    return {};
  const std::wstring name = AnswerRoomName(process, tag);
  HANDLE section = OpenFileMappingW(FILE_MAP_READ | FILE_MAP_WRITE | SECTION_QUERY, FALSE, name.c_str());
  if (!section) return {};
  SectionBasics basics;
  if (querySection(section, kSectionBasicInformation, &basics, sizeof basics, nullptr) < 0 ||
      !IsCommittedPagingMemory(basics.attributes) || basics.size.QuadPart < static_cast<LONGLONG>(sizeof(AnswerHeader))) {
    CloseHandle(section);
    return {};
  }
  return {section, static_cast<std::uint64_t>(basics.size.QuadPart)};
}

}  // namespace

std::wstring AnswerRoomName(DWORD process, std::uint32_t tag) {
  return L"Local\\Melowisp.Answer." + std::to_wstring(process) + L"." + std::to_wstring(tag);
}

void HandOverAnswer(HWND asker, std::uint32_t tag, const std::function<std::vector<std::uint8_t>()>& build) {
  const Room room = OpenRoom(asker, tag);
  if (!room.section) return;
  const std::vector<std::uint8_t> answer = build();
  const AnswerHeader header{static_cast<std::uint32_t>(std::min<std::size_t>(answer.size(), UINT32_MAX))};
  const bool whole = sizeof header + static_cast<std::uint64_t>(answer.size()) <= room.size;
  const std::size_t length = sizeof header + (whole ? answer.size() : 0);
  if (void* view = MapViewOfFile(room.section, FILE_MAP_WRITE, 0, 0, length)) {
    std::memcpy(view, &header, sizeof header);
    if (whole && !answer.empty()) std::memcpy(static_cast<char*>(view) + sizeof header, answer.data(), answer.size());
    UnmapViewOfFile(view);
    static const UINT answered = RegisterWindowMessageA(platform::kQueryAnsweredName);
    PostMessageW(asker, answered, tag, static_cast<LPARAM>(header.size));
  }
  CloseHandle(room.section);
}

}  // namespace mw::win32
