// Glyph drawings of the built-in font. Each drawing is rows 0..6 (cap height
// 7) and optionally rows 7..8 (descenders), separated by blanks; "#" is ink.
// Accented Latin-1 letters are a base letter with a mark above (rows -2, -1
// over capitals, rows 0, 1 over small letters) or a cedilla below. The
// table is indexed by code point: the Latin-1 letters' code points are the
// bytes they had in the 8-bit code page, so their drawings did not move.
#include "platform/sim/canvas/soft_font.h"

#include <array>
#include <cstring>

namespace mw::platform::softfont {
namespace {

// One glyph's source: its code point, below 256, and its rows in the blank-separated format Paint
// reads.
struct Drawing {
  unsigned char code;
  const char* rows;
};

// Each entry sets its glyph's width to its widest row; an eighth and ninth row, as in "g", become
// descender rows 7 and 8.
constexpr Drawing kDrawings[] = {
    {' ', ".. .. .. .. .. .. .."},
    {'!', "# # # # # . #"},
    {'"', "#.# #.# ... ... ... ... ..."},
    {'#', ".#.#. .#.#. ##### .#.#. ##### .#.#. .#.#."},
    {'$', "..#.. .#### #.#.. .###. ..#.# ####. ..#.."},
    {'%', "##..# ##..# ...#. ..#.. .#... #..## #..##"},
    {'&', ".##.. #..#. #.#.. .#... #.#.# #..#. .##.#"},
    {'\'', "# # . . . . ."},
    {'(', "..# .#. #.. #.. #.. .#. ..#"},
    {')', "#.. .#. ..# ..# ..# .#. #.."},
    {'*', "..... ..#.. #.#.# .###. #.#.# ..#.. ....."},
    {'+', "..... ..#.. ..#.. ##### ..#.. ..#.. ....."},
    {',', ".. .. .. .. .. .# .# #. .."},
    {'-', ".... .... .... #### .... .... ...."},
    {'.', ". . . . . . #"},
    {'/', "....# ....# ...#. ..#.. .#... #.... #...."},
    {'0', ".###. #...# #..## #.#.# ##..# #...# .###."},
    {'1', ".#. ##. .#. .#. .#. .#. ###"},
    {'2', ".###. #...# ....# ...#. ..#.. .#... #####"},
    {'3', "##### ...#. ..#.. ...#. ....# #...# .###."},
    {'4', "...#. ..##. .#.#. #..#. ##### ...#. ...#."},
    {'5', "##### #.... ####. ....# ....# #...# .###."},
    {'6', "..##. .#... #.... ####. #...# #...# .###."},
    {'7', "##### ....# ...#. ..#.. .#... .#... .#..."},
    {'8', ".###. #...# #...# .###. #...# #...# .###."},
    {'9', ".###. #...# #...# .#### ....# ...#. .##.."},
    {':', ". . # . . # ."},
    {';', ".. .. .# .. .. .# .# #. .."},
    {'<', "...# ..#. .#.. #... .#.. ..#. ...#"},
    {'=', "..... ..... ##### ..... ##### ..... ....."},
    {'>', "#... .#.. ..#. ...# ..#. .#.. #..."},
    {'?', ".###. #...# ....# ...#. ..#.. ..... ..#.."},
    {'@', ".###. #...# #.### #.#.# #.### #.... .####"},
    {'A', ".###. #...# #...# ##### #...# #...# #...#"},
    {'B', "####. #...# #...# ####. #...# #...# ####."},
    {'C', ".###. #...# #.... #.... #.... #...# .###."},
    {'D', "####. #...# #...# #...# #...# #...# ####."},
    {'E', "##### #.... #.... ####. #.... #.... #####"},
    {'F', "##### #.... #.... ####. #.... #.... #...."},
    {'G', ".###. #...# #.... #.### #...# #...# .####"},
    {'H', "#...# #...# #...# ##### #...# #...# #...#"},
    {'I', "### .#. .#. .#. .#. .#. ###"},
    {'J', "..### ...#. ...#. ...#. ...#. #..#. .##.."},
    {'K', "#...# #..#. #.#.. ##... #.#.. #..#. #...#"},
    {'L', "#.... #.... #.... #.... #.... #.... #####"},
    {'M', "#...# ##.## #.#.# #.#.# #...# #...# #...#"},
    {'N', "#...# #...# ##..# #.#.# #..## #...# #...#"},
    {'O', ".###. #...# #...# #...# #...# #...# .###."},
    {'P', "####. #...# #...# ####. #.... #.... #...."},
    {'Q', ".###. #...# #...# #...# #.#.# #..#. .##.#"},
    {'R', "####. #...# #...# ####. #.#.. #..#. #...#"},
    {'S', ".#### #.... #.... .###. ....# ....# ####."},
    {'T', "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#.."},
    {'U', "#...# #...# #...# #...# #...# #...# .###."},
    {'V', "#...# #...# #...# #...# #...# .#.#. ..#.."},
    {'W', "#...# #...# #...# #.#.# #.#.# #.#.# .#.#."},
    {'X', "#...# #...# .#.#. ..#.. .#.#. #...# #...#"},
    {'Y', "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#.."},
    {'Z', "##### ....# ...#. ..#.. .#... #.... #####"},
    {'[', "### #.. #.. #.. #.. #.. ###"},
    {'\\', "#.... #.... .#... ..#.. ...#. ....# ....#"},
    {']', "### ..# ..# ..# ..# ..# ###"},
    {'^', "..#.. .#.#. #...# ..... ..... ..... ....."},
    {'_', "..... ..... ..... ..... ..... ..... ..... #####"},
    {'`', "#. .# .. .. .. .. .."},
    {'a', "..... ..... .###. ....# .#### #...# .####"},
    {'b', "#.... #.... #.##. ##..# #...# #...# ####."},
    {'c', "..... ..... .###. #.... #.... #...# .###."},
    {'d', "....# ....# .##.# #..## #...# #...# .####"},
    {'e', "..... ..... .###. #...# ##### #.... .###."},
    {'f', "..## .#.. ###. .#.. .#.. .#.. .#.."},
    {'g', "..... ..... .#### #...# #...# #...# .#### ....# .###."},
    {'h', "#.... #.... #.##. ##..# #...# #...# #...#"},
    {'i', "# . # # # # #"},
    {'j', "..# ... ..# ..# ..# ..# ..# #.# .#."},
    {'k', "#... #... #..# #.#. ##.. #.#. #..#"},
    {'l', "# # # # # # #"},
    {'m', "..... ..... ##.#. #.#.# #.#.# #.#.# #.#.#"},
    {'n', "..... ..... #.##. ##..# #...# #...# #...#"},
    {'o', "..... ..... .###. #...# #...# #...# .###."},
    {'p', "..... ..... ####. #...# #...# #...# ####. #.... #...."},
    {'q', "..... ..... .#### #...# #...# #...# .#### ....# ....#"},
    {'r', ".... .... #.## ##.. #... #... #..."},
    {'s', ".... .... .### #... .##. ...# ###."},
    {'t', ".#.. .#.. ###. .#.. .#.. .#.. ..##"},
    {'u', "..... ..... #...# #...# #...# #..## .##.#"},
    {'v', "..... ..... #...# #...# #...# .#.#. ..#.."},
    {'w', "..... ..... #...# #...# #.#.# #.#.# .#.#."},
    {'x', "..... ..... #...# .#.#. ..#.. .#.#. #...#"},
    {'y', "..... ..... #...# #...# #...# #...# .#### ....# .###."},
    {'z', "..... ..... ##### ...#. ..#.. .#... #####"},
    {'{', "..# .#. .#. #.. .#. .#. ..#"},
    {'|', "# # # # # # # #"},
    {'}', "#.. .#. .#. ..# .#. .#. #.."},
    {'~', "..... ..... .#... #.#.# ...#. ..... ....."},
    // Latin-1 letters with their own drawing.
    {0xC6, ".#### #.#.. #.#.. ####. #.#.. #.#.. #.###"},  // AE
    {0xD0, "####. .#..# .#..# ###.# .#..# .#..# ####."},  // ETH
    {0xD8, ".###. #..## #.#.# #.#.# #.#.# ##..# .###."},  // O stroke
    {0xDE, "#.... ####. #...# #...# ####. #.... #...."},  // THORN
    {0xDF, ".##.. #..#. #..#. #.#.. #..#. #...# #.##."},  // sharp s
    {0xE6, "..... ..... ##.#. ..#.# .#### #.#.. .#.##"},  // ae
    {0xF0, ".#.#. ..#.. .#.#. ....# .#### #...# .###."},  // eth
    {0xF8, "..... ..... .###. #..## #.#.# ##..# .###."},  // o stroke
    {0xFE, "#.... #.... ####. #...# #...# #...# ####. #.... #...."},  // thorn
};

// The values index kMarkRows, so the two must stay in the same order.
enum Mark { kGrave, kAcute, kCircumflex, kTilde, kDiaeresis, kRing, kCedilla };

// Two rows each; a mark's width is its first row's length, e.g. 2 for grave and 3 for circumflex.
constexpr const char* kMarkRows[] = {"#. .#", ".# #.", ".#. #.#", ".#.# #.#.", "... #.#", ".#. #.#", ".#. #.."};

// A Latin-1 letter built from a drawn base letter and one mark.
struct Composed {
  unsigned char code, base;
  Mark mark;
};

// Each base must have a drawing in kDrawings, since the Table copies glyphs[base] before adding
// the mark.
constexpr Composed kComposed[] = {
    {0xC0, 'A', kGrave}, {0xC1, 'A', kAcute}, {0xC2, 'A', kCircumflex}, {0xC3, 'A', kTilde},
    {0xC4, 'A', kDiaeresis}, {0xC5, 'A', kRing}, {0xC7, 'C', kCedilla}, {0xC8, 'E', kGrave},
    {0xC9, 'E', kAcute}, {0xCA, 'E', kCircumflex}, {0xCB, 'E', kDiaeresis}, {0xCC, 'I', kGrave},
    {0xCD, 'I', kAcute}, {0xCE, 'I', kCircumflex}, {0xCF, 'I', kDiaeresis}, {0xD1, 'N', kTilde},
    {0xD2, 'O', kGrave}, {0xD3, 'O', kAcute}, {0xD4, 'O', kCircumflex}, {0xD5, 'O', kTilde},
    {0xD6, 'O', kDiaeresis}, {0xD9, 'U', kGrave}, {0xDA, 'U', kAcute}, {0xDB, 'U', kCircumflex},
    {0xDC, 'U', kDiaeresis}, {0xDD, 'Y', kAcute}, {0xE0, 'a', kGrave}, {0xE1, 'a', kAcute},
    {0xE2, 'a', kCircumflex}, {0xE3, 'a', kTilde}, {0xE4, 'a', kDiaeresis}, {0xE5, 'a', kRing},
    {0xE7, 'c', kCedilla}, {0xE8, 'e', kGrave}, {0xE9, 'e', kAcute}, {0xEA, 'e', kCircumflex},
    {0xEB, 'e', kDiaeresis}, {0xEC, 'i', kGrave}, {0xED, 'i', kAcute}, {0xEE, 'i', kCircumflex},
    {0xEF, 'i', kDiaeresis}, {0xF1, 'n', kTilde}, {0xF2, 'o', kGrave}, {0xF3, 'o', kAcute},
    {0xF4, 'o', kCircumflex}, {0xF5, 'o', kTilde}, {0xF6, 'o', kDiaeresis}, {0xF9, 'u', kGrave},
    {0xFA, 'u', kAcute}, {0xFB, 'u', kCircumflex}, {0xFC, 'u', kDiaeresis}, {0xFD, 'y', kAcute},
    {0xFF, 'y', kDiaeresis},
};

// Parses blank-separated rows of "#" and "." into rows starting at `firstRow`.
void Paint(Glyph& g, const char* rows, int firstRow, int xOffset, bool setWidth) {
  // r is the glyph row being written; it is stored at rows[r + 2] because the array starts at row
  // -2, so r must stay within -2..8.
  int r = firstRow, x = 0;
  for (const char* p = rows;; ++p) {
    if (*p == ' ' || *p == '\0') {
      // Marks pass setWidth false, so painting them never changes the glyph's width.
      if (setWidth && x > g.width) g.width = x;
      if (*p == '\0') break;
      // A blank ends a row; the next character starts the next row at column 0.
      ++r;
      x = 0;
      continue;
    }
    // Bit x + xOffset is column x + xOffset; a uint8_t row holds columns 0..7.
    if (*p == '#') g.rows[r + 2] = static_cast<std::uint8_t>(g.rows[r + 2] | (1u << (x + xOffset)));
    ++x;
  }
}

// Counts the characters before the first blank, which every kMarkRows entry has.
int MarkWidth(Mark m) {
  const char* blank = std::strchr(kMarkRows[m], ' ');
  return static_cast<int>(blank - kMarkRows[m]);
}

// A box, not a letter or a sign: nothing the font draws looks like it.
constexpr const char* kBoxRows = "##### #...# #...# #...# #...# #...# #####";

// Built once: glyphs and present are indexed by code point, and box stands in for every entry not
// present.
struct Table {
  std::array<Glyph, 256> glyphs{};
  std::array<bool, 256> present{};
  Glyph box;

  Table() {
    // The box gets width 5 from its own rows, painted like any drawing.
    Paint(box, kBoxRows, 0, 0, true);
    for (const Drawing& d : kDrawings) {
      Paint(glyphs[d.code], d.rows, 0, 0, true);
      present[d.code] = true;
    }
    // Runs after the drawings so each base glyph is already painted.
    for (const Composed& c : kComposed) {
      // A copy, so the base letter itself keeps no mark.
      Glyph g = glyphs[c.base];
      const bool small = c.base >= 'a';
      // Entries 2 and 3 are glyph rows 0 and 1, where small letters' marks go; for letters whose
      // top rows are blank this changes nothing.
      if (small) g.rows[2] = g.rows[3] = 0;  // the dot of "i" makes room for the mark
      const int markWidth = MarkWidth(c.mark);
      // E.g. "i" (width 1) with a circumflex (width 3): shift (3 - 1) / 2 = 1 moves the stroke to
      // column 1 and the width becomes 3; with a grave (width 2) the shift is 0 and only the width
      // grows.
      if (markWidth > g.width) {  // a narrow letter ("i") widens to carry its mark
        const int shift = (markWidth - g.width) / 2;
        for (auto& row : g.rows) row = static_cast<std::uint8_t>(row << shift);
        g.width = markWidth;
      }
      // The cedilla uses descender rows 7 and 8 whatever the letter's case.
      const int row = c.mark == kCedilla ? 7 : (small ? 0 : -2);
      // Centred: "A" (width 5) with an acute (width 2) gets offset (5 - 2) / 2 = 1.
      Paint(g, kMarkRows[c.mark], row, (g.width - markWidth) / 2, false);
      // Stored under the composed code point, which is then marked present.
      glyphs[c.code] = g;
      present[c.code] = true;
    }
  }
};

// A function-local static, so the table is built on the first call and, under C++11 rules, only
// once even with concurrent callers.
const Table& Glyphs() {
  static const Table table;
  return table;
}

}  // namespace

// Tests c < 256 before indexing present, so larger code points report false.
bool HasGlyph(char32_t c) { return c < 256 && Glyphs().present[c]; }

// Characters without a drawing, control characters included, share the box.
const Glyph& GlyphFor(char32_t c) {
  const Table& t = Glyphs();
  return HasGlyph(c) ? t.glyphs[c] : t.box;
}

const Glyph& ReplacementBox() { return Glyphs().box; }

// Glyph width plus one gap column, plus one for bold: "A" (width 5) advances 6, or 7 bold; the
// space drawing is 2 wide, giving 3.
int Advance(char32_t c, bool bold) { return GlyphFor(c).width + 1 + (bold ? 1 : 0); }

}  // namespace mw::platform::softfont
