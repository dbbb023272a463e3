#include "commands/dispatcher.h"

#include "host/chat_clients.h"

namespace mw {

static_assert(FirstUnsoundWord(CommandTable) == CommandTable.size(),
              "a word of command_table.inc is empty, has an upper-case letter or is given twice");

bool WordMatches(std::string_view text, std::string_view word) {
  if (text.size() != word.size() || text.empty()) return false;
  if (text == word) return true;
  const char first = word[0];
  const char upper = (first >= 'a' && first <= 'z') ? static_cast<char>(first - 'a' + 'A') : first;
  return text[0] == upper && text.substr(1) == word.substr(1);
}

void Timer1_Timer(Form1& form) {
  bool ranAny = false;
  for (const CommandEntry& entry : CommandTable) {
    if (!WordMatches(form.Edit1, entry.word)) continue;
    ranAny = true;
    // The replies go back where the word came from.
    const ChatOrigin from = form.Edit1From;
    form.Edit1.clear();
    const ReplyScope replies(from);
    ReadyForReplies();
    if (entry.steps) entry.steps(form);
  }
  // Until the mailbox changes, every further tick would find what this one
  // found: nothing. The poll rests until the channel wakes it.
  if (!ranAny) form.Timer1.Rest();
}

}  // namespace mw
