/*
 * Finds and compares access keys: captions are decoded into code points, the marking "&" is
 * located, and keys are folded to lower case so that a typed character can be matched after the
 * same fold.
 */
#include "button/access_key.h"

#include <string>

#include "platform/text.h"

namespace mw::button {
namespace {

// U+FFFD maps to 0, the value meaning no key, which IsAccessKey never matches.
char32_t KeyOf(char32_t c) { return c == platform::text::kReplacement ? 0 : FoldAccessKey(c); }

}  // namespace

char32_t FoldAccessKey(char32_t c) {
  // Capitals in these ranges sit 0x20 below their small forms, e.g. 'P' (0x50) becomes 'p' (0x70)
  // and 0xC9 becomes 0xE9; 0xD7 is not a letter and is left alone.
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  return c;
}

char32_t CapitalOfAccessKey(char32_t key) {
  if ((key >= U'a' && key <= U'z') || (key >= 0xE0 && key <= 0xFE && key != 0xF7)) return key - 0x20;
  return key;
}

bool IsAccessKey(char32_t key, char32_t typed) { return key != 0 && FoldAccessKey(typed) == key; }

char32_t AccessKeyOf(std::string_view caption) {
  // Positions count characters: "&" followed by a character of several bytes
  // is still "&" and one character.
  std::u32string chars;
  for (std::size_t i = 0; i < caption.size();) chars += platform::text::NextCodePoint(caption, i);
  const std::size_t n = chars.size();
  // A single character cannot be an "&" followed by a key.
  if (n <= 1) return 0;
  const std::size_t a = chars.find(U'&');
  if (a == std::u32string::npos || a == n - 1) return 0;
  if (chars[a + 1] != U'&') return KeyOf(chars[a + 1]);
  // Doubled: the next "&" after the pair.
  const std::size_t b = chars.find(U'&', a + 2);
  // Only the next "&" after the first pair is tried: "a&&b&c" gives 'c', but "a&&b&&c" gives 0
  // because that "&" is doubled too.
  if (b == std::u32string::npos || b == n - 1 || chars[b + 1] == U'&') return 0;
  return KeyOf(chars[b + 1]);
}

}  // namespace mw::button
