// The command dispatcher: Timer1 polls the mailbox and walks the command
// table, first entry to last, carrying out every entry whose word equals the
// mailbox text.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "commands/words.h"
#include "windows/form1.h"

namespace mw {

struct CommandEntry {
  std::string_view word;   // all lower case
  void (*steps)(Form1&);   // nullptr: the word is taken and nothing more happens
};

// As long as its list in command_table.inc, in that order.
inline constexpr auto CommandTable = std::to_array<CommandEntry>({
#define MW_COMMAND(word, procedure) {word, words::procedure},
#include "commands/command_table.inc"
#undef MW_COMMAND
});

// The index of the first entry whose word the dispatcher would not match as
// the table means it: an empty word (it matches nothing), a word with an
// upper-case letter (its lower-case spelling would not be accepted), or a
// word that an earlier entry already gives (which of the two runs would then
// depend on when the word arrives). table.size() when every word is sound.
constexpr std::size_t FirstUnsoundWord(std::span<const CommandEntry> table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::string_view word = table[i].word;
    if (word.empty()) return i;
    for (const char c : word)
      if (c >= 'A' && c <= 'Z') return i;
    for (std::size_t earlier = 0; earlier < i; ++earlier)
      if (table[earlier].word == word) return i;
  }
  return table.size();
}

// True when text is the word itself or the word with its first letter in
// upper case; nothing else matches.
bool WordMatches(std::string_view text, std::string_view word);

// One tick of Timer1.
void Timer1_Timer(Form1& form);

}  // namespace mw
