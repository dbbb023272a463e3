/*
 * Converts text between UTF-8, UTF-16 and Windows-1252, and cuts UTF-8 only between characters.
 * NextCodePoint is the single decoder that every function reading UTF-8 walks with, so a bad byte
 * yields U+FFFD at the same place for each of them, and AppendUtf8 is the single encoder.
 * SplitFirstWord and TrimBlanks slice their input as views without copying.
 */
#include "platform/text.h"

#include <array>

namespace mw::platform::text {

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// 0x80..0x9F of Windows-1252; 0 where the code page leaves the byte
// unassigned (it then stands for the C1 control of the same number).
constexpr std::array<char16_t, 32> k1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t From1252(unsigned char b) {
  // Only bytes 0x80 to 0x9F with a non-zero table entry are looked up; every other byte, such as
  // 0x41 or 0xE9, is the code point of the same number.
  if (b >= 0x80 && b < 0xA0 && k1252High[b - 0x80] != 0) return k1252High[b - 0x80];
  return b;
}

}  // namespace

char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t c = 0, least = 0;
  // Lead bytes 0xC0, 0xC1 and 0xF5 upward fall to the else branch: they could start only overlong
  // forms or values beyond U+10FFFF.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    extra = 1, c = b0 & 0x1Fu, least = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    extra = 2, c = b0 & 0x0Fu, least = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    extra = 3, c = b0 & 0x07u, least = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  // Fewer than extra bytes follow the lead: e.g. "\xE2\x82" at i = 0 has size 2 and extra 2, so
  // only the lead is consumed.
  if (s.size() - i <= static_cast<std::size_t>(extra)) {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    // Only the lead byte is consumed, so the next call reads the offending byte as a start of its
    // own.
    if (!IsContinuation(b)) {
      ++i;
      return kReplacement;
    }
    c = (c << 6) | (b & 0x3Fu);
  }
  // least rejects overlong forms: E0 80 80 decodes to 0, below 0x800; F4 90 80 80 gives 0x110000,
  // beyond the range.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += static_cast<std::size_t>(extra) + 1;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u16string Utf8ToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const char32_t c = NextCodePoint(s, i);
    if (c >= 0x10000) {
      // E.g. U+1F600: 0xF600 >> 10 is 0x3D, giving 0xD83D, and 0xF600 & 0x3FF is 0x200, giving
      // 0xDE00.
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(out, c);  // a lone surrogate becomes U+FFFD there
  }
  return out;
}

std::size_t Utf16Length(std::string_view s) {
  std::size_t units = 0;
  // Counts as Utf8ToUtf16 writes, including one unit for each invalid byte, so the two always
  // agree.
  for (std::size_t i = 0; i < s.size();) units += NextCodePoint(s, i) >= 0x10000 ? 2 : 1;
  return units;
}

std::string_view CutToUtf16Units(std::string_view s, std::size_t units) {
  std::size_t i = 0, used = 0;
  while (i < s.size()) {
    std::size_t next = i;
    const std::size_t width = NextCodePoint(s, next) >= 0x10000 ? 2 : 1;
    // E.g. "a" then U+1F600 with units 2: "a" uses 1, the pair would make 3, so the cut keeps "a"
    // only.
    if (used + width > units) break;
    used += width;
    i = next;
  }
  return s.substr(0, i);
}

std::string_view CutToBytes(std::string_view s, std::size_t bytes) {
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t next = i;
    NextCodePoint(s, next);
    // next is where the character ends; a two-byte character with bytes 1 leaves an empty result.
    if (next > bytes) break;
    i = next;
  }
  return s.substr(0, i);
}

std::string FromCodePage1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char b : bytes) AppendUtf8(out, From1252(static_cast<unsigned char>(b)));
  return out;
}

std::string ToCodePage1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, i);
    char byte = '?';
    // Bytes below 0x80 and from 0xA0 to 0xFF have the same numbers in both; the rest are found
    // backward through From1252, and U+FFFD or any unmatched character stays "?".
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      byte = static_cast<char>(c);
    } else {
      for (std::size_t k = 0; k < k1252High.size(); ++k) {
        if (From1252(static_cast<unsigned char>(0x80 + k)) == c) {
          byte = static_cast<char>(0x80 + k);
          break;
        }
      }
    }
    out += byte;
  }
  return out;
}

FirstWord SplitFirstWord(std::string_view line) {
  const std::size_t blank = line.find(' ');
  // A trailing blank is told apart from none: "ab " gives word "ab", an empty rest and bare false.
  if (blank == std::string_view::npos) return {line, {}, true};
  return {line.substr(0, blank), line.substr(blank + 1), false};
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace mw::platform::text
