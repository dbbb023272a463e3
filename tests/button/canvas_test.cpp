// The software canvas: the primitives the button is drawn with, exact to the
// pixel, and its picture files.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/sim/canvas/soft_canvas.h"
#include "platform/sim/canvas/soft_font.h"
#ifdef MELOWISP_HAVE_PNG
#include <zlib.h>

#include "platform/sim/canvas/png_io.h"
#endif

namespace mw::platform {
namespace {

constexpr Rgb kBack = 0x101010, kInk = 0xABCDEF;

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

TEST(SoftCanvasText, EveryLatinLetterHasItsOwnGlyph) {
  const softfont::Glyph& unknown = softfont::GlyphFor('?');
  for (int c = 0xC0; c <= 0xFF; ++c) {
    if (c == 0xD7 || c == 0xF7) continue;
    const softfont::Glyph& g = softfont::GlyphFor(static_cast<unsigned char>(c));
    EXPECT_NE(&g, &unknown) << std::hex << c;
    EXPECT_GT(g.width, 0);
  }
  EXPECT_EQ(&softfont::GlyphFor(0x7F), &unknown);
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
