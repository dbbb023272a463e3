// UTF-8 at the seam: conversions both ways, the cuts that must never split a
// character, and the simulated desktop's 8-bit code page; a line taken apart
// at its first blank, and trimmed.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/text.h"

namespace mw::platform::text {
namespace {

const std::string kEmoji = "\xF0\x9F\x8E\xB5";  // U+1F3B5, two UTF-16 units
const std::string kReplacementUtf8 = "\xEF\xBF\xBD";

// n replacement characters.
std::string Bad(int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += kReplacementUtf8;
  return out;
}

TEST(Text, Utf8ToUtf16AndBack) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"", u""},
      {"plain", u"plain"},
      {"Bj\xC3\xB6rk", u"Bj\u00F6rk"},
      {"\xE6\x9D\x8E\xE5\x81\xA5", u"\u674E\u5065"},  // 李健
      {kEmoji, u"\U0001F3B5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
    EXPECT_EQ(Utf16Length(c.utf8), c.utf16.size()) << c.utf8;
  }
}

// Whatever the bytes, each bad one reads as one U+FFFD and the rest goes on.
TEST(Text, InvalidInputBecomesReplacementCharacters) {
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"a\x80z", std::string("a") + Bad(1) + "z"},     // a stray continuation byte
      {"a\xC3", std::string("a") + Bad(1)},            // cut short at the end
      {"\xE6\x9D" "z", Bad(2) + "z"},                   // cut short before an ASCII byte
      {"\xC0\xAF", Bad(2)},                            // an overlong "/"
      {"\xED\xA0\x80", Bad(3)},                        // a surrogate written as UTF-8
      {"\xF4\x90\x80\x80", Bad(4)},                    // beyond U+10FFFF
      {"\xFF", Bad(1)},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(c.in)), c.out);
  EXPECT_EQ(Utf16ToUtf8(u"a\xD800z"), std::string("a") + Bad(1) + "z") << "a lone high surrogate";
  EXPECT_EQ(Utf16ToUtf8(u"\xDC00"), Bad(1)) << "a lone low surrogate";
}

TEST(Text, CutsEndBetweenCharacters) {
  const std::string pair = "ab" + kEmoji;  // 4 units, 6 bytes
  struct Case {
    std::string in;
    std::size_t limit;
    std::string units, bytes;
  } cases[] = {
      {pair, 4, pair, "ab"},
      {pair, 3, "ab", "ab"},  // the pair would be split: cut before it
      {pair, 6, pair, pair},
      {"\xC3\xB6\xC3\xB6", 1, "\xC3\xB6", ""},
      {"\xC3\xB6\xC3\xB6", 3, "\xC3\xB6\xC3\xB6", "\xC3\xB6"},
      {"", 5, "", ""},
      {"abc", 0, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CutToUtf16Units(c.in, c.limit), c.units) << c.in << " to " << c.limit << " units";
    EXPECT_EQ(CutToBytes(c.in, c.limit), c.bytes) << c.in << " to " << c.limit << " bytes";
  }
}

TEST(Text, CodePage1252) {
  struct Case {
    std::string bytes, utf8;
  } cases[] = {
      {"Bj\xF6rk - J\xF3ga", "Bj\xC3\xB6rk - J\xC3\xB3ga"},
      {"\x80 \x99", "\xE2\x82\xAC \xE2\x84\xA2"},  // € ™
      {"\x81", "\xC2\x81"},                        // unassigned: the C1 control of that number
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FromCodePage1252(c.bytes), c.utf8);
    EXPECT_EQ(ToCodePage1252(c.utf8), c.bytes);
  }
  // What the code page lacks is written "?", one for each character.
  EXPECT_EQ(ToCodePage1252("\xE6\x9D\x8E\xE5\x81\xA5 - " + kEmoji), "?? - ?");
}

// Only the first blank separates: a second one belongs to the rest, a blank
// at the start leaves an empty word, and a blank at the end an empty rest
// that is still not bare (the scenario language tells "start" from "start ").
TEST(Text, SplitsAtTheFirstBlank) {
  struct Case {
    std::string_view line, word, rest;
    bool bare;
  } cases[] = {
      {"", "", "", true},
      {"start", "start", "", true},
      {"start ", "start", "", false},
      {"user  two blanks ", "user", " two blanks ", false},
      {" lead", "", "lead", false},
      {"tab\there x", "tab\there", "x", false},
  };
  for (const Case& c : cases) {
    const FirstWord split = SplitFirstWord(c.line);
    EXPECT_EQ(split.word, c.word) << "[" << c.line << "]";
    EXPECT_EQ(split.rest, c.rest) << "[" << c.line << "]";
    EXPECT_EQ(split.bare, c.bare) << "[" << c.line << "]";
  }
}

// Blanks only: a tab or a non-breaking space is part of the text.
TEST(Text, TrimsBlanksAtBothEnds) {
  struct Case {
    std::string_view in, out;
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {"  Song  B ", "Song  B"},
      {"\tx\t", "\tx\t"},
      {"\xC2\xA0x ", "\xC2\xA0x"},
  };
  for (const Case& c : cases) EXPECT_EQ(TrimBlanks(c.in), c.out) << "[" << c.in << "]";
}

}  // namespace
}  // namespace mw::platform::text
