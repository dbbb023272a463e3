/*
 * Unit tests for the scenario script reader. ParseScript turns a whole stream into numbered steps,
 * and ParseLine turns one line into an Action variant or fills the error string and returns
 * nothing. Each test feeds literal text and checks which alternative comes back, using std::get or
 * holds_alternative, the fields it carries, or a fragment of the error message. Good and bad
 * inputs sit side by side, so each directive's accepted forms, range ends and refusal wording are
 * pinned down together. The error text is part of what is checked, so rewording a message in the
 * parser breaks these tests.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "desks/scenario/script.h"

namespace mw::scenario {
namespace {

TEST(Script, ReadsDirectivesWithTheirArguments) {
  std::istringstream in("# comment\n\nhost open Chat  Room\nuser  two blanks \ncopydata ext 7072\nforge 7 \n"
                        "copydata null 3\nwait 0.25\nclock 23:59:55\nstate Edit1\nhost enters 3\nstart\nquit\r\n");
  std::string error;
  auto steps = ParseScript(in, &error);
  ASSERT_TRUE(steps) << error;
  ASSERT_EQ(steps->size(), 11u);
  // Text after the directive's words is kept as written, inner double space included.
  EXPECT_EQ(std::get<HostOpen>((*steps)[0].action).title, "Chat  Room");
  EXPECT_EQ((*steps)[0].line, 3);
  // Only the one space after user is a separator; the leading and trailing blanks that follow
  // belong to the text.
  EXPECT_EQ(std::get<User>((*steps)[1].action).text, " two blanks ");
  // After ext the hex digits are read in pairs, so 7072 gives two bytes.
  EXPECT_EQ(std::get<CopyData>((*steps)[2].action).bytes, "pr");
  // forge with a tag and no data yields a CopyData marked forged, with the plain tag 7 and empty
  // bytes.
  const auto& forged = std::get<CopyData>((*steps)[3].action);
  EXPECT_TRUE(forged.forged);
  EXPECT_FALSE(forged.extTag);
  EXPECT_EQ(forged.tag, 7u);
  EXPECT_EQ(forged.bytes, "");
  EXPECT_TRUE(std::get<CopyData>((*steps)[4].action).nullData);
  EXPECT_EQ(std::get<Wait>((*steps)[5].action).seconds, 0.25);
  // 23:59:55 is 23*3600 + 59*60 + 55 = 86395 seconds since midnight.
  EXPECT_EQ(std::get<Clock>((*steps)[6].action).secondsSinceMidnight, 86395);
  EXPECT_EQ(std::get<State>((*steps)[7].action).field, "Edit1");
  EXPECT_EQ(std::get<HostEnters>((*steps)[8].action).n, 3);
}

TEST(Script, RefusesBadLinesNamingTheLine) {
  for (const char* bad : {"dance", "wait", "wait -1", "wait soon", "wait 1e999", "host", "host enters 0",
                          "host enters many", "copydata ext 7", "copydata ext zz", "copydata nope 00",
                          "copydata null", "clock 24:00:00", "clock 1:2:3", "start now", "quit later"}) {
    // Each bad directive sits on the second line, after a valid start, so the check shows the
    // error is prefixed with the number of the line at fault rather than always the first.
    std::istringstream in(std::string("start\n") + bad + "\n");
    std::string error;
    EXPECT_FALSE(ParseScript(in, &error)) << bad;
    EXPECT_TRUE(error.starts_with("2: ")) << bad << ": " << error;
  }
}

// Every number a directive takes has a range, and the error names it.
TEST(Script, NumbersOutsideTheirRangesAreRefusedWithTheRange) {
  // Overflowing text such as 1e999, a 31-digit integer, nan and inf must all be reported with the
  // range rather than as unreadable, and a fraction given to doubleclick is refused the same way.
  const struct {
    const char* line;
    const char* says;
  } cases[] = {
      {"wait 1e12", "0 to 86400"},
      {"wait 1e13", "0 to 86400"},
      {"wait 1e300", "0 to 86400"},
      {"wait 1000000000000000000000000000000", "0 to 86400"},
      {"wait nan", "0 to 86400"},
      {"wait inf", "0 to 86400"},
      {"wait 86400.5", "0 to 86400"},
      {"player add Big 9300000000000", "1 to 2147483 seconds"},
      {"player add Big 2147484", "1 to 2147483 seconds"},
      {"player add Nothing 0", "1 to 2147483 seconds"},
      {"player position -2147483649", "-2147483648 to 2147483647"},
      {"player position 2147483648", "-2147483648 to 2147483647"},
      {"player length 99999999999", "-2147483648 to 2147483647"},
      {"player version 4294967296", "-2147483648 to 2147483647"},
      {"host enters 1000000001", "1 to 1000000000"},
      {"vox disable 65", "1 to 64"},
      {"vox open 65", "0 to 64"},
      {"clock -1:00:00", "00:00:00 to 23:59:59"},
      {"clock 12:60:00", "00:00:00 to 23:59:59"},
      {"copydata 4294967296 00", "0 to 4294967295"},
      {"copydata null 4294967296", "0 to 4294967295"},
      {"button Oval 0x10", "1..1000"},
      {"key down 256", "0..255"},
      {"state NoSuchField", "Edit1"},
      {"doubleclick 99", "100 to 5000"},
      {"doubleclick 5001", "100 to 5000"},
      {"doubleclick 0.5", "100 to 5000"},
  };
  for (const auto& c : cases) {
    std::string error;
    // ParseLine adds no line-number prefix, so only the fragment is searched for.
    EXPECT_FALSE(ParseLine(c.line, &error)) << c.line;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.line << ": " << error;
  }
  // The ends of the ranges are taken.
  for (const char* good : {"wait 0", "wait 86400", "player add Long 2147483", "player position 2147483647",
                           "player length -1", "player version -2147483648", "host enters 1000000000", "clock 23:59:59", "clock 00:00:00",
                           "copydata 4294967295 00", "state", "state Visible", "state Timer5", "doubleclick 100",
                           "doubleclick 5000"}) {
    std::string error;
    EXPECT_TRUE(ParseLine(good, &error)) << good << ": " << error;
  }
}

// The notification area's restart and change of scale, another program
// holding the clipboard, the double-click time and the settings
// fields a screen reader reads: each read into its action, and each
// malformed form refused with what the directive takes.
TEST(Script, TheSystemsSettingsAndTheFieldsReadIntoTheirActions) {
  std::string error;
  // All reads share one error string, so the message streamed after a success is whatever the last
  // failed call left; checks on refusals must read it right after each call.
  auto read = [&error](const char* line) { return ParseLine(line, &error); };
  EXPECT_TRUE(std::holds_alternative<TrayRestart>(*read("tray restart"))) << error;
  EXPECT_TRUE(std::get<TrayHang>(*read("tray hang on")).on) << error;
  EXPECT_FALSE(std::get<TrayHang>(*read("tray hang off")).on) << error;
  // Seconds are compared exactly, so the parser must give the same double as the literal; 600 is
  // the top of the flood range, since 601 is refused below.
  for (const auto& [line, asker, seconds] : {std::tuple{"flood slow 20", QueryFlood::Slow, 20.0},
                                             std::tuple{"flood other 0.5", QueryFlood::Other, 0.5},
                                             std::tuple{"flood none 600", QueryFlood::None, 600.0}}) {
    const auto flood = std::get<QueryFlood>(*read(line));
    EXPECT_EQ(flood.asker, asker) << line;
    EXPECT_EQ(flood.seconds, seconds) << line;
  }
  EXPECT_TRUE(std::holds_alternative<TrayRescale>(*read("tray rescale"))) << error;
  // clipboard hold takes fractions; 60 is its upper end and 61 is refused.
  EXPECT_EQ(std::get<ClipboardHold>(*read("clipboard hold 0.05")).seconds, 0.05) << error;
  EXPECT_EQ(std::get<ClipboardHold>(*read("clipboard hold 60")).seconds, 60) << error;
  EXPECT_EQ(std::get<DoubleClickTime>(*read("doubleclick 900")).ms, 900) << error;
  // Only these three field names are accepted for accessible; others such as Title and Frame1 are
  // refused, though they are valid pointer targets.
  for (const char* field : {"Stat", "Song", "Initial"})
    EXPECT_EQ(std::get<AccessibleQuery>(*read((std::string("accessible ") + field).c_str())).target, field) << error;
  // Each directive reports one fixed message for every malformed form, whether a word is missing,
  // unknown or extra, or a number is out of range.
  const struct {
    const char* line;
    const char* says;
  } bad[] = {
      {"tray", "tray takes restart, rescale, or hang"},
      {"tray restart now", "tray takes restart, rescale, or hang"},
      {"tray start", "tray takes restart, rescale, or hang"},
      {"tray hang", "tray takes restart, rescale, or hang"},
      {"tray hang maybe", "tray takes restart, rescale, or hang"},
      {"flood", "flood takes slow, other or none"},
      {"flood slow", "flood takes slow, other or none"},
      {"flood fast 20", "flood takes slow, other or none"},
      {"flood slow 601", "flood takes slow, other or none"},
      {"flood none -1", "flood takes slow, other or none"},
      {"clipboard", "clipboard takes hold and a number of seconds from 0 to 60"},
      {"clipboard hold", "clipboard takes hold and a number of seconds from 0 to 60"},
      {"clipboard hold 61", "clipboard takes hold and a number of seconds from 0 to 60"},
      {"clipboard hold -1", "clipboard takes hold and a number of seconds from 0 to 60"},
      {"clipboard keep 1", "clipboard takes hold and a number of seconds from 0 to 60"},
      {"doubleclick", "doubleclick needs"},
      {"doubleclick slow", "doubleclick needs"},
      {"accessible Title", "Stat, Song, Initial"},
      {"accessible Frame1", "Stat, Song, Initial"},
  };
  for (const auto& c : bad) {
    EXPECT_FALSE(read(c.line)) << c.line;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.line << ": " << error;
  }
}

// The user's pointer: over a control of the window named, by the name state
// gives it there, or away; the left button down or up.
TEST(Script, ThePointerReadsIntoItsAction) {
  // Control names are checked against the window given: Copy and Title belong to Form1, Frame3 to
  // Form2, and away, in lower case only, leaves the control empty.
  const struct {
    const char* line;
    PointerAction::Kind kind;
    const char* window;
    const char* control;
  } good[] = {
      {"pointer Form1 Copy", PointerAction::Move, "Form1", "Copy"},
      {"pointer Form1 Title", PointerAction::Move, "Form1", "Title"},
      {"pointer Form2 Frame3", PointerAction::Move, "Form2", "Frame3"},
      {"pointer Form2 away", PointerAction::Move, "Form2", ""},
      {"pointer down", PointerAction::Down, "", ""},
      {"pointer up", PointerAction::Up, "", ""},
  };
  for (const auto& c : good) {
    std::string error;
    const std::optional<Action> action = ParseLine(c.line, &error);
    ASSERT_TRUE(action) << c.line << ": " << error;
    const auto& pointer = std::get<PointerAction>(*action);
    EXPECT_EQ(pointer.kind, c.kind) << c.line;
    EXPECT_EQ(pointer.window, c.window) << c.line;
    EXPECT_EQ(pointer.control, c.control) << c.line;
  }
  // Every wrong form, including a control from the other window, an unknown window or an extra
  // word, gets the same message listing what pointer takes.
  for (const char* bad : {"pointer", "pointer Form1", "pointer Form1 Cancel", "pointer Form2 Copy",
                          "pointer Form3 Copy", "pointer copy", "pointer down left", "pointer Form1 Copy Edit",
                          "pointer Form1 AWAY"}) {
    std::string error;
    EXPECT_FALSE(ParseLine(bad, &error)) << bad;
    EXPECT_NE(error.find("pointer takes down, up, or Form1 or Form2"), std::string::npos) << bad << ": " << error;
  }
}

// The stand-in mIRC's directives, and a poke forged by another program.
TEST(Script, ReadsTheMircDirectivesAndTheForgedPoke) {
  using M = MircAction;
  // mirc type keeps its text verbatim after one separator, spaces included, and may be empty; hang
  // and lock set on, and the other kinds leave it false.
  const struct {
    const char* line;
    M::Kind kind;
    const char* text;
    bool on;
  } good[] = {
      {"mirc open", M::Open, "", false},
      {"mirc close", M::Close, "", false},
      {"mirc join #melowisp", M::Join, "#melowisp", false},
      {"mirc active status", M::Active, "status", false},
      {"mirc active #a", M::Active, "#a", false},
      {"mirc type /ex  play ", M::Type, "/ex  play ", false},
      {"mirc type", M::Type, "", false},
      {"mirc hang on", M::Hang, "", true},
      {"mirc lock off", M::Lock, "", false},
      {"mirc version 7.81", M::Version, "7.81", false},
  };
  for (const auto& c : good) {
    std::string error;
    const std::optional<Action> action = ParseLine(c.line, &error);
    ASSERT_TRUE(action) << c.line << ": " << error;
    const M& m = std::get<M>(*action);
    EXPECT_EQ(m.kind, c.kind) << c.line;
    EXPECT_EQ(m.text, c.text) << c.line;
    EXPECT_EQ(m.on, c.on) << c.line;
  }
  const struct {
    const char* line;
    const char* says;
  } bad[] = {
      {"mirc", "mirc takes open"},
      {"mirc quit", "mirc takes open"},
      {"mirc open now", "mirc takes open"},
      {"mirc join melowisp", "mirc join needs"},
      {"mirc join #", "mirc join needs"},
      {"mirc join #a b", "mirc join needs"},
      {"mirc active Status", "status or a channel"},
      {"mirc hang", "on or off"},
      {"mirc lock yes", "on or off"},
  };
  for (const auto& c : bad) {
    std::string error;
    EXPECT_FALSE(ParseLine(c.line, &error)) << c.line;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.line << ": " << error;
  }
  // The text after forge dde is kept as written, so an extra space survives as a leading blank,
  // and no text gives an empty string.
  for (const auto& [line, text] : {std::pair{"forge dde 123 play", "123 play"}, std::pair{"forge dde", ""},
                                   std::pair{"forge dde  x", " x"}}) {
    std::string error;
    const std::optional<Action> action = ParseLine(line, &error);
    ASSERT_TRUE(action) << line << ": " << error;
    EXPECT_EQ(std::get<ForgeDde>(*action).text, text) << line;
    // CannotAct reports true for these forged dde actions when its second argument is false.
    EXPECT_TRUE(CannotAct(*action, false)) << line;
  }
}

// The system colours' four schemes, and nothing else, each word exactly.
TEST(Script, ReadsTheSystemColoursSchemes) {
  const struct {
    const char* line;
    SysColors::Scheme scheme;
  } good[] = {{"syscolors contrast", SysColors::Contrast},
              {"syscolors contrast-white", SysColors::ContrastWhite},
              {"syscolors classic", SysColors::Classic},
              {"syscolors normal", SysColors::Normal}};
  for (const auto& c : good) {
    std::string error;
    const std::optional<Action> action = ParseLine(c.line, &error);
    ASSERT_TRUE(action) << c.line << ": " << error;
    EXPECT_EQ(std::get<SysColors>(*action).scheme, c.scheme) << c.line;
  }
  // Scheme words match exactly: case is not folded, a trailing space is not trimmed, and a space
  // cannot stand in for the hyphen.
  for (const char* bad : {"syscolors", "syscolors white", "syscolors Contrast", "syscolors contrast white",
                          "syscolors contrast-black", "syscolors normal "}) {
    std::string error;
    EXPECT_FALSE(ParseLine(bad, &error)) << bad;
    EXPECT_NE(error.find("contrast, contrast-white, classic or normal"), std::string::npos) << bad << ": " << error;
  }
}

// A bad line is echoed cut to a readable length, its control characters and
// bytes that are not UTF-8 escaped; other characters shown as they are.
TEST(Script, TheEchoOfABadLineIsShortAndPrintable) {
  std::string error;
  // One x plus 2^20 y's is 1048577 characters; the echo must stay under 200 bytes yet report that
  // full length.
  const std::string huge = "x" + std::string(1 << 20, 'y');
  EXPECT_FALSE(ParseLine(huge, &error));
  EXPECT_LT(error.size(), 200u);
  EXPECT_NE(error.find("(1048577 characters)"), std::string::npos) << error;
  // The explicit length 10 keeps the embedded NUL and the byte after it in the string; tab and NUL
  // come out as lower-case \x escapes, while the ASCII ! passes through.
  EXPECT_FALSE(ParseLine(std::string("dance\x01\xff\t\0!", 10), &error));
  EXPECT_EQ(error, "unknown directive: dance\\x01\\xff\\x09\\x00!");
  // Complete multibyte sequences pass through, a lead byte followed by a space is escaped on its
  // own, and the closing two-byte sequence is escaped byte by byte, as the expected text shows.
  EXPECT_FALSE(ParseLine("tanze \xC3\xBC\xC3 \xE6\x9D\x8E\xC2\x85", &error));
  EXPECT_EQ(error, "unknown directive: tanze \xC3\xBC\\xc3 \xE6\x9D\x8E\\xc2\\x85");
  const std::string wide = "\xE6\x9D\x8E";
  std::string many;
  // A hundred three-byte sequences make 300 bytes, which the length in the message must count as
  // 100.
  for (int k = 0; k < 100; ++k) many += wide;
  EXPECT_FALSE(ParseLine(many, &error));
  EXPECT_NE(error.find("(100 characters)"), std::string::npos) << "counted in characters, not bytes";
}

}  // namespace
}  // namespace mw::scenario
