// How the program answers the queries other programs make of it (the state
// query, commands/program.h; the picture query, picture_query.h) without
// ever waiting on the asker. The asker:
//   1. makes room for the answer: a file mapping on the paging file, named
//      AnswerRoomName(its own process id, TAG), TAG a number of its choice;
//   2. sends or posts the query to the program's window: wParam its own
//      window (the one that is told), lParam TAG;
//   3. once its window is posted platform::kQueryAnsweredName (wParam TAG, lParam the
//      answer's size in bytes), reads the room in its own time: an
//      AnswerHeader, then the answer's bytes when the room holds them all.
//      A room too small holds the header alone, which says how much room to
//      make for the next query.
// The program names the room after the process that owns the window in
// wParam, writes into it only when it is committed memory of the paging
// file (a mapped file could hold the writer up while it reads its disk), and
// posts the notice: it sends the asker nothing and waits for nothing of its
// own. A query naming no window, one of the program's own windows, or a
// window whose process has made no room for it is not answered.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32/windows_api.h"

namespace mw::win32 {

struct AnswerHeader {
  std::uint32_t size = 0;  // the whole answer's bytes, which follow the header if the room holds them
};

// The room's name, in the session's own namespace.
std::wstring AnswerRoomName(DWORD process, std::uint32_t tag);

// The program's side: answers the query tagged `tag` that names `asker` with
// what `build` makes (called only once there is a room to write into), and
// tells the asker's window.
void HandOverAnswer(HWND asker, std::uint32_t tag, const std::function<std::vector<std::uint8_t>()>& build);

}  // namespace mw::win32
