// Forged WM_COPYDATA: a window of a process other than the chat client's
// sends the program one, as a forge directive asks. That process is this
// program again, started as
//   melowisp-desk.exe --forge TARGET SENDER TAG HEX
//   melowisp-desk.exe --forge TARGET SENDER TAG null COUNT
// with the window handles in decimal (SENDER 0: the forging process's own
// window) and TAG "ext" or a number. A forged DDE poke of Melowisp's service
// comes from
//   melowisp-desk.exe --forge-dde HEX
// HEX the text's bytes, poked as CF_TEXT in the system code page.
#pragma once

#include <functional>
#include <string>

#include "desks/scenario/script.h"
#include "platform/win32/windows_api.h"

namespace mw::desk {

// This program started again as a second process with these arguments; its
// process handle, which the caller closes, or nullptr with the reason.
HANDLE StartDeskAgain(const std::string& selfPath, const std::string& arguments, std::string& error);

// Starts the forging process and returns once it has ended, pumping
// meanwhile; false, with the reason, when it could not start or did not end.
bool Forge(const std::string& selfPath, HWND target, HWND claimedSender, const scenario::CopyData& data,
           const std::function<void(double seconds)>& pump, std::string& error);

// The same for a poke of Melowisp's DDE service with the text (UTF-8).
bool ForgeDde(const std::string& selfPath, const std::string& text, const std::function<void(double seconds)>& pump,
              std::string& error);

// The forging process itself: argv as main has it, argv[1] "--forge" or
// "--forge-dde".
int ForgeMain(int argc, char** argv);

}  // namespace mw::desk
