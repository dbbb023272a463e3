#include "desks/standins/decoy.h"

#include <string>

namespace mw::standins {

bool ReportDecoyKey(const Reporter& report, std::uint32_t msg, std::uintptr_t code) {
  // These are the Win32 WM_KEYDOWN, WM_KEYUP and WM_CHAR values, so WM_KEYDOWN with code 65
  // reports "down 65".
  constexpr std::uint32_t kKeyDown = 0x0100, kKeyUp = 0x0101, kChar = 0x0102;
  const char* what = msg == kKeyDown ? "down " : msg == kKeyUp ? "up " : msg == kChar ? "char " : nullptr;
  if (!what) return false;
  report("decoy key", what + std::to_string(code));
  return true;
}

}  // namespace mw::standins
