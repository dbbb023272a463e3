/*
 * ResolveMarks decodes the UTF-8 text into Chars, turning "&" marks into underline flags and
 * dropping "\r"; Layout then fills lines greedily a word at a time, measuring with
 * softfont::Advance, and trims trailing blanks from each line it finishes.
 */
#include "platform/sim/canvas/soft_text.h"

#include "platform/sim/canvas/soft_font.h"
#include "platform/text.h"

namespace mw::platform::softtext {
namespace {

std::vector<Char> ResolveMarks(std::string_view text) {
  std::vector<Char> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = text::NextCodePoint(text, i);
    if (c == U'&') {
      // The "&" is already consumed and nothing follows it to mark.
      if (i >= text.size()) break;  // a final "&" shows nothing
      const char32_t next = text::NextCodePoint(text, i);
      out.push_back({next, next != U'&'});
      continue;
    }
    if (c == U'\r') continue;
    out.push_back({c, false});
  }
  return out;
}

int WidthOf(const std::vector<Char>& chars, std::size_t from, std::size_t to, bool bold) {
  int w = 0;
  for (std::size_t i = from; i < to; ++i) w += softfont::Advance(chars[i].code, bold);
  return w;
}

}  // namespace

std::vector<Line> Layout(std::string_view text, int maxWidth, bool bold) {
  const std::vector<Char> chars = ResolveMarks(text);
  std::vector<Line> lines;
  if (chars.empty()) return lines;
  Line current;
  std::size_t i = 0;
  const std::size_t n = chars.size();
  auto finish = [&] {
    while (!current.chars.empty() && current.chars.back().code == ' ') {
      current.width -= softfont::Advance(' ', bold);
      current.chars.pop_back();
    }
    lines.push_back(std::move(current));
    current = Line{};
  };
  while (i < n) {
    if (chars[i].code == '\n') {
      finish();
      ++i;
      continue;
    }
    // One word and the blanks that follow it.
    std::size_t end = i;
    while (end < n && chars[end].code != ' ' && chars[end].code != '\n') ++end;
    const int wordWidth = WidthOf(chars, i, end, bold);
    // A word moves to a new line only when the current one is not empty, so an overlong word stays
    // alone; with maxWidth 20, "ab cd" breaks because 12 + 3 + 12 = 27 > 20.
    if (!current.chars.empty() && current.width + wordWidth > maxWidth) {
      finish();
    }
    current.chars.insert(current.chars.end(), chars.begin() + static_cast<std::ptrdiff_t>(i),
                         chars.begin() + static_cast<std::ptrdiff_t>(end));
    current.width += wordWidth;
    i = end;
    while (i < n && chars[i].code == ' ') {
      // This also drops blanks after "\n"; only leading blanks of the first line survive.
      if (current.chars.empty() && !lines.empty()) {  // blanks after a break are dropped
        ++i;
        continue;
      }
      current.chars.push_back(chars[i]);
      current.width += softfont::Advance(' ', bold);
      ++i;
    }
  }
  // Always pushes the last line, so text ending in "\n" gets an empty final line.
  finish();
  return lines;
}

}  // namespace mw::platform::softtext
