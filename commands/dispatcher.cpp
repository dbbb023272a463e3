#include "commands/dispatcher.h"

#include "commands/words.h"

namespace mw {

// The order is part of the behaviour: a command that arrives while an earlier
// entry is typing its reply is carried out by a later entry of the same tick,
// or by the next tick.
const std::array<CommandEntry, kCommandCount> CommandTable = {{
    {"test", words::Test},       {"play", words::Play},        {"pause", words::Pause},
    {"stop", words::Stop},       {"skip", words::Skip},        {"prev", words::Prev},
    {"ver", words::Ver},         {"shuff", words::Shuff},      {"cls", words::Cls},
    {"sys", words::Sys},            {"res", words::Res},             {"tag", words::Tag},
    {"add", words::Add},         {"volup", words::VolUp},      {"voldo", words::VolDown},
    {"stats", words::Stats},     {"post3", words::Post3},           {"away", words::Away},
    {"marquee", words::Marquee},        {"fw", words::Fw},            {"rw", words::Rw},
    {"vox", words::Vox},            {"vox2", words::Vox2},            {"mute", words::Mute},
    {"both", words::Both},           {"hide", words::Hide},            {"show", words::Show},
    {"help", words::Help},       {"spam", words::Spam},        {"mute2", words::Mute2},
    {"auto", words::Auto},           {"noauto", words::NoAuto},          {"autostat", words::AutoStat},
    {"nostat", words::NoStat},         {"credit", words::Credit},    {"post", words::Post},
    {"post2", words::Post2},          {"start", words::Start},      {"finish", words::Finish},
}};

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
    form.Edit1.clear();
    if (entry.steps) entry.steps(form);
  }
  // Until the mailbox changes, every further tick would find what this one
  // found: nothing. The poll rests until the channel wakes it.
  if (!ranAny) form.Timer1.Rest();
}

}  // namespace mw
