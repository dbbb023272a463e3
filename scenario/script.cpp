/*
 * Turns a scenario script into numbered steps, one action per directive line. ParseScript reads
 * lines and hands each one to ParseLine. ParseLine splits off the first word and sends the rest to
 * a per-directive parser. Each parser either returns an Action or fills the error text. A line
 * that yields no action and no error, such as a blank or "#" line, is skipped. The first error
 * stops the whole parse.
 */
#include "scenario/script.h"

#include <charconv>
#include <cmath>

namespace mw::scenario {

namespace {

// Succeeds only if the whole view is one number in range. "12" gives 12. "12a", "" and "+1" fail,
// and so does a value that overflows Int.
template <typename Int>
bool ParseInt(std::string_view s, Int* out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && end == s.data() + s.size();
}

// The 32-character cap keeps runaway input short before std::stod, which throws on text that is
// not a number. The result must use every character and be finite and not negative. "1.5" gives
// 1.5, while "inf", "-2" and "3s" are refused.
bool ParseSeconds(std::string_view s, double* out) {
  if (s.empty() || s.size() > 32) return false;
  const std::string text(s);
  std::size_t used = 0;
  try {
    *out = std::stod(text, &used);
  } catch (...) {
    return false;
  }
  return used == text.size() && std::isfinite(*out) && *out >= 0;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Two digits make one byte, high digit first: "0aFF" gives bytes 10 and 255. Empty input succeeds
// with no bytes. An odd length fails before the output is touched.
bool ParseHex(std::string_view s, std::string* out) {
  if (s.size() % 2 != 0) return false;
  out->clear();
  for (std::size_t i = 0; i < s.size(); i += 2) {
    const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out->push_back(static_cast<char>(hi * 16 + lo));
  }
  return true;
}

// "TAG HEX" or "null N"; forged, "host TAG HEX" too.
bool ParseCopyData(std::string_view arg, bool forged, CopyData* out, std::string* error) {
  // The "host " prefix is honoured only for forged data. Each return with an error uses a comma
  // expression: it sets the message, then returns false.
  out->forged = forged;
  if (forged && arg.starts_with("host ")) {
    out->claimsHost = true;
    arg.remove_prefix(5);
  }
  const std::size_t blank = arg.find(' ');
  const std::string_view first = arg.substr(0, blank);
  // With no blank, rest is empty. So "7" alone gives tag 7 and no bytes, while "null" alone fails
  // for lack of a count.
  const std::string_view rest = blank == std::string_view::npos ? std::string_view() : arg.substr(blank + 1);
  if (first == "null") {
    out->nullData = true;
    if (!ParseInt(rest, &out->count)) return *error = "expected: null COUNT", false;
    return true;
  }
  if (first == "ext") {
    out->extTag = true;
  } else if (ParseInt(first, &out->tag)) {
    out->extTag = false;
  } else {
    return *error = "TAG must be ext or a decimal number", false;
  }
  if (!ParseHex(rest, &out->bytes)) return *error = "HEX must be pairs of hexadecimal digits", false;
  return true;
}

std::optional<Action> ParseHost(std::string_view arg, std::string* error) {
  // Bare "open" uses a default title. "open X" keeps everything after the blank as the title,
  // blanks included.
  if (arg == "open") return HostOpen{"YahELite"};
  if (arg.starts_with("open ")) return HostOpen{std::string(arg.substr(5))};
  if (arg == "close") return HostClose{};
  if (arg == "noinput") return HostNoInput{};
  if (arg == "hang on" || arg == "hang off") return HostHang{arg == "hang on"};
  if (arg.starts_with("enters ")) {
    int n = 0;
    if (ParseInt(arg.substr(7), &n) && n >= 1) return HostEnters{n};
    *error = "host enters needs a whole number of at least 1";
    return std::nullopt;
  }
  *error = "host takes open [TITLE], close, noinput, enters N or hang on|off";
  return std::nullopt;
}

std::optional<Action> ParsePlayer(std::string_view arg, std::string* error) {
  using P = PlayerAction;
  const std::size_t blank = arg.find(' ');
  const std::string_view verb = arg.substr(0, blank);
  const std::string_view rest = blank == std::string_view::npos ? std::string_view() : arg.substr(blank + 1);
  // Open, close, play, pause and stop must stand alone. "play now" falls through to the final
  // error.
  const bool bare = blank == std::string_view::npos;
  struct Simple {
    std::string_view verb;
    P::Kind kind;
  };
  for (const Simple& s : {Simple{"open", P::Open}, Simple{"close", P::Close}, Simple{"play", P::Play},
                          Simple{"pause", P::Pause}, Simple{"stop", P::Stop}})
    if (verb == s.verb && bare) return P{s.kind, {}, 0, false};
  // "caption" with no text gives an empty caption.
  if (verb == "caption") return P{P::Caption, std::string(rest), 0, false};
  if (verb == "refuse" || verb == "hang") {
    if (rest == "on" || rest == "off") return P{verb == "hang" ? P::Hang : P::Refuse, {}, 0, rest == "on"};
    *error = "player " + std::string(verb) + " takes on or off";
    return std::nullopt;
  }
  struct Numbered {
    std::string_view verb;
    P::Kind kind;
  };
  for (const Numbered& n : {Numbered{"version", P::Version}, Numbered{"position", P::Position},
                            Numbered{"length", P::Length}}) {
    if (verb != n.verb) continue;
    std::int64_t value = 0;
    if (ParseInt(rest, &value)) return P{n.kind, {}, value, false};
    *error = "player " + std::string(verb) + " needs a whole number";
    return std::nullopt;
  }
  // The last blank splits the title from the seconds. "add My Song 180" gives title "My Song" and
  // 180 seconds. "add 180" fails because it has no blank. last > 0 refuses an empty title.
  if (verb == "add") {
    const std::size_t last = rest.rfind(' ');
    std::int64_t seconds = 0;
    if (last != std::string_view::npos && last > 0 && ParseInt(rest.substr(last + 1), &seconds) && seconds >= 1)
      return P{P::Add, std::string(rest.substr(0, last)), seconds, false};
    *error = "player add needs TITLE SECONDS (at least 1 second)";
    return std::nullopt;
  }
  *error = "player takes open, close, add, caption, version, position, length, play, pause, stop, refuse, hang";
  return std::nullopt;
}

std::optional<Action> ParseDecoy(std::string_view arg, std::string* error) {
  if (arg == "open") return DecoyAction{DecoyAction::Open};
  if (arg == "close") return DecoyAction{DecoyAction::Close};
  if (arg == "grab") return DecoyAction{DecoyAction::Grab};
  if (arg == "hold on" || arg == "hold off") return DecoyAction{DecoyAction::Hold, arg == "hold on"};
  *error = "decoy takes open, close, grab, hold on or hold off";
  return std::nullopt;
}

std::optional<Action> ParseVox(std::string_view arg, std::string* error) {
  int n = 0;
  if (arg == "close") return VoxAction{VoxAction::Close, 0};
  // N may be 0 to 64. "open 65" and "open -1" both reach the error.
  if (arg.starts_with("open ") && ParseInt(arg.substr(5), &n) && n >= 0 && n <= 64)
    return VoxAction{VoxAction::Open, n};
  // K must be at least 1.
  if (arg.starts_with("disable ") && ParseInt(arg.substr(8), &n) && n >= 1) return VoxAction{VoxAction::Disable, n};
  *error = "vox takes open N (0 to 64 static children), close or disable K";
  return std::nullopt;
}

std::optional<Action> ParseWindowAction(std::string_view word, std::string_view arg, std::string* error) {
  auto oneOf = [](std::string_view s, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
      if (s == n) return true;
    return false;
  };
  if (word == "click") {
    if (oneOf(arg, {"Auto", "Copy", "Edit", "Help", "SetPost", "Cancel", "Title"}))
      return WindowAction{WindowAction::Click, std::string(arg), {}};
    *error = "click takes Auto, Copy, Edit, Help, SetPost, Cancel or Title";
    return std::nullopt;
  }
  if (word == "screenshot") {
    // screenshot FILE [Form1|Form2]
    std::string_view file = arg, window = "Form1";
    // " Form1" and " Form2" are 6 characters long, and the window name is their last 5. "shot.png
    // Form2" gives file "shot.png" and window Form2. With no suffix the whole argument is the file
    // and the window is Form1.
    if (arg.ends_with(" Form1") || arg.ends_with(" Form2")) {
      file = arg.substr(0, arg.size() - 6);
      window = arg.substr(arg.size() - 5);
    }
    if (!file.empty()) return WindowAction{WindowAction::Screenshot, std::string(window), std::string(file)};
    *error = "screenshot takes FILE [Form1|Form2]";
    return std::nullopt;
  }
  if (word == "close") {
    if (oneOf(arg, {"Form1", "Form2"})) return WindowAction{WindowAction::Close, std::string(arg), {}};
    *error = "close takes Form1 or Form2";
    return std::nullopt;
  }
  // Any word other than click, screenshot and close lands here as settings. The first word is the
  // field and the rest is the text, which may be empty.
  const std::size_t blank = arg.find(' ');
  const std::string_view field = arg.substr(0, blank);
  if (oneOf(field, {"Stat", "Initial", "Song"}))
    return WindowAction{WindowAction::Settings, std::string(field),
                        blank == std::string_view::npos ? std::string() : std::string(arg.substr(blank + 1))};
  *error = "settings takes Stat, Initial or Song, then the text";
  return std::nullopt;
}

std::optional<Action> ParseClock(std::string_view arg, std::string* error) {
  int h = 0, m = 0, s = 0;
  // Needs exactly 8 characters with colons at positions 2 and 5. "07:30:05" gives 7*3600 + 30*60 +
  // 5 = 27005 seconds.
  if (arg.size() == 8 && arg[2] == ':' && arg[5] == ':' && ParseInt(arg.substr(0, 2), &h) &&
      ParseInt(arg.substr(3, 2), &m) && ParseInt(arg.substr(6, 2), &s) && h < 24 && m < 60 && s < 60)
    return Clock{h * 3600 + m * 60 + s};
  *error = "clock needs HH:MM:SS";
  return std::nullopt;
}

}  // namespace

// An empty field returns every line. Otherwise a line must start with the field and then a blank:
// with field "Song", "Song x" is kept but "Songs x" and "Song" are not.
std::vector<std::string> SelectStateLines(const std::vector<std::string>& lines, std::string_view field) {
  if (field.empty()) return lines;
  std::vector<std::string> chosen;
  for (const std::string& line : lines)
    if (line.size() > field.size() && line.starts_with(field) && line[field.size()] == ' ') chosen.push_back(line);
  return chosen;
}

std::optional<Action> ParseLine(std::string_view line, std::string* error) {
  // The error is cleared first, so an empty error after nullopt means the line was only skipped.
  error->clear();
  // Drops one trailing carriage return so that files with CRLF line endings parse the same.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line.front() == '#') return std::nullopt;
  const std::size_t blank = line.find(' ');
  const std::string_view word = line.substr(0, blank);
  const std::string_view arg = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  const bool bare = blank == std::string_view::npos;

  if (word == "start" && bare) return Start{};
  if (word == "register" && bare) return Register{};
  if (word == "state") return State{std::string(arg)};
  if (word == "quit" && bare) return Quit{};
  if (word == "resources" && bare) return Resources{};
  if (word == "decoy") return ParseDecoy(arg, error);
  if (word == "host") return ParseHost(arg, error);
  if (word == "player") return ParsePlayer(arg, error);
  if (word == "vox") return ParseVox(arg, error);
  if (word == "click" || word == "close" || word == "settings" || word == "screenshot")
    return ParseWindowAction(word, arg, error);
  if (IsButtonDirective(word)) {
    // Converts a ButtonAction into Action. On failure the error set by ParseButtonAction is passed
    // on.
    if (auto button = ParseButtonAction(word, arg, error)) return *button;
    return std::nullopt;
  }
  if (word == "user") return User{std::string(arg)};
  if (word == "clock") return ParseClock(arg, error);
  if (word == "wait") {
    double seconds = 0;
    if (ParseSeconds(arg, &seconds)) return Wait{seconds};
    *error = "wait needs a number of seconds";
    return std::nullopt;
  }
  if (word == "copydata" || word == "forge") {
    CopyData data;
    if (ParseCopyData(arg, word == "forge", &data, error)) return data;
    return std::nullopt;
  }
  *error = "unknown directive: " + std::string(line);
  return std::nullopt;
}

// Line numbers start at 1 and count skipped lines too, so each step and each error refers to the
// line in the file. An error reads as "N: message".
std::optional<std::vector<Step>> ParseScript(std::istream& in, std::string* error) {
  std::vector<Step> steps;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string message;
    std::optional<Action> action = ParseLine(line, &message);
    if (action) {
      steps.push_back({number, std::move(*action)});
    } else if (!message.empty()) {
      *error = std::to_string(number) + ": " + message;
      return std::nullopt;
    }
  }
  return steps;
}

}  // namespace mw::scenario
