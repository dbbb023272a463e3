// The command dispatcher: Timer1 polls the mailbox and walks the command
// table, first entry to last, carrying out every entry whose word equals the
// mailbox text.
#pragma once

#include <array>
#include <string_view>

#include "windows/form1.h"

namespace mw {

struct CommandEntry {
  std::string_view word;   // all lower case
  void (*steps)(Form1&);   // nullptr: the word is taken and nothing more happens
};

inline constexpr std::size_t kCommandCount = 39;
extern const std::array<CommandEntry, kCommandCount> CommandTable;

// True when text is the word itself or the word with its first letter in
// upper case; nothing else matches.
bool WordMatches(std::string_view text, std::string_view word);

// One tick of Timer1.
void Timer1_Timer(Form1& form);

}  // namespace mw
