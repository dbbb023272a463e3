// The stored settings of the program's six buttons, as kept in
// data/buttons/*.bag and built into the program.
#pragma once

#include <string_view>

namespace mw {

// By name: main-auto, main-copy, main-edit, main-help, settings-setpost,
// settings-cancel. Empty for another name.
std::string_view StoredButtonSettings(std::string_view name);

}  // namespace mw
