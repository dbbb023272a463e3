// The program's DDE server on Windows (the system's DDE management
// library): one service and topic, whose pokes and ends of conversation go
// to the program's handlers on its own thread (desktop.h).
#pragma once

#include <string_view>

#include "platform/desktop.h"

namespace mw::win32 {

bool StartDdeServer(std::string_view service, std::string_view topic, platform::DdePokeHandler onPoke,
                    platform::DdeEndHandler onEnd);
// No new conversation; those open still end, their end handler called.
void StopDdeServer();
// The library let go of, every conversation ended: at the program's end.
void EndDdeServer();

}  // namespace mw::win32
