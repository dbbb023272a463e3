/*
 * Makes a paging-file mapping named for a process and a tag, maps it for reading, and reads one
 * answer from it: a header holding the answer's length, then the answer's bytes. The constructor
 * tries up to 16 tags from one counter of this process, and Read relies on AnswerSize.
 */
#include "desks/win32/answer_room.h"

#include <cstring>

#include "platform/win32/query_answer.h"

namespace mw::desk {

namespace {
std::uint32_t nextTag = 1;
}  // namespace

AnswerRoom::AnswerRoom(std::size_t size, DWORD process) : size_(size) {
  if (size < sizeof(win32::AnswerHeader)) return;
  const auto high = static_cast<DWORD>(static_cast<std::uint64_t>(size) >> 32), low = static_cast<DWORD>(size);
  for (int attempt = 0; attempt < 16 && !section_; ++attempt) {
    tag_ = nextTag++;
    const std::wstring name = win32::AnswerRoomName(process, tag_);
    section_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, high, low, name.c_str());
    // An existing name is another's mapping, so its handle is closed and the next tag is tried.
    if (section_ && GetLastError() == ERROR_ALREADY_EXISTS) {
      CloseHandle(section_);
      section_ = nullptr;
    }
  }
  if (section_) view_ = MapViewOfFile(section_, FILE_MAP_READ, 0, 0, size);
}

AnswerRoom::~AnswerRoom() {
  if (view_) UnmapViewOfFile(view_);
  if (section_) CloseHandle(section_);
}

std::size_t AnswerRoom::AnswerSize() const {
  if (!view_) return 0;
  win32::AnswerHeader header;
  std::memcpy(&header, view_, sizeof header);
  return header.size;
}

std::optional<std::string> AnswerRoom::Read() const {
  const std::size_t size = AnswerSize();
  // A size too large for the room means only the header came.
  if (size == 0 || size > size_ - sizeof(win32::AnswerHeader)) return std::nullopt;
  return std::string(static_cast<const char*>(view_) + sizeof(win32::AnswerHeader), size);
}

}  // namespace mw::desk
