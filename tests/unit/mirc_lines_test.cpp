#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/dde_words.h"
#include "host/mirc_lines.h"
#include "host/yhlt.h"

namespace mw {
namespace {

constexpr unsigned kEcho = kMircTyped | kMircUnicode;                     // 9: a command for mIRC alone
constexpr unsigned kServer = kMircTyped | kMircFloodCheck | kMircUnicode;  // 13: a command that reaches the server
constexpr unsigned kText = kMircPlainText | kMircFloodCheck | kMircUnicode;  // 14: chat, as plain text

std::string Shown(const std::vector<MircLine>& lines) {
  std::string out;
  for (const MircLine& line : lines) out += "[" + line.text + "|" + std::to_string(line.method) + "]";
  return out;
}

TEST(TranslateForMirc, EachLineFormAsMircTakesIt) {
  struct Case {
    const char* line;
    std::vector<MircLine> lines;
  } cases[] = {
      // "/emit": each piece an echo; empty ones at the ends dropped, a run
      // between two lines one blank line (Ctrl+O alone).
      {"/emit <n><n>** Winamp Playing **<n><n>", {{"/!echo -a ** Winamp Playing **", kEcho}}},
      {"/emit <n><n> ** Winamp Stopped **<n><n>", {{"/!echo -a  ** Winamp Stopped **", kEcho}}},
      {"/emit <n><n>A<n><n>B<n>C<n>",
       {{"/!echo -a A", kEcho}, {"/!echo -a \x0F", kEcho}, {"/!echo -a B", kEcho}, {"/!echo -a C", kEcho}}},
      {"/emit A<n><n><n>B", {{"/!echo -a A", kEcho}, {"/!echo -a \x0F", kEcho}, {"/!echo -a B", kEcho}}},
      {"/emit A<n>   <n>B", {{"/!echo -a A", kEcho}, {"/!echo -a \x0F", kEcho}, {"/!echo -a B", kEcho}}},
      {"/emit <n>  <n><font face=x></font>", {}},
      {"/emit", {}},
      // A number at the start of an echo would be read as its colour.
      {"/emit 4 Non Blondes", {{"/!echo -a \x0F" "4 Non Blondes", kEcho}}},
      // An action, the away status, the marquee.
      {": ** Currently using **", {{"/!me  ** Currently using **", kServer}}},
      {":", {}},
      {"/away Artist - Song", {{"/!away Artist - Song", kServer}}},
      {"/away ", {{"/!away", kServer}}},
      {"/away", {{"/!away", kServer}}},
      {"/msay Current Winamp Song : Artist - Song", {{"/!echo -a ** mIRC has no marquee **", kEcho}}},
      // Anything else is chat, as plain text.
      {"~~> \\:D/ Jamming to Artist - Song", {{"~~> \\:D/ Jamming to Artist - Song", kText}}},
      {"Get Melowisp at https://melowisp.example.org/ :)", {{"Get Melowisp at https://melowisp.example.org/ :)", kText}}},
      {"   ", {}},
      // A word of YahELite's that is no line form of its own is chat too.
      {"/emitter x", {{"/!say /emitter x", kServer}}},
  };
  for (const Case& c : cases) {
    const MircLines out = TranslateForMirc(c.line, "7.78");
    EXPECT_FALSE(out.registration) << c.line;
    EXPECT_EQ(Shown(out.lines), Shown(c.lines)) << c.line;
  }
}

TEST(TranslateForMirc, TheRegistrationLineIsTheRegistration) {
  for (const char* line : {"/extend MelowispForm1 Melowisp", "/extend"}) {
    const MircLines out = TranslateForMirc(line, "7.78");
    EXPECT_TRUE(out.registration) << line;
    EXPECT_TRUE(out.lines.empty()) << line;
  }
  EXPECT_FALSE(TranslateForMirc("/extendx", "").registration);
}

TEST(TranslateForMirc, VersionIsMircsAndYahELitesNameBecomesMircs) {
  struct Case {
    const char* line;
    const char* version;
    std::vector<MircLine> lines;
  } cases[] = {
      {"/emit <n><n>** Melowisp Version 1.0.1.0 By Tavrin on YahELite %VER% **<n><n>", "7.78",
       {{"/!echo -a ** Melowisp Version 1.0.1.0 By Tavrin on mIRC 7.78 **", kEcho}}},
      {" Melowisp YahELite test complete on YahELite %VER% - Winamp Build 5.9", "7.81",
       {{" Melowisp YahELite test complete on mIRC 7.81 - Winamp Build 5.9", kText}}},
      {"%VER% and YahELite %VER%", "7.78", {{"7.78 and mIRC 7.78", kText}}},
      // Not known (mIRC did not answer): mIRC's name alone.
      {"on YahELite %VER% now", "", {{"on mIRC now", kText}}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(NeedsMircVersion(c.line));
    EXPECT_EQ(Shown(TranslateForMirc(c.line, c.version).lines), Shown(c.lines)) << c.line;
  }
  EXPECT_FALSE(NeedsMircVersion("/emit <n>** Winamp Playing **<n>"));
}

// Whatever a title holds, nothing of it runs: commands go with one slash
// (nothing evaluated) and "!", chat as plain text, a line break is a blank,
// and no line starts with "//".
TEST(TranslateForMirc, TitlesNeverRun) {
  struct Case {
    const char* line;
    std::vector<MircLine> lines;
  } cases[] = {
      {"/away $me | /quit", {{"/!away $me | /quit", kServer}}},
      {":~~> //echo $me", {{"/!me ~~> //echo $me", kServer}}},
      {"/emit //quit %x | $chr(47)", {{"/!echo -a //quit %x | $chr(47)", kEcho}}},
      {"//quit", {{"/!say //quit", kServer}}},
      {"<font>/quit", {{"/!say /quit", kServer}}},
      {"/away x\r/quit\ny", {{"/!away x /quit y", kServer}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(TranslateForMirc(c.line, "").lines), Shown(c.lines)) << c.line;
  const std::string withNul("~~> a\0/quit", 11);
  EXPECT_EQ(Shown(TranslateForMirc(withNul, "").lines), Shown({{"~~> a /quit", kText}}));
}

TEST(MircMarkup, TagsBecomeControlCharacters) {
  struct Case {
    const char* text;
    const char* mirc;
  } cases[] = {
      {"<b>bold</b> <i>it</i> <u>under</u>", "\x02" "bold\x02 \x1Dit\x1D \x1Funder\x1F"},
      {"<font face=\"Arial\">x</font>y<font>z", "xyz"},
      {"<x> <fade> <fade #zz0000>a <fonts> <B>", "<x> <fade> <fade #zz0000>a <fonts> <B>"},
      {"a</fade>b", "ab"},
      {"<n>", "<n>"},
      {"1 < 2 > 0 <", "1 < 2 > 0 <"},
  };
  for (const Case& c : cases) EXPECT_EQ(MircMarkup(c.text), c.mirc) << c.text;
}

// Character i of n at i/(n-1) along the colours, the straight mix of the
// two either side, as the nearest of mIRC's 16 colours (the lower number on
// a tie); a colour code opens the fade and comes again where the colour
// changes.
TEST(MircMarkup, AFadeIsAGradientOfMircsColours) {
  struct Case {
    const char* text;
    const char* mirc;
  } cases[] = {
      {"<fade #ff0000>abc", "\x03" "04abc"},
      {"<fade #ff0000,#0000ff>ab", "\x03" "04a\x03" "12b"},
      {"<fade #ff0000,#0000ff>a", "\x03" "04a"},
      // A blank is a character of it. Half way from red to blue is nearest
      // purple (6).
      {"<fade #ff0000,#0000ff>a b", "\x03" "04a\x03" "06 \x03" "12b"},
      // Half way from black to grey lies as near navy (2) and grey (14) as
      // black (1): black.
      {"<fade #000000,#7f7f7f>abc", "\x03" "01ab\x03" "14c"},
      // Markup inside it is no character of it.
      {"<fade #ff0000, #0000ff><b>a</b>b", "\x02\x03" "04a\x02\x03" "12b"},
      // It ends at </fade> (colour off), at the next fade, at <n>, or at the end.
      {"<fade #ff0000,#0000ff>ab</fade>c", "\x03" "04a\x03" "12b\x03" "c"},
      {"<fade #ff0000>a<fade #0000ff>b", "\x03" "04a\x03" "12b"},
      {"<fade #ff0000>a<n>b", "\x03" "04a<n>b"},
      // Over no characters it writes nothing.
      {"<fade #ff0000></fade>x", "x"},
      {"x<fade #ff0000>", "x"},
      // A digit after a bare colour code, or a comma after one with its
      // number, would be read as part of it: a bold on and off parts them.
      {"<fade #ff0000>a</fade>5", "\x03" "04a\x03\x02\x02" "5"},
      {"<fade #ff0000,#0000ff>a,b", "\x03" "04a\x03" "06\x02\x02,\x03" "12b"},
  };
  for (const Case& c : cases) EXPECT_EQ(MircMarkup(c.text), c.mirc) << c.text;
}

TEST(MircMarkup, AFadeSpansCodePointsNotBytes) {
  // Two characters of two bytes each: red, then blue.
  EXPECT_EQ(MircMarkup("<fade #ff0000,#0000ff>\xC3\xA9\xC3\xA0"), "\x03" "04\xC3\xA9\x03" "12\xC3\xA0");
}

TEST(ParseDdeWord, HandleBlankWord) {
  const std::string longest(kMaxPayload, 'w');
  struct Case {
    std::string text;
    bool ok;
    platform::Hwnd window = 0;
    std::string word;
  } cases[] = {
      {"123 play", true, 123, "play"},
      {"00123 play", true, 123, "play"},
      {"123  play ", true, 123, " play "},
      {"123 ", true, 123, ""},
      {"42 " + longest, true, 42, longest},
      {"42 " + longest + "w", false, 0, ""},
      {"123play", false, 0, ""},
      {"123", false, 0, ""},
      {" play", false, 0, ""},
      {"", false, 0, ""},
      {"0 play", false, 0, ""},
      {"-5 play", false, 0, ""},
      {"+5 play", false, 0, ""},
      {"12a play", false, 0, ""},
      {"0x10 play", false, 0, ""},
      {"\xEF\xBC\x91 play", false, 0, ""},  // a fullwidth digit one
      {"123456789012345678901 play", false, 0, ""},
      {"18446744073709551616 play", false, 0, ""},
  };
  for (const Case& c : cases) {
    const std::optional<DdeWord> parsed = ParseDdeWord(c.text);
    ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
    if (!parsed) continue;
    EXPECT_EQ(parsed->window, c.window) << c.text;
    EXPECT_EQ(parsed->word, c.word) << c.text;
  }
}

}  // namespace
}  // namespace mw
