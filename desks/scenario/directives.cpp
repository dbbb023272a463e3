/*
 * Turns a scenario line's argument into an Action, one parser per directive and tables that tie
 * each directive's word to its help text and parser. FindDirective finds a row by its word.
 * ReadDirective then either hands the cut line to that row's parser or, for player, session and
 * mirc, splits off one more word and calls the matching sub-directive's parser. A parser that
 * rejects its argument returns nullopt, either with a message in `error` or with `error` left
 * empty. In the second case ReadDirective, for directives with sub-directives, writes the list of
 * sub-directive words. DirectiveForms expands each row's help text into the forms the doc table
 * lists.
 */
#include "desks/scenario/directives.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "desks/scenario/arguments.h"
#include "windows/layout.h"

namespace mw::scenario {

namespace {

using platform::text::FirstWord;
using platform::text::SplitFirstWord;
using platform::text::TrimBlanks;

// Exact, case-sensitive match: "form1" is not "Form1", and a trailing blank also fails.
bool OneOf(std::string_view s, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), s) != names.end();
}

// The names of the items, ", " between them.
template <typename Items, typename NameOf>
std::string Listed(const Items& items, NameOf nameOf) {
  // No items give an empty string; the separator goes only before the second and later names, so
  // {"a", "b", "c"} gives "a, b, c".
  std::string list;
  for (const auto& item : items) {
    if (!list.empty()) list += ", ";
    list += nameOf(item);
  }
  return list;
}

// A directive that takes no argument. With one, the line is no directive the
// reader knows.
template <typename A>
std::optional<Action> Bare(const FirstWord& line, std::string*) {
  // `error` is left as it is, so an argument here is rejected with an empty error.
  if (line.bare) return A{};
  return std::nullopt;
}

// Gives -1 for any character that is not a hexadecimal digit, blanks included, which makes
// ParseHex fail.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHex(std::string_view s, std::string* out) {
  // An odd length is rejected before `out` is touched. An empty `s` gives zero bytes and true, so
  // "copydata 5" with no HEX sends an empty record.
  if (s.size() % 2 != 0) return false;
  out->clear();
  for (std::size_t i = 0; i < s.size(); i += 2) {
    const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    // Two digits make one byte, high digit first: "7f" gives 7 * 16 + 15 = 127, and "4a4B" gives
    // the two bytes 0x4A and 0x4B.
    out->push_back(static_cast<char>(hi * 16 + lo));
  }
  return true;
}

// The parsers, up to the table. One that no row names is no fault of the
// compiler's to report: the doc test (Directives.TheDocTableNamesEveryDirectiveAndEachOfItsForms)
// names the row to add, with the place it takes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"

// "TAG HEX" or "null N"; forged, "host TAG HEX" too.
std::optional<Action> ReadCopyData(std::string_view arg, bool forged, std::string* error) {
  CopyData data;
  data.forged = forged;
  // "host " with exactly one blank is taken only when forging, so copydata with "host" fails as a
  // bad TAG. The prefix is removed before the tag is split off.
  if (forged && arg.starts_with("host ")) {
    data.claimsHost = true;
    arg.remove_prefix(5);
  }
  const FirstWord tag = SplitFirstWord(arg);
  // For null, the rest is the byte count alone and `bytes` stays empty. CopyDataRecordOf then
  // pairs that count with a null data pointer.
  if (tag.word == "null") {
    data.nullData = true;
    // A count that ParseInt rejects falls through to the range message below.
    if (ParseInt(tag.rest, &data.count)) return data;
    *error = "expected: null COUNT (0 to 4294967295)";
    return std::nullopt;
  }
  if (tag.word == "ext") {
    // No number is stored: CopyDataRecordOf takes the tag from the registered extension message
    // when the record is built.
    data.extTag = true;
  } else if (ParseInt(tag.word, &data.tag)) {
    // Set explicitly so that a numeric tag is the one CopyDataRecordOf uses.
    data.extTag = false;
  } else {
    *error = "TAG must be ext or a decimal number from 0 to 4294967295";
    return std::nullopt;
  }
  // The hex is everything after the tag word, with no blanks inside it.
  if (!ParseHex(tag.rest, &data.bytes)) {
    *error = "HEX must be pairs of hexadecimal digits";
    return std::nullopt;
  }
  return data;
}

std::optional<Action> ParseCopyData(const FirstWord& line, std::string* error) {
  // Not forged, so the "host" prefix is not accepted here.
  return ReadCopyData(line.rest, false, error);
}

// "TAG HEX", "host TAG HEX", or "dde TEXT": a poke of Melowisp's DDE service.
std::optional<Action> ParseForge(const FirstWord& line, std::string* error) {
  // Bare "dde" gives ForgeDde with its default text. "dde " keeps everything after it verbatim,
  // blanks included. "ddefoo" matches neither test and fails in ReadCopyData as a TAG.
  if (line.rest == "dde") return ForgeDde{};
  if (line.rest.starts_with("dde ")) return ForgeDde{std::string(line.rest.substr(4))};
  return ReadCopyData(line.rest, true, error);
}

// Any rest is accepted, even an empty one, so this parser never fails.
std::optional<Action> ParseUser(const FirstWord& line, std::string*) { return User{std::string(line.rest)}; }

std::optional<Action> ParseWait(const FirstWord& line, std::string* error) {
  double seconds = 0;
  // The message casts the limit to int for display, so a fractional maximum shows truncated.
  if (ParseSeconds(line.rest, kMaxWaitSeconds, &seconds)) return Wait{seconds};
  *error = "wait needs a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds));
  return std::nullopt;
}

std::optional<Action> ParseClock(const FirstWord& line, std::string* error) {
  const std::string_view arg = line.rest;
  int h = 0, m = 0, s = 0;
  // Exactly eight characters with colons at positions 2 and 5, so "7:05:09" is rejected.
  // "07:05:09" gives 7 * 3600 + 5 * 60 + 9 = 25509 seconds after midnight.
  if (arg.size() == 8 && arg[2] == ':' && arg[5] == ':' && ParseIntIn(arg.substr(0, 2), 0, 23, &h) &&
      ParseIntIn(arg.substr(3, 2), 0, 59, &m) && ParseIntIn(arg.substr(6, 2), 0, 59, &s))
    return Clock{h * 3600 + m * 60 + s};
  *error = "clock needs HH:MM:SS, from 00:00:00 to 23:59:59";
  return std::nullopt;
}

std::optional<Action> ParseState(const FirstWord& line, std::string* error) {
  // Bare gives a State with an empty field; any other argument must be a name IsStateField
  // accepts.
  if (line.bare || IsStateField(line.rest)) return State{std::string(line.rest)};
  *error = "state takes no field, or one of Edit1, Label1, Text1 to Text5, Timer1 to Timer5, Visible, Form1, Form2";
  return std::nullopt;
}

// host: the whole argument names what the chat client does.
std::optional<Action> ParseHost(const FirstWord& line, std::string* error) {
  const std::string_view arg = line.rest;
  // Bare "open" uses the default title "YahELite"; "open TITLE" keeps the whole title, blanks
  // included.
  if (arg == "open") return HostOpen{"YahELite"};
  if (arg.starts_with("open ")) return HostOpen{std::string(arg.substr(5))};
  if (arg == "close") return HostClose{};
  if (arg == "noinput") return HostNoInput{};
  // The flag is true only for "hang on"; any other text after "hang" falls through to the usage
  // message.
  if (arg == "hang on" || arg == "hang off") return HostHang{arg == "hang on"};
  if (arg == "unicode") return HostUnicode{};
  if (arg.starts_with("enters ")) {
    int n = 0;
    // The count is whatever follows "enters "; zero, negatives and text are rejected.
    if (ParseIntIn(arg.substr(7), 1, 1000000000, &n)) return HostEnters{n};
    *error = "host enters needs a whole number from 1 to 1000000000";
    return std::nullopt;
  }
  *error = "host takes open [TITLE], close, noinput, enters N, hang on|off or unicode";
  return std::nullopt;
}

// player: a sub-directive each.
using P = PlayerAction;

template <P::Kind kKind>
std::optional<Action> PlayerBare(const FirstWord& line, std::string*) {
  // An argument gives nullopt with no message, so ReadDirective answers with the list of player
  // sub-directives, e.g. for "player open x".
  if (line.bare) return P{kKind, {}, 0, false};
  return std::nullopt;
}

std::optional<Action> ParsePlayerAdd(const FirstWord& line, std::string* error) {
  const std::string_view rest = line.rest;
  // The last blank separates the title from the seconds, so the title may hold blanks: "My Song
  // 215" gives the title "My Song" and 215 seconds. `last > 0` keeps the title from being empty.
  const std::size_t last = rest.rfind(' ');
  std::int64_t seconds = 0;
  if (last != std::string_view::npos && last > 0 &&
      ParseIntIn<std::int64_t>(rest.substr(last + 1), 1, kMaxSongSeconds, &seconds))
    return P{P::Add, std::string(rest.substr(0, last)), seconds, false};
  *error = "player add needs TITLE SECONDS (1 to " + std::to_string(kMaxSongSeconds) + " seconds)";
  return std::nullopt;
}

std::optional<Action> ParsePlayerCaption(const FirstWord& line, std::string*) {
  // Any text is taken, empty included; this parser never fails.
  return P{P::Caption, std::string(line.rest), 0, false};
}

// What the player reports, as it reports it: any 32-bit answer.
template <P::Kind kKind>
std::optional<Action> ParsePlayerAnswer(const FirstWord& line, std::string* error) {
  std::int64_t value = 0;
  // Read as 64-bit so that the whole range between the two limits fits. `line.word` is the
  // sub-directive's word, so the message reads e.g. "player version needs …".
  if (ParseIntIn<std::int64_t>(line.rest, kMinPlayerAnswer, kMaxPlayerAnswer, &value)) return P{kKind, {}, value, false};
  *error = "player " + std::string(line.word) + " needs a whole number from " + std::to_string(kMinPlayerAnswer) +
           " to " + std::to_string(kMaxPlayerAnswer);
  return std::nullopt;
}

template <P::Kind kKind>
std::optional<Action> ParsePlayerSwitch(const FirstWord& line, std::string* error) {
  // Only the exact words "on" and "off"; the flag is true for "on".
  if (line.rest == "on" || line.rest == "off") return P{kKind, {}, 0, line.rest == "on"};
  *error = "player " + std::string(line.word) + " takes on or off";
  return std::nullopt;
}

// The row order is the order of the "player takes …" message and of DirectiveForms; FindRow takes
// the first row whose word matches.
constexpr SubDirective kPlayerDirectives[] = {
    {"open", "", PlayerBare<P::Open>},
    {"close", "", PlayerBare<P::Close>},
    {"add", "TITLE SECONDS", ParsePlayerAdd},
    {"caption", "TEXT", ParsePlayerCaption},
    {"version", "N", ParsePlayerAnswer<P::Version>},
    {"position", "MS", ParsePlayerAnswer<P::Position>},
    {"length", "S", ParsePlayerAnswer<P::Length>},
    {"play", "", PlayerBare<P::Play>},
    {"pause", "", PlayerBare<P::Pause>},
    {"stop", "", PlayerBare<P::Stop>},
    {"refuse", "on|off", ParsePlayerSwitch<P::Refuse>},
    {"hang", "on|off", ParsePlayerSwitch<P::Hang>},
};

// session: a sub-directive each.
using S = SessionAction;

template <S::Kind kKind>
std::optional<Action> SessionBare(const FirstWord& line, std::string*) {
  if (!line.bare) return std::nullopt;
  // Value-initialised, so every field but `kind` keeps its zero or empty default.
  S a{};
  a.kind = kKind;
  return a;
}

std::optional<Action> ParseSessionOpen(const FirstWord& line, std::string* error) {
  S a{};
  a.kind = S::Open;
  // The id is trimmed, so "session open" followed only by blanks is rejected as empty.
  a.text = std::string(TrimBlanks(line.rest));
  if (!a.text.empty()) return a;
  *error = "session open needs the app's id";
  return std::nullopt;
}

std::optional<Action> ParseSessionSong(const FirstWord& line, std::string* error) {
  // Splits at every '|' and trims each part: "A | B | 200 | 3" gives four parts. Text with no '|'
  // gives one part and fails the count check below.
  std::vector<std::string_view> parts;
  for (std::string_view r = line.rest;;) {
    const std::size_t bar = r.find('|');
    parts.push_back(TrimBlanks(r.substr(0, bar)));
    if (bar == std::string_view::npos) break;
    r.remove_prefix(bar + 1);
  }
  S a{};
  a.kind = S::Song;
  // Artist and title may be empty; only the seconds, and the track when a fourth part is given,
  // are checked. The strings are stored only after every check passes.
  if ((parts.size() == 3 || parts.size() == 4) &&
      ParseIntIn<std::int64_t>(parts[2], kMinSessionSongSeconds, kMaxSongSeconds, &a.number) &&
      (parts.size() == 3 || ParseIntIn<std::int32_t>(parts[3], 0, 2147483647, &a.track))) {
    a.artist = std::string(parts[0]);
    a.text = std::string(parts[1]);
    return a;
  }
  *error = "session song needs ARTIST | TITLE | SECONDS (" + std::to_string(kMinSessionSongSeconds) + " to " +
           std::to_string(kMaxSongSeconds) + ", 0 for no length) and may add | TRACK";
  return std::nullopt;
}

std::optional<Action> ParseSessionPosition(const FirstWord& line, std::string* error) {
  S a{};
  a.kind = S::Position;
  // The position and the start below take the same range, 0 to kMaxPlayerAnswer ms.
  if (ParseIntIn<std::int64_t>(line.rest, 0, kMaxPlayerAnswer, &a.number)) return a;
  *error = "session position needs a whole number of ms from 0 to " + std::to_string(kMaxPlayerAnswer);
  return std::nullopt;
}

// The app's timeline starts here, on its own clock.
std::optional<Action> ParseSessionStart(const FirstWord& line, std::string* error) {
  S a{};
  a.kind = S::Start;
  if (ParseIntIn<std::int64_t>(line.rest, 0, kMaxPlayerAnswer, &a.number)) return a;
  *error = "session start needs a whole number of ms from 0 to " + std::to_string(kMaxPlayerAnswer);
  return std::nullopt;
}

std::optional<Action> ParseSessionTimeline(const FirstWord& line, std::string* error) {
  S a{};
  a.kind = S::Timeline;
  // `on` is set before the check, but the action is returned only for "none" or "back"; "back"
  // sets it.
  a.on = line.rest == "back";
  if (line.rest == "none" || line.rest == "back") return a;
  *error = "session timeline takes none or back";
  return std::nullopt;
}

std::optional<Action> ParseSessionActivation(const FirstWord& line, std::string* error) {
  S a{};
  a.kind = S::Activation;
  // The seconds go into `seconds`, not `number`, as for updates below.
  if (ParseSeconds(line.rest, kMaxWaitSeconds, &a.seconds)) return a;
  *error = "session activation needs a number of seconds from 0 to " +
           std::to_string(static_cast<int>(kMaxWaitSeconds));
  return std::nullopt;
}

std::optional<Action> ParseSessionUpdates(const FirstWord& line, std::string* error) {
  S a{};
  a.kind = S::Updates;
  if (ParseSeconds(line.rest, kMaxWaitSeconds, &a.seconds)) return a;
  *error = "session updates needs a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds));
  return std::nullopt;
}

// The names of standins::MediaSession's control bits, lowest first.
constexpr std::string_view kControlNames[] = {"play", "pause", "stop", "next", "prev", "seek", "shuffle", "toggle"};

std::optional<Action> ParseSessionControls(const FirstWord& line, std::string* error) {
  S a{};
  a.kind = S::Controls;
  // Reads word after word; an empty word, as from two blanks in a row, is skipped. The loop ends
  // at the word that has nothing after it.
  for (FirstWord name = SplitFirstWord(line.rest);; name = SplitFirstWord(name.rest)) {
    if (!name.word.empty()) {
      const auto* found = std::find(std::begin(kControlNames), std::end(kControlNames), name.word);
      if (found == std::end(kControlNames)) {
        *error = "session controls takes " + Listed(kControlNames, [](std::string_view known) { return known; });
        return std::nullopt;
      }
      // The bit is the name's index in kControlNames, so "play seek" gives 1 | 32 = 0x21.
      // Repeating a name sets the same bit again.
      a.controls |= 1u << (found - std::begin(kControlNames));
    }
    if (name.bare) return a;
  }
}

// on|off, then the app's id (none: the current session).
std::optional<Action> ParseSessionHang(const FirstWord& line, std::string* error) {
  const FirstWord arg = SplitFirstWord(line.rest);
  S a{};
  a.kind = S::Hang;
  // `on` and the trimmed id are filled before "on" or "off" is checked. An empty id is kept as
  // empty text.
  a.on = arg.word == "on";
  a.text = std::string(TrimBlanks(arg.rest));
  if (arg.word == "on" || arg.word == "off") return a;
  *error = "session hang takes on or off, and may add the app's id";
  return std::nullopt;
}

constexpr SubDirective kSessionDirectives[] = {
    {"open", "APPID", ParseSessionOpen},
    {"close", "", SessionBare<S::Close>},
    {"song", "ARTIST | TITLE | SECONDS [| TRACK]", ParseSessionSong},
    {"play", "", SessionBare<S::Play>},
    {"pause", "", SessionBare<S::Pause>},
    {"stop", "", SessionBare<S::Stop>},
    {"position", "MS", ParseSessionPosition},
    {"updates", "SECONDS", ParseSessionUpdates},
    {"start", "MS", ParseSessionStart},
    {"timeline", "none|back", ParseSessionTimeline},
    {"controls", "[play pause stop next prev seek shuffle toggle]", ParseSessionControls},
    {"hang", "on|off [APPID]", ParseSessionHang},
    {"activation", "SECONDS", ParseSessionActivation},
};

// mirc: a sub-directive each.
using M = MircAction;

template <M::Kind kKind>
std::optional<Action> MircBare(const FirstWord& line, std::string*) {
  // As PlayerBare: an argument gives nullopt with no message, so ReadDirective lists the mirc
  // sub-directives.
  if (line.bare) return M{kKind, {}, false};
  return std::nullopt;
}

template <M::Kind kKind>
std::optional<Action> ParseMircSwitch(const FirstWord& line, std::string* error) {
  // Exact "on" or "off"; the message names the sub-directive through `line.word`.
  if (line.rest == "on" || line.rest == "off") return M{kKind, {}, line.rest == "on"};
  *error = "mirc " + std::string(line.word) + " takes on or off";
  return std::nullopt;
}

// A channel's name: "#" and at least one more character, no blank.
bool IsChannelName(std::string_view name) {
  // "#a" passes; "#" alone and "#a b" fail.
  return name.size() >= 2 && name[0] == '#' && name.find(' ') == std::string_view::npos;
}

std::optional<Action> ParseMircJoin(const FirstWord& line, std::string* error) {
  if (IsChannelName(line.rest)) return M{M::Join, std::string(line.rest), false};
  *error = "mirc join needs a channel's name: # and at least one more character, no blank";
  return std::nullopt;
}

std::optional<Action> ParseMircActive(const FirstWord& line, std::string* error) {
  // The literal "status" or a channel name; any other word is rejected.
  if (line.rest == "status" || IsChannelName(line.rest)) return M{M::Active, std::string(line.rest), false};
  *error = "mirc active takes status or a channel's name (#NAME)";
  return std::nullopt;
}

template <M::Kind kKind>
std::optional<Action> ParseMircText(const FirstWord& line, std::string*) {
  // Any text, empty included, for both type and version.
  return M{kKind, std::string(line.rest), false};
}

constexpr SubDirective kMircDirectives[] = {
    {"open", "", MircBare<M::Open>},
    {"close", "", MircBare<M::Close>},
    {"join", "#NAME", ParseMircJoin},
    {"active", "status|#NAME", ParseMircActive},
    {"type", "TEXT", ParseMircText<M::Type>},
    {"hang", "on|off", ParseMircSwitch<M::Hang>},
    {"lock", "on|off", ParseMircSwitch<M::Lock>},
    {"version", "TEXT", ParseMircText<M::Version>},
};

std::optional<Action> ParseVox(const FirstWord& line, std::string* error) {
  const std::string_view arg = line.rest;
  int n = 0;
  // Only "close" is exact. "open" takes 0 to 64 children and "disable" 1 to 64, each after exactly
  // one blank.
  if (arg == "close") return VoxAction{VoxAction::Close, 0};
  if (arg.starts_with("open ") && ParseIntIn(arg.substr(5), 0, 64, &n)) return VoxAction{VoxAction::Open, n};
  if (arg.starts_with("disable ") && ParseIntIn(arg.substr(8), 1, 64, &n)) return VoxAction{VoxAction::Disable, n};
  *error = "vox takes open N (0 to 64 static children), close or disable K (1 to 64)";
  return std::nullopt;
}

std::optional<Action> ParseDecoy(const FirstWord& line, std::string* error) {
  const std::string_view arg = line.rest;
  // Exact words only; `hold` carries true for "hold on".
  if (arg == "open") return DecoyAction{DecoyAction::Open};
  if (arg == "close") return DecoyAction{DecoyAction::Close};
  if (arg == "grab") return DecoyAction{DecoyAction::Grab};
  if (arg == "hold on" || arg == "hold off") return DecoyAction{DecoyAction::Hold, arg == "hold on"};
  *error = "decoy takes open, close, grab, hold on or hold off";
  return std::nullopt;
}

// The program's own windows.
std::optional<Action> ParseClick(const FirstWord& line, std::string* error) {
  // Exact, case-sensitive button names, with no further argument.
  if (OneOf(line.rest, {"Auto", "Copy", "Edit", "Help", "SetPost", "Cancel", "Title"}))
    return WindowAction{WindowAction::Click, std::string(line.rest), {}};
  *error = "click takes Auto, Copy, Edit, Help, SetPost, Cancel or Title";
  return std::nullopt;
}

std::optional<Action> ParseClose(const FirstWord& line, std::string* error) {
  if (OneOf(line.rest, {"Form1", "Form2"})) return WindowAction{WindowAction::Close, std::string(line.rest), {}};
  *error = "close takes Form1 or Form2";
  return std::nullopt;
}

std::optional<Action> ParseSettings(const FirstWord& line, std::string* error) {
  // The first word picks the field and the rest, which may be empty or hold blanks, is its text:
  // "Song a b" gives Song and "a b".
  const FirstWord field = SplitFirstWord(line.rest);
  if (OneOf(field.word, {"Stat", "Initial", "Song"}))
    return WindowAction{WindowAction::Settings, std::string(field.word), std::string(field.rest)};
  *error = "settings takes Stat, Initial or Song, then the text";
  return std::nullopt;
}

// FILE [Form1|Form2]: the file name may hold blanks.
std::optional<Action> ParseScreenshot(const FirstWord& line, std::string* error) {
  std::string_view file = line.rest, window = "Form1";
  // The window is read only when a blank comes before it. "shot.png Form2" gives the last five
  // characters as the window and drops six, blank included, from the file. A lone "Form2" stays
  // the file name.
  if (file.ends_with(" Form1") || file.ends_with(" Form2")) {
    window = file.substr(file.size() - 5);
    file.remove_suffix(6);
  }
  if (!file.empty()) return WindowAction{WindowAction::Screenshot, std::string(window), std::string(file)};
  *error = "screenshot takes FILE [Form1|Form2]";
  return std::nullopt;
}

// keys WINDOW SPEC: SPEC is [shift+][ctrl+][alt+]KEY, KEY a named key, a
// letter or digit (a key of its own), or any other single character (typed
// as its character alone).
std::optional<Action> ParseKeys(const FirstWord& line, std::string* error) {
  static constexpr std::string_view kUsage =
      "keys takes Form1, Form2 or button, then [shift+][ctrl+][alt+]KEY: tab, space, enter, esc, left, right, up, "
      "down, a letter a to z, a digit, or one other character";
  const FirstWord words = SplitFirstWord(line.rest);
  KeysAction k;
  // The window and the whole spec, modifiers included, are recorded before anything is checked.
  k.window = std::string(words.word);
  k.spec = std::string(words.rest);
  if (!OneOf(words.word, {"Form1", "Form2", "button"}) || words.rest.empty()) {
    *error = std::string(kUsage);
    return std::nullopt;
  }
  std::string_view key = words.rest;
  for (;;) {
    // A modifier needs something after it, so "ctrl++" is ctrl with key "+". A lone "shift+" stays
    // the key and then fails. Modifiers may come in any order and may repeat.
    if (key.starts_with("shift+") && key.size() > 6) {
      k.shift = true;
      key.remove_prefix(6);
    } else if (key.starts_with("ctrl+") && key.size() > 5) {
      k.control = true;
      key.remove_prefix(5);
    } else if (key.starts_with("alt+") && key.size() > 4) {
      k.alt = true;
      key.remove_prefix(4);
    } else {
      break;
    }
  }
  struct Named {
    std::string_view name;
    std::uint32_t key;
    char32_t character;
  };
  // The arrows carry no character (0); the other named keys carry one as well as a key code.
  static constexpr Named kNamed[] = {
      {"tab", 0x09, U'\t'},  {"space", 0x20, U' '}, {"enter", 0x0D, U'\r'}, {"esc", 0x1B, 0x1B},
      {"left", 0x25, 0},     {"up", 0x26, 0},       {"right", 0x27, 0},     {"down", 0x28, 0},
  };
  for (const Named& n : kNamed) {
    if (key != n.name) continue;
    k.key = n.key;
    k.character = n.character;
    return k;
  }
  std::size_t at = 0;
  // NextCodePoint reads one code point and moves `at`. `at` must then reach the end, so the key is
  // exactly one character. Capitals are refused, so shift+ must be used instead.
  const char32_t c = platform::text::NextCodePoint(key, at);
  if (at != key.size() || c == platform::text::kReplacement || c < 0x20 || c == 0x7F ||
      (c >= U'A' && c <= U'Z')) {
    *error = std::string(kUsage);
    return std::nullopt;
  }
  if (c >= U'a' && c <= U'z') {
    // The key code is the capital letter. Ctrl gives the control character c - 'a' + 1, so ctrl+c
    // types 3, and ctrl wins over shift. Shift gives the capital; otherwise the letter itself.
    k.key = static_cast<std::uint32_t>(c - U'a' + U'A');
    k.character = k.control ? c - U'a' + 1 : k.shift ? c - U'a' + U'A' : c;
  } else if (c >= U'0' && c <= U'9') {
    // A digit's key code is its own character, and shift does not change what is typed.
    k.key = static_cast<std::uint32_t>(c);
    k.character = c;
  } else {
    // Any other character sets only `character`; `key` keeps KeysAction's default. "+" and "é" are
    // examples.
    k.character = c;
  }
  return k;
}

// pointer Form1|Form2 CONTROL|away, pointer down|up: CONTROL one of that
// window's controls, as state Form1 and state Form2 name them.
std::optional<Action> ParsePointer(const FirstWord& line, std::string* error) {
  // Bare "down" and "up" are tested before the line is split into a window and a control.
  if (line.rest == "down") return PointerAction{PointerAction::Down, {}, {}};
  if (line.rest == "up") return PointerAction{PointerAction::Up, {}, {}};
  const FirstWord words = SplitFirstWord(line.rest);
  if (OneOf(words.word, {"Form1", "Form2"})) {
    // Form2's controls are those of the Settings form; Form1's are those of the Main form.
    const FormKind form = words.word == "Form2" ? FormKind::Settings : FormKind::Main;
    if (words.rest == "away") return PointerAction{PointerAction::Move, std::string(words.word), {}};
    // The control must match one of that form's ControlsOf names exactly; a Form1 name given for
    // Form2 fails.
    for (const ControlPlace& c : ControlsOf(form))
      if (words.rest == c.name) return PointerAction{PointerAction::Move, std::string(words.word), std::string(c.name)};
  }
  // Builds the usage message's lists from the same ControlsOf tables the match uses.
  auto names = [](FormKind form) {
    return Listed(ControlsOf(form), [](const ControlPlace& c) { return std::string(c.name); });
  };
  *error = "pointer takes down, up, or Form1 or Form2 and then away or one of that window's controls (Form1: " +
           names(FormKind::Main) + "; Form2: " + names(FormKind::Settings) + ")";
  return std::nullopt;
}

std::optional<Action> ParseFocused(const FirstWord& line, std::string*) {
  // Same rule as Bare: an argument gives nullopt with an empty error.
  if (line.bare) return Focused{};
  return std::nullopt;
}

std::optional<Action> ParseAccessible(const FirstWord& line, std::string* error) {
  // Unlike click, this also takes the settings fields Stat, Song and Initial, and "button".
  if (OneOf(line.rest, {"Auto", "Copy", "Edit", "Help", "SetPost", "Cancel", "Stat", "Song", "Initial", "button"}))
    return AccessibleQuery{std::string(line.rest)};
  *error = "accessible takes Auto, Copy, Edit, Help, SetPost, Cancel, Stat, Song, Initial or button";
  return std::nullopt;
}

std::optional<Action> ParseDpi(const FirstWord& line, std::string* error) {
  const FirstWord words = SplitFirstWord(line.rest);
  DpiChange d;
  d.window = std::string(words.word);
  // The window name is stored before the check. The dpi must lie in kMinDpi to kMaxDpi.
  if (OneOf(words.word, {"Form1", "Form2"}) && ParseIntIn(words.rest, kMinDpi, kMaxDpi, &d.dpi)) return d;
  *error = "dpi takes Form1 or Form2, then the dots per inch from " + std::to_string(kMinDpi) + " to " +
           std::to_string(kMaxDpi);
  return std::nullopt;
}

std::optional<Action> ParseSysColors(const FirstWord& line, std::string* error) {
  // Exact words, so "Contrast" is rejected.
  if (line.rest == "contrast") return SysColors{SysColors::Contrast};
  if (line.rest == "contrast-white") return SysColors{SysColors::ContrastWhite};
  if (line.rest == "classic") return SysColors{SysColors::Classic};
  if (line.rest == "normal") return SysColors{SysColors::Normal};
  *error = "syscolors takes contrast, contrast-white, classic or normal";
  return std::nullopt;
}

std::optional<Action> ParseTray(const FirstWord& line, std::string* error) {
  // Exact words, with "hang" followed by exactly "on" or "off".
  if (line.rest == "restart") return TrayRestart{};
  if (line.rest == "rescale") return TrayRescale{};
  if (line.rest == "hang on" || line.rest == "hang off") return TrayHang{line.rest == "hang on"};
  *error = "tray takes restart, rescale, or hang on or off";
  return std::nullopt;
}

std::optional<Action> ParseClipboard(const FirstWord& line, std::string* error) {
  const FirstWord words = SplitFirstWord(line.rest);
  ClipboardHold hold;
  // Only "hold" followed by seconds within kMaxClipboardHoldSeconds.
  if (words.word == "hold" && ParseSeconds(words.rest, kMaxClipboardHoldSeconds, &hold.seconds)) return hold;
  *error = "clipboard takes hold and a number of seconds from 0 to " +
           std::to_string(static_cast<int>(kMaxClipboardHoldSeconds));
  return std::nullopt;
}

std::optional<Action> ParseDoubleClick(const FirstWord& line, std::string* error) {
  DoubleClickTime d;
  // A whole number of ms within kMinDoubleClickMs to kMaxDoubleClickMs.
  if (ParseIntIn(line.rest, kMinDoubleClickMs, kMaxDoubleClickMs, &d.ms)) return d;
  *error = "doubleclick needs the double-click time, a whole number of ms from " + std::to_string(kMinDoubleClickMs) +
           " to " + std::to_string(kMaxDoubleClickMs);
  return std::nullopt;
}

std::optional<Action> ParseFlood(const FirstWord& line, std::string* error) {
  const FirstWord words = SplitFirstWord(line.rest);
  constexpr std::pair<std::string_view, QueryFlood::Asker> kAskers[] = {
      {"slow", QueryFlood::Slow}, {"other", QueryFlood::Other}, {"none", QueryFlood::None}};
  QueryFlood flood;
  // The asker word and the seconds must both be valid; `asker` is stored only after both pass.
  const auto* asker = std::find_if(std::begin(kAskers), std::end(kAskers),
                                   [&](const auto& a) { return a.first == words.word; });
  if (asker != std::end(kAskers) && ParseSeconds(words.rest, kMaxFloodSeconds, &flood.seconds)) {
    flood.asker = asker->second;
    return flood;
  }
  *error = "flood takes slow, other or none, then a number of seconds from 0 to " +
           std::to_string(static_cast<int>(kMaxFloodSeconds));
  return std::nullopt;
}

// The standalone button's directives (button_action.h).
std::optional<Action> ParseButton(const FirstWord& line, std::string* error) {
  // `line.word` is passed on, so this one parser serves the button, mouse, key, focus and blur
  // rows, and tells them apart by that word. Any message ParseButtonAction writes stays in
  // `error`.
  if (auto button = ParseButtonAction(line.word, line.rest, error)) return *button;
  return std::nullopt;
}

#pragma GCC diagnostic pop

// In the order of the directive table of docs/scenarios.md (a new directive
// goes beside those of the peer or window it acts on, or else just before
// quit; the order is the doc's and the tests', not behaviour), each row as
// desks/scenario/README.md, "Adding a directive", step 2, writes it.
constexpr Directive kDirectives[] = {
    {"start", "", Bare<Start>},
    {"host", "open [TITLE], close, noinput, enters N, hang on|off, unicode", ParseHost},
    {"register", "", Bare<Register>},
    {"user", "TEXT", ParseUser},
    {"copydata", "TAG HEX", ParseCopyData},
    {"forge", "TAG HEX, host TAG HEX, dde TEXT", ParseForge},
    {"wait", "SECONDS", ParseWait},
    {"clock", "HH:MM:SS", ParseClock},
    {"state", "[FIELD]", ParseState},
    {"player", "", nullptr, kPlayerDirectives},
    {"session", "", nullptr, kSessionDirectives},
    {"mirc", "", nullptr, kMircDirectives},
    {"vox", "open N, close, disable K", ParseVox},
    {"decoy", "open, close, grab, hold on|off", ParseDecoy},
    {"resources", "", Bare<Resources>},
    {"tray", "restart, rescale, hang on|off", ParseTray},
    {"clipboard", "hold SECONDS", ParseClipboard},
    {"flood", "slow|other|none SECONDS", ParseFlood},
    {"click", "Auto|Copy|Edit|Help|SetPost|Cancel|Title", ParseClick},
    {"close", "Form1|Form2", ParseClose},
    {"settings", "Stat|Initial|Song TEXT", ParseSettings},
    {"screenshot", "FILE.png [Form1|Form2]", ParseScreenshot},
    {"keys", "Form1|Form2|button SPEC", ParseKeys},
    {"pointer", "Form1|Form2 CONTROL|away, down|up", ParsePointer},
    {"focused", "", ParseFocused},
    {"accessible", "Auto|Copy|Edit|Help|SetPost|Cancel|Stat|Song|Initial|button", ParseAccessible},
    {"doubleclick", "MS", ParseDoubleClick},
    {"dpi", "Form1|Form2 N", ParseDpi},
    {"syscolors", "contrast|contrast-white|classic|normal", ParseSysColors},
    {"button", "TYPE WxH [CAPTION], enabled on|off, visible on|off, checkbox on|off, value on|off", ParseButton},
    {"mouse", "move X Y, down|up left|right|middle, capture lost", ParseButton},
    {"key", "down|up CODE", ParseButton},
    {"focus", "", ParseButton},
    {"blur", "", ParseButton},
    {"quit", "", Bare<Quit>},
};

// A linear search returning the first row whose word matches exactly, case included, or null when
// none does.
template <typename Row>
const Row* FindRow(std::span<const Row> rows, std::string_view word) {
  for (const Row& row : rows)
    if (row.word == word) return &row;
  return nullptr;
}

// "WORD HELP" for each of the help's forms.
void AppendForms(std::string_view word, std::string_view help, std::vector<std::string>* forms) {
  // Splits only at ", ". An empty help, or an empty piece, gives the bare word, as for "focus".
  // Help "restart, rescale, hang on|off" for "tray" gives "tray restart", "tray rescale" and "tray
  // hang on|off"; '|' alternatives stay within one form.
  for (;;) {
    const std::size_t comma = help.find(", ");
    const std::string_view form = help.substr(0, comma);
    forms->push_back(form.empty() ? std::string(word) : std::string(word) + " " + std::string(form));
    if (comma == std::string_view::npos) return;
    help.remove_prefix(comma + 2);
  }
}

}  // namespace

// A view of the static table, valid for the life of the program.
std::span<const Directive> Directives() { return kDirectives; }

// A null result means no directive has that word.
const Directive* FindDirective(std::string_view word) { return FindRow(Directives(), word); }

std::vector<std::string> DirectiveForms(const Directive& directive) {
  std::vector<std::string> forms;
  // Without sub-directives, the row's own help is split into forms.
  if (directive.subs.empty()) {
    AppendForms(directive.word, directive.help, &forms);
    return forms;
  }
  // With sub-directives, the row's own help is not used. Each sub-directive's word is joined to
  // the directive's, giving e.g. "player add TITLE SECONDS".
  for (const SubDirective& sub : directive.subs)
    AppendForms(std::string(directive.word) + " " + std::string(sub.word), sub.help, &forms);
  return forms;
}

std::optional<Action> ReadDirective(const Directive& directive, const FirstWord& line, std::string* error) {
  // Without sub-directives, the row's parser gets the whole line and `error` is left to the
  // caller.
  if (directive.subs.empty()) return directive.parse(line, error);
  // The sub-directive's parser then sees its own word as `line.word`: "song A | B | 10" gives the
  // word "song" and the rest "A | B | 10".
  const FirstWord arg = SplitFirstWord(line.rest);
  const SubDirective* sub = FindRow(directive.subs, arg.word);
  // An unknown sub-directive word gets no parser call and falls to the list below.
  std::optional<Action> action = sub ? sub->parse(arg, error) : std::nullopt;
  // Writes the list only when `error` is still empty, so a parser's own message is kept. The
  // caller must therefore pass an empty string to get the list, e.g. "session takes open, close,
  // song, …".
  if (!action && error->empty())
    *error = std::string(directive.word) + " takes " +
             Listed(directive.subs, [](const SubDirective& known) { return known.word; });
  return action;
}

}  // namespace mw::scenario
