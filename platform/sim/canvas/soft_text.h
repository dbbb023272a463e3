// Text layout of the software canvas: "&" marks and word breaks, measured in
// the built-in font. Text is UTF-8 and is laid out a character at a time;
// a byte that is not UTF-8 is one character, U+FFFD.
#pragma once

#include <string_view>
#include <vector>

namespace mw::platform::softtext {

struct Char {
  char32_t code;
  bool underline;
};

struct Line {
  std::vector<Char> chars;
  int width = 0;
};

// Splits text into lines no wider than maxWidth where word boundaries allow
// ("\n" always breaks, "\r" is ignored). A word wider than maxWidth keeps its
// own line. "&x" gives x underlined (x a whole character), "&&" gives "&", a
// final "&" is dropped.
std::vector<Line> Layout(std::string_view text, int maxWidth, bool bold);

}  // namespace mw::platform::softtext
