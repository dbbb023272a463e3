// The program's DDE server on Windows (the system's DDE management
// library): one service and topic, whose pokes and ends of conversation go
// to the program's handlers on its own thread (desktop.h).
#pragma once

#include <string_view>

#include "platform/desktop.h"

namespace mw::win32 {

bool StartDdeServer(std::string_view service, std::string_view topic, platform::DdePokeHandler onPoke,
                    platform::DdeEndHandler onEnd);
void StopDdeServer();

}  // namespace mw::win32
