// The software canvas: the primitives the button is drawn with, exact to the
// pixel, and its picture files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sim/canvas/soft_canvas.h"
#include "platform/sim/canvas/soft_font.h"
#include "platform/text.h"
#ifdef MELOWISP_HAVE_PNG
#include <zlib.h>

#include "platform/sim/canvas/png_io.h"
#endif

namespace mw::platform {
namespace {

constexpr Rgb kBack = 0x101010, kInk = 0xABCDEF;
using text::kReplacement;

int CountInk(const SoftCanvas& c) {
  int n = 0;
  for (Rgb p : c.Pixels().pixels) n += p == kInk;
  return n;
}

TEST(SoftCanvasLine, LeavesOutTheEndPoint) {
  struct Case {
    int x1, y1, x2, y2, pixels;
  } cases[] = {{1, 2, 6, 2, 5}, {6, 2, 1, 2, 5}, {3, 0, 3, 7, 7}, {3, 7, 3, 0, 7},
               {0, 0, 4, 4, 4}, {1, 2, 2, 0, 2} /* short corner diagonal */, {2, 2, 2, 2, 0}};
  for (const Case& c : cases) {
    SoftCanvas canvas(10, 10);
    canvas.Clear(kBack);
    canvas.Line(c.x1, c.y1, c.x2, c.y2, kInk);
    EXPECT_EQ(CountInk(canvas), c.pixels) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    EXPECT_NE(canvas.GetPixel(c.x2, c.y2), kInk) << "end point drawn";
    if (c.pixels > 0) {
      EXPECT_EQ(canvas.GetPixel(c.x1, c.y1), kInk) << "start point missing";
    }
  }
}

TEST(SoftCanvasRectangles, FillFrameAndClip) {
  SoftCanvas canvas(8, 6);
  canvas.Clear(kBack);
  canvas.FrameRect(1, 1, 4, 3, kInk);
  EXPECT_EQ(CountInk(canvas), 10);  // 4 + 4 + 1 + 1
  EXPECT_EQ(canvas.GetPixel(2, 2), kBack);
  EXPECT_EQ(canvas.GetPixel(4, 3), kInk);
  EXPECT_EQ(canvas.GetPixel(5, 3), kBack);

  canvas.Clear(kBack);
  canvas.FillRect(-2, 4, 20, 9, kInk);  // clipped to the surface
  EXPECT_EQ(CountInk(canvas), 16);
  canvas.Clear(kBack);
  canvas.FillRect(2, 2, 0, 3, kInk);
  canvas.FrameRect(2, 2, -1, 3, kInk);
  EXPECT_EQ(CountInk(canvas), 0) << "empty rectangles draw nothing";
}

TEST(SoftCanvasOval, FillsInsideOutlinesTwoPixelsLeavesCorners) {
  SoftCanvas canvas(20, 12);
  canvas.Clear(kBack);
  canvas.Oval(0, 0, 20, 12, 0x0000FF, kInk);
  EXPECT_EQ(canvas.GetPixel(0, 0), kBack);
  EXPECT_EQ(canvas.GetPixel(19, 11), kBack);
  EXPECT_EQ(canvas.GetPixel(10, 6), kInk);
  EXPECT_EQ(canvas.GetPixel(0, 6), 0x0000FFu);
  EXPECT_EQ(canvas.GetPixel(1, 6), 0x0000FFu);
  EXPECT_EQ(canvas.GetPixel(2, 6), kInk);
}

TEST(SoftCanvasFocusRect, InvertsEveryOtherBorderPixelAndUndoesItself) {
  const Rgb on = kBack ^ 0xFFFFFFu;
  SoftCanvas canvas(16, 12);
  canvas.Clear(kBack);
  const Rect r{1, 1, 9, 7};  // the dots start at the top-right corner
  canvas.InvertFocusRect(r);
  EXPECT_EQ(canvas.GetPixel(8, 1), on);
  EXPECT_EQ(canvas.GetPixel(7, 1), kBack);
  EXPECT_EQ(canvas.GetPixel(2, 1), on);
  EXPECT_EQ(canvas.GetPixel(1, 1), kBack);
  EXPECT_EQ(canvas.GetPixel(1, 2), on);
  EXPECT_EQ(canvas.GetPixel(1, 6), on);
  EXPECT_EQ(canvas.GetPixel(8, 3), on);
  EXPECT_EQ(canvas.GetPixel(4, 4), kBack) << "inside untouched";
  canvas.InvertFocusRect(r);
  for (Rgb p : canvas.Pixels().pixels) ASSERT_EQ(p, kBack);

  canvas.InvertFocusRect({3, 3, 12, 9});  // odd width: the top-left corner is a dot
  EXPECT_EQ(canvas.GetPixel(3, 3), on);
  canvas.Clear(kBack);
  canvas.InvertFocusRect({2, 5, 14, 6});  // one pixel high: there and back
  int inverted = 0;
  for (Rgb p : canvas.Pixels().pixels) inverted += p == on;
  EXPECT_EQ(inverted, 1);
  EXPECT_EQ(canvas.GetPixel(13, 5), on);
}

TEST(SoftCanvasPixels, RowsArePaddedToFourBytes) {
  EXPECT_EQ(PixelRows::Stride(5), 16);
  EXPECT_EQ(PixelRows::Stride(4), 12);
  SoftCanvas canvas(6, 3);
  canvas.Clear(kBack);
  canvas.PutPixel(4, 2, kInk);
  PixelRows rows = canvas.ReadPixels(0, 0, 5, 3);
  EXPECT_EQ(rows.bytes.size(), 48u);
  EXPECT_EQ(rows.Get(4, 2), kInk);
  EXPECT_EQ(rows.bytes[2 * 16 + 12], 0xAB) << "blue byte first";
  rows.Put(0, 1, 0x0000FF);
  canvas.WritePixels(1, 0, rows);
  EXPECT_EQ(canvas.GetPixel(1, 1), 0x0000FFu);
  EXPECT_EQ(canvas.ReadPixels(4, 1, 4, 4).Get(3, 3), 0u) << "outside the surface reads 0";
}

TEST(SoftCanvasText, MeasuresBreaksAndMarks) {
  using softfont::Advance;
  SoftCanvas canvas(100, 40);
  const int ab = Advance('A', false) + Advance('b', false);
  EXPECT_EQ(canvas.MeasureText("Ab", 100).width, ab);
  EXPECT_EQ(canvas.MeasureText("Ab", 100).height, softfont::kLineHeight);
  EXPECT_EQ(canvas.MeasureText("&Ab", 100).width, ab) << "the mark takes no room";
  EXPECT_EQ(canvas.MeasureText("A&&b", 100).width, ab + Advance('&', false));
  EXPECT_EQ(canvas.MeasureText("", 100).height, 0);
  // "Set Post" in a box narrower than the whole caption: two lines, the
  // widest one sets the width.
  const TextSize two = canvas.MeasureText("Set Post", 20);
  EXPECT_EQ(two.height, 2 * softfont::kLineHeight);
  EXPECT_EQ(two.width, Advance('P', false) + Advance('o', false) + Advance('s', false) + Advance('t', false));
  EXPECT_GT(canvas.MeasureText("Wonderful", 5).width, 5) << "a long word widens the box";
  FontSpec bold;
  bold.weight = 700;
  canvas.SetFont(bold);
  EXPECT_EQ(canvas.MeasureText("Ab", 100).width, ab + 2);
}

TEST(SoftCanvasText, DrawsCentredWithAccessKeyUnderlined) {
  SoftCanvas canvas(40, 13);
  canvas.Clear(kBack);
  canvas.DrawText("&I", {0, 0, 40, 13}, kInk);
  // "I" is 3 wide: x = (40 - 4) / 2 = 18; its top bar on row 3; underline on row 11.
  EXPECT_EQ(canvas.GetPixel(18, 3), kInk);
  EXPECT_EQ(canvas.GetPixel(20, 3), kInk);
  EXPECT_EQ(canvas.GetPixel(19, 11), kInk);
  EXPECT_EQ(canvas.GetPixel(17, 3), kBack);
  EXPECT_EQ(canvas.GetPixel(19, 0), kBack) << "background kept";
}

// At another scale each pixel of the font becomes a block: at 192 dots per
// inch the text measures twice as much and "I" stands twice as wide and
// high; at 144 the blocks are one and two pixels by turns.
TEST(SoftCanvasText, ScalesWithTheDotsPerInch) {
  SoftCanvas plain;
  const TextSize at96 = plain.MeasureText("Set Post", 200);
  for (const auto& [dpi, scale] : {std::pair{192, 2.0}, std::pair{144, 1.5}}) {
    SoftCanvas canvas;
    canvas.SetDpi(dpi);
    const TextSize size = canvas.MeasureText("Set Post", 400);
    EXPECT_EQ(size.width, static_cast<int>(at96.width * scale)) << dpi;
    EXPECT_EQ(size.height, static_cast<int>(at96.height * scale)) << dpi;
    EXPECT_EQ(canvas.MeasureText("Set Post", size.width).height, size.height) << "the measured width holds the text";
  }
  SoftCanvas canvas(80, 26);
  canvas.SetDpi(192);
  canvas.Clear(kBack);
  canvas.DrawText("&I", {0, 0, 80, 26}, kInk);
  // As at 96 (x 18, row 3, underline row 11), each pixel doubled.
  for (const auto& [x, y] : {std::pair{36, 6}, std::pair{37, 7}, std::pair{40, 6}, std::pair{38, 22}, std::pair{39, 23}})
    EXPECT_EQ(canvas.GetPixel(x, y), kInk) << x << "," << y;
  for (const auto& [x, y] : {std::pair{35, 6}, std::pair{36, 5}, std::pair{38, 0}})
    EXPECT_EQ(canvas.GetPixel(x, y), kBack) << x << "," << y;
}

TEST(SoftCanvasText, EveryLatinLetterHasItsOwnGlyph) {
  const softfont::Glyph& unknown = softfont::ReplacementBox();
  for (char32_t c = 0xC0; c <= 0xFF; ++c) {
    if (c == 0xD7 || c == 0xF7) continue;
    const softfont::Glyph& g = softfont::GlyphFor(c);
    EXPECT_NE(&g, &unknown) << std::hex << static_cast<unsigned>(c);
    EXPECT_GT(g.width, 0);
  }
  for (char32_t c = 0x20; c <= 0x7E; ++c) EXPECT_NE(&softfont::GlyphFor(c), &unknown) << static_cast<char>(c);
  for (char32_t c : {0x00u, 0x09u, 0x1Fu, 0x7Fu, 0x80u, 0xA0u, 0xBFu, 0xD7u, 0xF7u, 0x100u, 0x6F22u, 0xFFFDu,
                     0x1F600u, 0x10FFFFu})
    EXPECT_EQ(&softfont::GlyphFor(c), &unknown) << std::hex << static_cast<unsigned>(c);
}

// The replacement box: a rectangle outline exactly as high as a capital, so
// that it reads as "a character the font lacks", not as a letter.
TEST(SoftCanvasText, TheReplacementBoxIsAnOutlineTheHeightOfACapital) {
  const softfont::Glyph& box = softfont::ReplacementBox();
  const softfont::Glyph& capital = softfont::GlyphFor(U'H');
  ASSERT_EQ(box.width, 5);
  for (int r = -2; r <= 8; ++r) {
    bool boxInk = false, capitalInk = false;
    for (int x = 0; x < 8; ++x) {
      boxInk = boxInk || box.Ink(x, r);
      capitalInk = capitalInk || capital.Ink(x, r);
    }
    EXPECT_EQ(boxInk, capitalInk) << "row " << r;
    for (int x = 0; x < box.width; ++x) {
      const bool edge = x == 0 || x == box.width - 1 || r == 0 || r == 6;
      EXPECT_EQ(box.Ink(x, r), edge && r >= 0 && r <= 6) << x << "," << r;
    }
  }
  for (char32_t c = 0x20; c <= 0xFF; ++c) {
    if (!softfont::HasGlyph(c)) continue;
    const softfont::Glyph& g = softfont::GlyphFor(c);
    EXPECT_FALSE(g.width == box.width && std::equal(std::begin(g.rows), std::end(g.rows), std::begin(box.rows)))
        << "the box looks like " << std::hex << static_cast<unsigned>(c);
  }
}

// One line of characters as DrawText should show it in the regular font on a
// canvas cleared to kBack, centred in r: built from the glyph table alone.
struct Shown {
  char32_t code;
  bool underline = false;
};
using ShownLine = std::vector<Shown>;

int LineWidth(const ShownLine& line) {
  int width = 0;
  for (const Shown& c : line) width += softfont::Advance(c.code, false);
  return width;
}

Image FromGlyphs(int w, int h, const Rect& r, const ShownLine& line) {
  SoftCanvas c(w, h);
  c.Clear(kBack);
  int x = r.left + (r.right - r.left - LineWidth(line)) / 2;
  for (const Shown& ch : line) {
    const softfont::Glyph& g = softfont::GlyphFor(ch.code);
    for (int row = -2; row <= 8; ++row)
      for (int col = 0; col < g.width; ++col)
        if (g.Ink(col, row)) c.PutPixel(x + col, r.top + softfont::kTopRow + row, kInk);
    if (ch.underline)
      for (int col = 0; col < g.width; ++col) c.PutPixel(x + col, r.top + softfont::kUnderlineRow, kInk);
    x += softfont::Advance(ch.code, false);
  }
  return c.Pixels();
}

Image Drawn(int w, int h, const Rect& r, std::string_view text) {
  SoftCanvas c(w, h);
  c.Clear(kBack);
  c.DrawText(text, r, kInk);
  return c.Pixels();
}

// The line the 8-bit code page form of a caption showed: one character a byte.
ShownLine FromBytes(std::string_view bytes, int underlined = -1) {
  ShownLine line;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    line.push_back({static_cast<unsigned char>(bytes[i]), static_cast<int>(i) == underlined});
  return line;
}

// Latin-1 letters written in UTF-8 draw what their bytes of the 8-bit code
// page drew, where the font has always looked them up.
TEST(SoftCanvasText, Latin1InUtf8DrawsAsTheCodePageBytesDid) {
  const struct {
    const char* utf8;
    ShownLine line;
  } cases[] = {
      {"Caf\xC3\xA9", FromBytes("Caf\xE9")},
      {"\xC3\x89t\xC3\xA9 \xC3\xA0 \xC3\x98ster\xC3\xB8", FromBytes("\xC9t\xE9 \xE0 \xD8ster\xF8")},
      {"&\xC3\x9Cn\xC3\xAF", FromBytes("\xDCn\xEF", 0)},
      {"Gr\xC3\xBC&\xC3\x9F", FromBytes("Gr\xFC\xDF", 3)},
      {"\xC3\x80\xC3\xBF", FromBytes("\xC0\xFF")},
  };
  const Rect r{2, 1, 98, 14};
  for (const auto& c : cases) {
    EXPECT_EQ(Drawn(100, 16, r, c.utf8).pixels, FromGlyphs(100, 16, r, c.line).pixels) << c.utf8;
    SoftCanvas canvas;
    EXPECT_EQ(canvas.MeasureText(c.utf8, 100).width, LineWidth(c.line)) << c.utf8;
  }
}

// Characters the font has no drawing for (a CJK ideograph, an emoji from
// beyond the first plane) show as boxes, one a character, each with the
// same advance.
TEST(SoftCanvasText, CjkAndEmojiDrawAsBoxes) {
  const char* text = "A\xE6\xBC\xA2\xF0\x9F\x98\x80&\xE5\xAD\x97" "B";  // "A漢😀&字B"
  const ShownLine line = {{U'A'}, {0x6F22}, {0x1F600}, {0x5B57, true}, {U'B'}};
  const Rect r{0, 0, 60, 13};
  const Image drawn = Drawn(60, 13, r, text);
  EXPECT_EQ(drawn.pixels, FromGlyphs(60, 13, r, line).pixels);

  const int box = softfont::Advance(kReplacement, false);
  EXPECT_EQ(softfont::Advance(0x6F22, false), box);
  EXPECT_EQ(softfont::Advance(0x1F600, false), box);
  SoftCanvas canvas;
  const int width = softfont::Advance(U'A', false) + 3 * box + softfont::Advance(U'B', false);
  EXPECT_EQ(canvas.MeasureText(text, 100).width, width);
  // The boxes' outlines are ink, their insides are not.
  int x = (60 - width) / 2 + softfont::Advance(U'A', false);
  for (int k = 0; k < 3; ++k, x += box) {
    for (int row = 0; row <= 6; ++row) {
      EXPECT_EQ(drawn.At(x, softfont::kTopRow + row), kInk) << "box " << k << " row " << row;
      EXPECT_EQ(drawn.At(x + 4, softfont::kTopRow + row), kInk) << "box " << k << " row " << row;
      for (int col = 1; col < 4; ++col)
        EXPECT_EQ(drawn.At(x + col, softfont::kTopRow + row), (row == 0 || row == 6) ? kInk : kBack);
    }
    EXPECT_EQ(drawn.At(x, softfont::kUnderlineRow), k == 2 ? kInk : kBack) << "the third box is the access key";
  }
}

// Width and line breaks count characters: a word of three letters of two
// bytes each is three letters wide.
TEST(SoftCanvasText, MeasuresAndBreaksByCharacter) {
  using softfont::Advance;
  SoftCanvas canvas;
  const int box = Advance(kReplacement, false);
  EXPECT_EQ(canvas.MeasureText("\xC3\xA9t\xC3\xA9", 100).width, 2 * Advance(0xE9, false) + Advance(U't', false));
  const char* twoWords = "\xE6\xBC\xA2\xE5\xAD\x97 \xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2";  // "漢字 漢字漢"
  const TextSize one = canvas.MeasureText(twoWords, 100);
  EXPECT_EQ(one.width, 5 * box + Advance(U' ', false));
  EXPECT_EQ(one.height, softfont::kLineHeight);
  const TextSize two = canvas.MeasureText(twoWords, 4 * box);
  EXPECT_EQ(two.height, 2 * softfont::kLineHeight);
  EXPECT_EQ(two.width, 3 * box);
  FontSpec bold;
  bold.weight = 700;
  canvas.SetFont(bold);
  EXPECT_EQ(canvas.MeasureText("\xE6\xBC\xA2", 100).width, box + 1);
}

// Bytes that are not UTF-8 are each one U+FFFD: a box apiece, never dropped.
TEST(SoftCanvasText, InvalidUtf8DrawsABoxForEachBadByte) {
  constexpr char32_t X = kReplacement;
  const struct {
    std::string text;
    ShownLine line;
  } cases[] = {
      {"\xFF", {{X}}},
      {"A\xC3", {{U'A'}, {X}}},                          // cut short at the end
      {"\xE6\xBC", {{X}, {X}}},                           // a CJK character cut short
      {"\xE6\xBCx", {{X}, {X}, {U'x'}}},
      {"\xED\xA0\x80", {{X}, {X}, {X}}},                   // a surrogate written as UTF-8
      {"\xC0\xAF", {{X}, {X}}},                           // an overlong "/"
      {"\xF4\x90\x80\x80", {{X}, {X}, {X}, {X}}},           // beyond U+10FFFF
      {"\x80\xBFz", {{X}, {X}, {U'z'}}},                  // stray continuation bytes
      {"&\xFF", {{X, true}}},                            // the access key mark before a bad byte
      {"\xE6\xBC&x", {{X}, {X}, {U'x', true}}},           // a cut sequence does not swallow the mark
      {"\xC3&&", {{X}, {U'&'}}},
      {std::string("a\0b", 3), {{U'a'}, {0}, {U'b'}}},     // a control character is a box too
      {"\t", {{U'\t'}}},
  };
  const Rect r{0, 0, 60, 13};
  for (const auto& c : cases) {
    EXPECT_EQ(Drawn(60, 13, r, c.text).pixels, FromGlyphs(60, 13, r, c.line).pixels) << c.text;
    SoftCanvas canvas;
    EXPECT_EQ(canvas.MeasureText(c.text, 60).width, LineWidth(c.line)) << c.text;
  }
}

// Any bytes at all: measured and drawn, in any width, bold or not, without
// a crash; the width is that of the characters the text decodes to.
TEST(SoftCanvasText, ArbitraryBytesNeverCrash) {
  std::vector<std::string> texts;
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    texts.push_back(std::string(1, c));
    texts.push_back(std::string("&") + c);
    texts.push_back(std::string("x ") + c + "&");
  }
  std::uint32_t seed = 12345;
  for (int n = 0; n < 2000; ++n) {
    std::string t;
    seed = seed * 1664525u + 1013904223u;
    const int length = static_cast<int>(seed >> 28);
    for (int k = 0; k < length; ++k) {
      seed = seed * 1664525u + 1013904223u;
      // Mostly the bytes around UTF-8's edges, with blanks, marks and breaks.
      const char pick[] = {'\xC2', '\xC3', '\xDF', '\xE0', '\xE6', '\xED', '\xEF', '\xF0', '\xF4', '\xF5',
                           '\x80', '\x9F', '\xA0', '\xBF', '\xFF', '&', ' ', '\n', '\r', 'a'};
      t += pick[(seed >> 16) % sizeof pick];
    }
    texts.push_back(std::move(t));
  }
  for (const std::string& t : texts) {
    SoftCanvas canvas(24, 30);
    for (int width : {0, 5, 24}) {
      for (int weight : {400, 700}) {
        FontSpec font;
        font.weight = weight;
        font.underline = weight == 700;
        canvas.SetFont(font);
        const TextSize size = canvas.MeasureText(t, width);
        EXPECT_GE(size.width, 0);
        canvas.DrawText(t, {0, 0, width, 30}, kInk);
      }
    }
    // On one line, the width is the characters' advances.
    if (t.find_first_of("\n &") == std::string::npos) {
      int width = 0;
      for (std::size_t i = 0; i < t.size();) {
        const char32_t c = text::NextCodePoint(t, i);
        if (c != U'\r') width += softfont::Advance(c, false);
      }
      canvas.SetFont(FontSpec{});
      EXPECT_EQ(canvas.MeasureText(t, 1000).width, width);
    }
  }
}

TEST(Regions, RectangleLessPixelsAndEllipse) {
  Region rect{Region::Kind::Rectangle, 5, 4, {{0, 0}}};
  EXPECT_FALSE(rect.Contains(0, 0));
  EXPECT_TRUE(rect.Contains(1, 0));
  EXPECT_TRUE(rect.Contains(4, 3));
  EXPECT_FALSE(rect.Contains(5, 3));
  EXPECT_FALSE(rect.Contains(-1, 2));
  Region oval{Region::Kind::Ellipse, 75, 23, {}};
  EXPECT_FALSE(oval.Contains(0, 0));
  EXPECT_TRUE(oval.Contains(37, 11));
  EXPECT_TRUE(oval.Contains(0, 11));
  EXPECT_FALSE(oval.Contains(2, 2));
}

#ifdef MELOWISP_HAVE_PNG
TEST(PngFiles, RoundTripAndBadFiles) {
  const std::string dir = ::testing::TempDir();
  Image image(3, 2, 0x112233);
  image.Set(2, 1, 0xFFFFFF);
  std::string error;
  ASSERT_TRUE(SavePng(dir + "/round.png", image, error)) << error;
  Image back;
  ASSERT_TRUE(LoadPng(dir + "/round.png", back, error)) << error;
  EXPECT_EQ(back.pixels, image.pixels);
  EXPECT_TRUE(back.opaque.empty());

  EXPECT_FALSE(LoadPng(dir + "/missing.png", back, error));
  EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
  EXPECT_EQ(back.width, 0);

  // A PNG cut short, and bytes that are no PNG at all.
  std::ifstream in(dir + "/round.png", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const std::string& bad : {bytes.substr(0, bytes.size() / 2), std::string("not a picture")}) {
    std::ofstream(dir + "/bad.png", std::ios::binary) << bad;
    error.clear();
    EXPECT_FALSE(LoadPng(dir + "/bad.png", back, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(back.width, 0);
  }
}

// A PNG whose header claims a picture far too big: refused before any pixel
// memory is taken.
TEST(PngFiles, AHugeDeclaredSizeIsRefused) {
  auto be32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  auto chunk = [&](const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return be32(static_cast<std::uint32_t>(data.size())) + body + be32(static_cast<std::uint32_t>(crc));
  };
  const std::string header = be32(100000) + be32(100000) + std::string{8, 2, 0, 0, 0};
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", "") + chunk("IEND", "");
  const std::string path = ::testing::TempDir() + "/huge.png";
  std::ofstream(path, std::ios::binary) << png;
  Image image;
  std::string error;
  EXPECT_FALSE(LoadPng(path, image, error));
  EXPECT_NE(error.find("size"), std::string::npos) << error;
}
#endif

}  // namespace
}  // namespace mw::platform
