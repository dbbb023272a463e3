// The software canvas's built-in bitmap font, the same for every font name
// and size so that text layout is the same on every machine.
//
// Metrics (pixels):
//   line height 13; glyph row 0 (the cap line) is line row 3, the baseline is
//   below line row 9, descenders use line rows 10 and 11, accents of capitals
//   use line rows 1 and 2.
//   Glyphs are 1 to 5 pixels wide; the advance is the glyph width + 1
//   (space: 3). Bold draws every glyph twice, one pixel apart, and adds 1 to
//   the advance. An underlined character (access key or underlined font) has
//   a line on line row 11 under its glyph width.
// Characters are code points (text is UTF-8, decoded by the layout). The
// font draws printable ASCII and the Latin-1 letters U+00C0..U+00FF (but the
// signs U+00D7 and U+00F7). Every other character, control characters and
// U+FFFD (what a byte that is not UTF-8 reads as) among them, is drawn as the
// replacement box: a rectangle outline 5 wide and a capital high, so that
// text the font cannot show still shows where each character is, one box
// a character.
#pragma once

#include <cstdint>

namespace mw::platform::softfont {

constexpr int kLineHeight = 13;
constexpr int kTopRow = 3;        // line row of glyph row 0
constexpr int kUnderlineRow = 11;
constexpr int kGlyphRows = 11;    // glyph rows -2..8

struct Glyph {
  int width = 0;
  // Bit x of rows[r + 2] set: pixel (x, r) is ink, for r = -2..8.
  std::uint8_t rows[kGlyphRows] = {};
  bool Ink(int x, int r) const { return (rows[r + 2] >> x) & 1u; }
};

// Whether the font has a drawing of its own for c.
bool HasGlyph(char32_t c);

// The glyph for one character: its own drawing, or the replacement box.
const Glyph& GlyphFor(char32_t c);

// The glyph of every character the font has no drawing for.
const Glyph& ReplacementBox();

// Advance of one character, with or without bold.
int Advance(char32_t c, bool bold);

}  // namespace mw::platform::softfont
