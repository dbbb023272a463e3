// Text layout of the software canvas: "&" marks and word breaks, measured in
// the built-in font.
#pragma once

#include <string_view>
#include <vector>

namespace mw::platform::softtext {

struct Char {
  unsigned char code;
  bool underline;
};

struct Line {
  std::vector<Char> chars;
  int width = 0;
};

// Splits text into lines no wider than maxWidth where word boundaries allow
// ("\n" always breaks, "\r" is ignored). A word wider than maxWidth keeps its
// own line. "&x" gives x underlined, "&&" gives "&", a final "&" is dropped.
std::vector<Line> Layout(std::string_view text, int maxWidth, bool bold);

}  // namespace mw::platform::softtext
