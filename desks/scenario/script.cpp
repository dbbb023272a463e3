#include "desks/scenario/script.h"

#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mw::scenario {

namespace {

template <typename Int>
bool ParseInt(std::string_view s, Int* out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && end == s.data() + s.size();
}

// A whole number within lo..hi.
template <typename Int>
bool ParseIntIn(std::string_view s, Int lo, Int hi, Int* out) {
  Int value{};
  if (!ParseInt(s, &value) || value < lo || value > hi) return false;
  *out = value;
  return true;
}

// Seconds, fractions allowed, within 0..kMaxWaitSeconds.
bool ParseSeconds(std::string_view s, double* out) {
  if (s.empty() || s.size() > 32) return false;
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return false;
  if (value < 0 || value > kMaxWaitSeconds) return false;
  *out = value;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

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
  out->forged = forged;
  if (forged && arg.starts_with("host ")) {
    out->claimsHost = true;
    arg.remove_prefix(5);
  }
  const std::size_t blank = arg.find(' ');
  const std::string_view first = arg.substr(0, blank);
  const std::string_view rest = blank == std::string_view::npos ? std::string_view() : arg.substr(blank + 1);
  if (first == "null") {
    out->nullData = true;
    if (!ParseInt(rest, &out->count)) return *error = "expected: null COUNT (0 to 4294967295)", false;
    return true;
  }
  if (first == "ext") {
    out->extTag = true;
  } else if (ParseInt(first, &out->tag)) {
    out->extTag = false;
  } else {
    return *error = "TAG must be ext or a decimal number from 0 to 4294967295", false;
  }
  if (!ParseHex(rest, &out->bytes)) return *error = "HEX must be pairs of hexadecimal digits", false;
  return true;
}

std::optional<Action> ParseHost(std::string_view arg, std::string* error) {
  if (arg == "open") return HostOpen{"YahELite"};
  if (arg.starts_with("open ")) return HostOpen{std::string(arg.substr(5))};
  if (arg == "close") return HostClose{};
  if (arg == "noinput") return HostNoInput{};
  if (arg == "hang on" || arg == "hang off") return HostHang{arg == "hang on"};
  if (arg == "unicode") return HostUnicode{};
  if (arg.starts_with("enters ")) {
    int n = 0;
    if (ParseIntIn(arg.substr(7), 1, 1000000000, &n)) return HostEnters{n};
    *error = "host enters needs a whole number from 1 to 1000000000";
    return std::nullopt;
  }
  *error = "host takes open [TITLE], close, noinput, enters N, hang on|off or unicode";
  return std::nullopt;
}

std::optional<Action> ParsePlayer(std::string_view arg, std::string* error) {
  using P = PlayerAction;
  const std::size_t blank = arg.find(' ');
  const std::string_view verb = arg.substr(0, blank);
  const std::string_view rest = blank == std::string_view::npos ? std::string_view() : arg.substr(blank + 1);
  const bool bare = blank == std::string_view::npos;
  struct Simple {
    std::string_view verb;
    P::Kind kind;
  };
  for (const Simple& s : {Simple{"open", P::Open}, Simple{"close", P::Close}, Simple{"play", P::Play},
                          Simple{"pause", P::Pause}, Simple{"stop", P::Stop}})
    if (verb == s.verb && bare) return P{s.kind, {}, 0, false};
  if (verb == "caption") return P{P::Caption, std::string(rest), 0, false};
  if (verb == "refuse" || verb == "hang") {
    if (rest == "on" || rest == "off") return P{verb == "hang" ? P::Hang : P::Refuse, {}, 0, rest == "on"};
    *error = "player " + std::string(verb) + " takes on or off";
    return std::nullopt;
  }
  // What the player reports, as it reports it: any 32-bit answer.
  for (const auto& [name, kind] : {std::pair{"version", P::Version}, std::pair{"position", P::Position},
                                   std::pair{"length", P::Length}}) {
    if (verb != name) continue;
    std::int64_t value = 0;
    if (ParseIntIn<std::int64_t>(rest, kMinPlayerAnswer, kMaxPlayerAnswer, &value)) return P{kind, {}, value, false};
    *error = "player " + std::string(verb) + " needs a whole number from " + std::to_string(kMinPlayerAnswer) +
             " to " + std::to_string(kMaxPlayerAnswer);
    return std::nullopt;
  }
  if (verb == "add") {
    const std::size_t last = rest.rfind(' ');
    std::int64_t seconds = 0;
    if (last != std::string_view::npos && last > 0 &&
        ParseIntIn<std::int64_t>(rest.substr(last + 1), 1, kMaxSongSeconds, &seconds))
      return P{P::Add, std::string(rest.substr(0, last)), seconds, false};
    *error = "player add needs TITLE SECONDS (1 to " + std::to_string(kMaxSongSeconds) + " seconds)";
    return std::nullopt;
  }
  *error = "player takes open, close, add, caption, version, position, length, play, pause, stop, refuse, hang";
  return std::nullopt;
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::optional<Action> ParseSession(std::string_view arg, std::string* error) {
  using S = SessionAction;
  const std::size_t blank = arg.find(' ');
  const std::string_view verb = arg.substr(0, blank);
  const std::string_view rest = blank == std::string_view::npos ? std::string_view() : arg.substr(blank + 1);
  const bool bare = blank == std::string_view::npos;
  S a{};
  for (const auto& [name, kind] : {std::pair{"close", S::Close}, std::pair{"play", S::Play},
                                   std::pair{"pause", S::Pause}, std::pair{"stop", S::Stop}})
    if (verb == name && bare) {
      a.kind = kind;
      return a;
    }
  if (verb == "open") {
    a.kind = S::Open;
    a.text = std::string(TrimBlanks(rest));
    if (!a.text.empty()) return a;
    *error = "session open needs the app's id";
    return std::nullopt;
  }
  if (verb == "song") {
    std::vector<std::string_view> parts;
    for (std::string_view r = rest;;) {
      const std::size_t bar = r.find('|');
      parts.push_back(TrimBlanks(r.substr(0, bar)));
      if (bar == std::string_view::npos) break;
      r.remove_prefix(bar + 1);
    }
    a.kind = S::Song;
    if ((parts.size() == 3 || parts.size() == 4) &&
        ParseIntIn<std::int64_t>(parts[2], 1, kMaxSongSeconds, &a.number) &&
        (parts.size() == 3 || ParseIntIn<std::int32_t>(parts[3], 0, 2147483647, &a.track))) {
      a.artist = std::string(parts[0]);
      a.text = std::string(parts[1]);
      return a;
    }
    *error = "session song needs ARTIST | TITLE | SECONDS (1 to " + std::to_string(kMaxSongSeconds) +
             ") and may add | TRACK";
    return std::nullopt;
  }
  if (verb == "position") {
    a.kind = S::Position;
    if (ParseIntIn<std::int64_t>(rest, 0, kMaxPlayerAnswer, &a.number)) return a;
    *error = "session position needs a whole number of ms from 0 to " + std::to_string(kMaxPlayerAnswer);
    return std::nullopt;
  }
  if (verb == "updates") {
    a.kind = S::Updates;
    if (ParseSeconds(rest, &a.seconds)) return a;
    *error = "session updates needs a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds));
    return std::nullopt;
  }
  if (verb == "controls") {
    a.kind = S::Controls;
    static constexpr std::string_view kNames[] = {"play", "pause", "stop", "next", "prev", "seek", "shuffle"};
    for (std::string_view r = rest; !r.empty();) {
      const std::size_t end = r.find(' ');
      const std::string_view name = r.substr(0, end);
      r.remove_prefix(end == std::string_view::npos ? r.size() : end + 1);
      if (name.empty()) continue;
      const auto* found = std::find(std::begin(kNames), std::end(kNames), name);
      if (found == std::end(kNames)) {
        *error = "session controls takes play, pause, stop, next, prev, seek, shuffle";
        return std::nullopt;
      }
      a.controls |= 1u << (found - std::begin(kNames));
    }
    return a;
  }
  if (verb == "hang") {
    a.kind = S::Hang;
    a.on = rest == "on";
    if (rest == "on" || rest == "off") return a;
    *error = "session hang takes on or off";
    return std::nullopt;
  }
  *error = "session takes open, close, song, play, pause, stop, position, updates, controls, hang";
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
  if (arg.starts_with("open ") && ParseInt(arg.substr(5), &n) && n >= 0 && n <= 64)
    return VoxAction{VoxAction::Open, n};
  if (arg.starts_with("disable ") && ParseIntIn(arg.substr(8), 1, 64, &n)) return VoxAction{VoxAction::Disable, n};
  *error = "vox takes open N (0 to 64 static children), close or disable K (1 to 64)";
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
  if (arg.size() == 8 && arg[2] == ':' && arg[5] == ':' && ParseIntIn(arg.substr(0, 2), 0, 23, &h) &&
      ParseIntIn(arg.substr(3, 2), 0, 59, &m) && ParseIntIn(arg.substr(6, 2), 0, 59, &s))
    return Clock{h * 3600 + m * 60 + s};
  *error = "clock needs HH:MM:SS, from 00:00:00 to 23:59:59";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CannotAct(const Action& action, bool programRunning) {
  if (std::holds_alternative<Start>(action))
    return programRunning ? std::optional<std::string>("start: Melowisp is running already") : std::nullopt;
  if (programRunning) return std::nullopt;
  const char* what = nullptr;
  if (std::holds_alternative<Register>(action)) what = "register";
  if (const auto* c = std::get_if<CopyData>(&action)) what = c->forged ? "forge" : "copydata";
  if (const auto* w = std::get_if<WindowAction>(&action)) {
    static constexpr const char* kNames[] = {"click", "close", "settings", "screenshot"};
    what = kNames[w->kind];
  }
  if (!what) return std::nullopt;
  return std::string(what) + ": Melowisp is not running (start it first)";
}

bool StartsWithDirective(std::string_view line) {
  const std::string_view word = line.substr(0, line.find(' '));
  for (std::string_view d : {"start", "register", "state", "quit", "resources", "decoy", "host", "player", "session",
                             "vox", "click", "close", "settings", "screenshot", "user", "clock", "wait", "copydata",
                             "forge"})
    if (word == d) return true;
  return IsButtonDirective(word);
}

bool IsStateField(std::string_view field) {
  for (std::string_view f : {"Edit1", "Label1", "Text1", "Text2", "Text3", "Text4", "Text5", "Timer1", "Timer2",
                             "Timer3", "Timer4", "Timer5", "Visible"})
    if (field == f) return true;
  return false;
}

// Characters are shown as they are, UTF-8 included; control characters and
// bytes that are not UTF-8 as \xHH.
std::string EchoLine(std::string_view line) {
  constexpr std::size_t kShown = 80;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < line.size(); ++characters) {
    const std::size_t start = i;
    const char32_t c = platform::text::NextCodePoint(line, i);
    if (characters >= kShown) continue;  // counted, not shown
    const bool bad = c == platform::text::kReplacement && line.substr(start, i - start) != "\xEF\xBF\xBD";
    if (!bad && c >= 0x20 && c != 0x7F && (c < 0x80 || c >= 0xA0)) {
      out.append(line.substr(start, i - start));
      continue;
    }
    for (std::size_t k = start; k < i; ++k) {
      const auto b = static_cast<unsigned char>(line[k]);
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  if (characters > kShown) out += "... (" + std::to_string(characters) + " characters)";
  return out;
}

std::vector<std::string> SelectStateLines(const std::vector<std::string>& lines, std::string_view field) {
  if (field.empty()) return lines;
  std::vector<std::string> chosen;
  for (const std::string& line : lines)
    if (line.size() > field.size() && line.starts_with(field) && line[field.size()] == ' ') chosen.push_back(line);
  return chosen;
}

std::optional<Action> ParseLine(std::string_view line, std::string* error) {
  error->clear();
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line.front() == '#') return std::nullopt;
  const std::size_t blank = line.find(' ');
  const std::string_view word = line.substr(0, blank);
  const std::string_view arg = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  const bool bare = blank == std::string_view::npos;

  if (word == "start" && bare) return Start{};
  if (word == "register" && bare) return Register{};
  if (word == "state") {
    if (bare || IsStateField(arg)) return State{std::string(arg)};
    *error = "state takes no field, or one of Edit1, Label1, Text1 to Text5, Timer1 to Timer5, Visible";
    return std::nullopt;
  }
  if (word == "quit" && bare) return Quit{};
  if (word == "resources" && bare) return Resources{};
  if (word == "decoy") return ParseDecoy(arg, error);
  if (word == "host") return ParseHost(arg, error);
  if (word == "player") return ParsePlayer(arg, error);
  if (word == "session") return ParseSession(arg, error);
  if (word == "vox") return ParseVox(arg, error);
  if (word == "click" || word == "close" || word == "settings" || word == "screenshot")
    return ParseWindowAction(word, arg, error);
  if (IsButtonDirective(word)) {
    if (auto button = ParseButtonAction(word, arg, error)) return *button;
    return std::nullopt;
  }
  if (word == "user") return User{std::string(arg)};
  if (word == "clock") return ParseClock(arg, error);
  if (word == "wait") {
    double seconds = 0;
    if (ParseSeconds(arg, &seconds)) return Wait{seconds};
    *error = "wait needs a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds));
    return std::nullopt;
  }
  if (word == "copydata" || word == "forge") {
    CopyData data;
    if (ParseCopyData(arg, word == "forge", &data, error)) return data;
    return std::nullopt;
  }
  *error = "unknown directive: " + EchoLine(line);
  return std::nullopt;
}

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
