// A room for one answer of the program's (platform/win32/query_answer.h): a
// file mapping on the paging file, named for a process and a tag, into which
// the program writes its answer to a query with that tag. The desk makes
// one for each query it asks; the query flood makes its rooms in the name of
// the process whose window it names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/win32/windows_api.h"

namespace mw::desk {

class AnswerRoom {
 public:
  // A room of `size` bytes, the answer's header included, under a tag no
  // room of this process has had (another program's room of the same name
  // is never taken for it). Not Ready() when the system made none.
  explicit AnswerRoom(std::size_t size, DWORD process = GetCurrentProcessId());
  ~AnswerRoom();
  AnswerRoom(const AnswerRoom&) = delete;
  AnswerRoom& operator=(const AnswerRoom&) = delete;

  bool Ready() const { return view_ != nullptr; }
  std::uint32_t Tag() const { return tag_; }
  // The answer, once the program has written it whole; nullopt before that.
  std::optional<std::string> Read() const;
  // How many bytes the answer the program wrote needs (0: none written): more
  // than the room holds when only the header came.
  std::size_t AnswerSize() const;

 private:
  HANDLE section_ = nullptr;
  const void* view_ = nullptr;
  std::size_t size_ = 0;
  std::uint32_t tag_ = 0;
};

}  // namespace mw::desk
