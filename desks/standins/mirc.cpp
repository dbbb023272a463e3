#include "desks/standins/mirc.h"

#include <algorithm>
#include <cstring>

#include "desks/peers/protocol.h"
#include "platform/text.h"

namespace mw::standins {

namespace {

using platform::text::FirstWord;
using platform::text::SplitFirstWord;

// Folds only the ASCII letters, so alias names compare without case and no other byte is changed.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Empty text is not all digits, so a missing first word is never taken for a colour.
bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only a name starting with '#' is a channel; the status and main windows never are, so Say
// refuses there.
bool IsChannel(std::string_view window) { return window.starts_with('#'); }

}  // namespace

// Each control character becomes a caret pair and every other byte is copied: "\x02hi" shows as
// "^Bhi".
std::string MircVisible(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\x02': out += "^B"; break;
      case '\x03': out += "^K"; break;
      case '\x0F': out += "^O"; break;
      case '\x16': out += "^R"; break;
      case '\x1D': out += "^I"; break;
      case '\x1F': out += "^U"; break;
      default: out += c; break;
    }
  }
  return out;
}

std::string ReadMircBlock(std::string_view block, bool utf16, CodePageText fromCodePage) {
  // Without the UTF-16 bit the text ends at the first zero byte, or at the block's end if there is
  // none.
  if (!utf16) return fromCodePage(block.substr(0, block.find('\0')));
  std::u16string units;
  // Units are read as byte pairs, low byte first; an odd last byte is ignored and a zero unit ends
  // the text.
  for (std::size_t i = 0; i + 1 < block.size(); i += 2) {
    const auto unit = static_cast<char16_t>(static_cast<unsigned char>(block[i]) |
                                            static_cast<unsigned char>(block[i + 1]) << 8);
    if (unit == 0) break;
    units += unit;
  }
  return platform::text::Utf16ToUtf8(units);
}

void WriteMircBlock(char* block, std::size_t size, std::string_view text, bool utf16, CodePageText toCodePage) {
  // With fewer than two bytes nothing is written, in either form.
  if (size < 2) return;
  if (!utf16) {
    // Keeps at most size - 1 bytes so the zero after them fits: a 10-byte block keeps the first 9
    // bytes of a 12-byte text.
    const std::string bytes = toCodePage(text).substr(0, size - 1);
    std::memcpy(block, bytes.data(), bytes.size());
    block[bytes.size()] = '\0';
    return;
  }
  // size / 2 - 1 units leave room for the zero unit, so a 10-byte block holds 4 units and then the
  // zero; each unit is stored low byte first.
  const std::u16string units = platform::text::Utf8ToUtf16(platform::text::CutToUtf16Units(text, size / 2 - 1));
  std::size_t at = 0;
  for (const char16_t unit : units) {
    block[at++] = static_cast<char>(unit & 0xFF);
    block[at++] = static_cast<char>(unit >> 8);
  }
  block[at] = block[at + 1] = '\0';
}

void Mirc::Report(std::string_view kind, std::string_view text) { report_(kind, MircVisible(text)); }

// The main window is not in this list, so Command falls back to the active window for it.
bool Mirc::HasWindow(std::string_view window) const {
  return window == kMircStatus || std::find(channels_.begin(), channels_.end(), window) != channels_.end();
}

// Joining a channel that is already open adds nothing but still makes it active.
void Mirc::Join(const std::string& channel) {
  if (!HasWindow(channel)) channels_.push_back(channel);
  active_ = channel;
}

bool Mirc::Activate(const std::string& window) {
  if (!HasWindow(window)) return false;
  active_ = window;
  return true;
}

void Mirc::UserTypes(const std::string& text) { RunLine(active_, text); }

long Mirc::Command(const std::string& window, unsigned method, const std::string& line) {
  // While locked nothing runs and nothing is reported.
  if (locked_) return 0;
  // Any name that is not a known window, kMircMain included, means the active window.
  const std::string& typedIn = HasWindow(window) ? window : active_;
  // Checked before the plain-text bit, so a "//" line is reported as evaluated even when plain
  // text was asked for.
  if (line.starts_with("//")) {
    Report("mirc evaluated", typedIn + " " + line);
  } else if (method & peers::mirc::kPlainText) {
    Say(typedIn, line, false);
  } else {
    RunLine(typedIn, line);
  }
  return 1;
}

long Mirc::Evaluate(const std::string& expression, std::string* answer) {
  if (locked_) return 0;
  // An unknown identifier, or an $isalias with no ')', still returns 1 with an empty answer.
  answer->clear();
  const std::string_view e = expression;
  constexpr std::string_view kIsAlias = "$isalias(";
  if (e == "$version") {
    *answer = version_;
  } else if (e.starts_with(kIsAlias)) {
    const std::size_t close = e.find(')');
    if (close == std::string_view::npos) return 1;
    // For "$isalias(Ex).alias" the name is "ex" and the property ".alias"; any other property, or
    // .alias of an unknown alias, leaves the answer empty.
    const std::string name = Lower(e.substr(kIsAlias.size(), close - kIsAlias.size()));
    const auto alias = aliases_.find(name);
    const std::string_view property = e.substr(close + 1);
    if (property.empty()) {
      *answer = alias != aliases_.end() ? "$true" : "$false";
    } else if (property == ".alias" && alias != aliases_.end()) {
      *answer = alias->first + " " + alias->second;  // as the aliases file holds it
    }
  }
  return 1;
}

// A line as typed in the window's edit box and entered.
void Mirc::RunLine(const std::string& window, std::string_view line) {
  if (line.starts_with("//")) return Report("mirc evaluated", window + " " + std::string(line));
  if (!line.starts_with('/')) return Say(window, line, false);
  RunCommand(window, line.substr(1));
}

void Mirc::RunCommand(const std::string& window, std::string_view command) {
  const FirstWord words = SplitFirstWord(command);
  std::string name = Lower(words.word);
  // "!" before the name skips the user's alias and goes straight to the built-in command or the
  // server.
  const bool own = name.starts_with('!');
  if (own) {
    name.erase(0, 1);
  } else if (aliases_.count(name)) {
    return RunAlias(window, name, words.rest);
  }
  const std::string_view args = words.rest;
  if (name == "echo") return Echo(window, args);
  if (name == "me") return Say(window, args, true);
  if (name == "say") return Say(window, args, false);
  if (name == "away") {
    // Bare /away reports "back" only when away was set, so repeating it reports nothing more.
    if (!args.empty()) {
      away_ = true;
      return Report("mirc away", args);
    }
    if (away_) Report("mirc back", "");
    away_ = false;
    return;
  }
  if (name == "alias") {
    const FirstWord alias = SplitFirstWord(args);
    if (alias.word.empty()) return Echo(window, "-a * /alias: insufficient parameters");
    const std::string aliasName = Lower(alias.word);
    // An alias with no body is removed, and the report then holds only its name.
    if (alias.rest.empty()) {
      aliases_.erase(aliasName);
    } else {
      aliases_[aliasName] = std::string(alias.rest);
    }
    return Report("mirc alias", aliasName + (alias.rest.empty() ? "" : " " + std::string(alias.rest)));
  }
  // The "!" is dropped, but the command keeps the case it was typed in.
  Report("mirc server", window + " " + std::string(own ? command.substr(1) : command));
}

// Only Melowisp's registration is understood: its /dde, the window's handle
// and the rest of the line taken literally. Any other alias is some other
// script's.
void Mirc::RunAlias(const std::string& window, const std::string& name, std::string_view args) {
  // The body must match the registration exactly; name is already in the map, since RunCommand
  // calls this only for an existing alias.
  if (name != "ex" || aliases_[name] != peers::mirc::kExAlias) return;
  // The handle is always the active window's, even when the line was run in another window.
  const std::string text = windows_.HandleOf(active_) + " " + std::string(args);
  windows_.PokeDde(peers::mirc::kMelowispService, peers::mirc::kMelowispTopic, peers::mirc::kMelowispItem, text,
                   [&](MircWindows::Poke poke) {
                     // NoServer is reported as "absent".
                     const char* outcome = poke == MircWindows::Poke::Taken     ? " ok"
                                           : poke == MircWindows::Poke::Refused ? " refused"
                                                                                : " absent";
                     Report("mirc ex", window + " " + std::string(args) + outcome);
                   });
}

// /echo [-switches] [colour] text: -a to the active window, -s to the status
// window, else the window itself; a number before the text is its colour.
void Mirc::Echo(const std::string& window, std::string_view args) {
  std::string target = window;
  if (args.starts_with('-')) {
    const FirstWord switches = SplitFirstWord(args);
    // Both switches may appear in one word; -s is checked last, so it wins over -a.
    if (switches.word.find('a') != std::string_view::npos) target = active_;
    if (switches.word.find('s') != std::string_view::npos) target = kMircStatus;
    args = switches.bare ? std::string_view() : switches.rest;
  }
  // A leading number is a colour and is dropped: "4 hello" echoes "hello".
  if (const FirstWord colour = SplitFirstWord(args); AllDigits(colour.word)) args = colour.rest;
  if (args.empty()) args = "* /echo: insufficient parameters";
  Report("mirc echo", target + " " + std::string(args));
}

// A message or an action to the window's channel; the status window has
// none, and says so.
void Mirc::Say(const std::string& window, std::string_view text, bool action) {
  const char* command = action ? "/me" : "/say";
  // The window is checked first, so an empty line in the status window reports "not on a channel"
  // rather than missing parameters.
  if (!IsChannel(window)) return Report("mirc echo", window + " * " + command + ": not on a channel");
  if (text.empty()) return Report("mirc echo", window + " * " + command + ": insufficient parameters");
  Report(action ? "mirc action" : "mirc say", window + " " + std::string(text));
}

}  // namespace mw::standins
