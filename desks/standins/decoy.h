// The stand-in decoy: a top-level window of another program, titled "Decoy",
// that may take the foreground while Melowisp types. It should never get a
// key stroke; every key message that reaches it is reported as
// "decoy key down|up|char N" (N: the key or character code).
#pragma once

#include <cstdint>

#include "desks/standins/chat_client.h"

namespace mw::standins {

inline constexpr const char* kDecoyClass = "melowisp:decoy";
inline constexpr const char* kDecoyTitle = "Decoy";

// Reports a key message; false for any other message.
bool ReportDecoyKey(const Reporter& report, std::uint32_t msg, std::uintptr_t code);

}  // namespace mw::standins
