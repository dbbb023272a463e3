// The query flood: a program other than the desk asks melowisp.exe for its
// state and for its main window's picture every 0.1 s for a while, as a
// hostile program could, with room made for every answer
// (platform/win32/query_answer.h). The window it names for the answers is
// one of its own that takes its messages only every 1.9 s (so that the
// system never counts it as hung), a window of another program (the chat
// client's, in whose process's name it makes the rooms), or none. It is this
// program again, started in the background as
//   melowisp-desk.exe --flood TARGET slow|other|none SECONDS OTHER
// with the window handles in decimal.
#pragma once

#include <string>

#include "desks/scenario/script.h"
#include "platform/win32/windows_api.h"

namespace mw::desk {

// Starts the flooding process, asking `target` and naming `other` for
// `other`; its process handle, which the caller closes, or nullptr with the
// reason.
HANDLE StartQueryFlood(const std::string& selfPath, HWND target, HWND other, const scenario::QueryFlood& flood,
                       std::string& error);

// The flooding process itself: argv as main has it, argv[1] "--flood".
int QueryFloodMain(int argc, char** argv);

}  // namespace mw::desk
