// Text inside the program is UTF-8. The window system counts text in UTF-16
// units, and older windows keep it in an 8-bit code page; these are the
// conversions and cuts both desktops make at the seam, written once so that
// a caption is cut at the same place on either. Beside them, the two ways
// the program and its desks take a line apart: at its first blank, and
// without the blanks at its ends.
//
// Invalid UTF-8 (a stray byte, a sequence cut short, a surrogate written as
// UTF-8, an overlong form) reads as U+FFFD, one byte at a time, so no input
// can stop a conversion or make it read past its end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mw::platform::text {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code point at s[i]; i moves past it (one byte at least).
char32_t NextCodePoint(std::string_view s, std::size_t& i);

// The bytes of one code point (U+FFFD for a surrogate or beyond U+10FFFF).
void AppendUtf8(std::string& out, char32_t c);

std::u16string Utf8ToUtf16(std::string_view s);
// An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view s);

// The UTF-16 units of s.
std::size_t Utf16Length(std::string_view s);

// The longest start of s that is at most `units` UTF-16 units long and ends
// between two characters: never inside a UTF-8 sequence, never between the
// two halves of a surrogate pair.
std::string_view CutToUtf16Units(std::string_view s, std::size_t units);

// The longest start of s that is at most `bytes` long and ends between two
// characters.
std::string_view CutToBytes(std::string_view s, std::size_t bytes);

// Windows-1252, the simulated desktop's 8-bit code page: every byte is one
// character (the five bytes it leaves unassigned map to the C1 controls of
// the same number, as Windows maps them); a character the code page lacks
// is written "?", as the window system writes it.
std::string FromCodePage1252(std::string_view bytes);
std::string ToCodePage1252(std::string_view utf8);

// A line cut at its first blank: the word before it, and the rest after
// that one blank, verbatim (further blanks included). Bare when the line
// has no blank: the word is all of it and the rest is empty.
struct FirstWord {
  std::string_view word;
  std::string_view rest;
  bool bare = true;
};
FirstWord SplitFirstWord(std::string_view line);

// s without the blanks (spaces, nothing else) at either end.
std::string_view TrimBlanks(std::string_view s);

}  // namespace mw::platform::text
