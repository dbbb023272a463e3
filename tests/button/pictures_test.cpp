// Pictures: mask colour, silhouettes, greyscale, blend and the picture each
// look draws, on small fixtures.
#include <gtest/gtest.h>

#include "button/colors.h"
#include "button/picture.h"
#include "button_fixture.h"

namespace mw::button {
namespace {

using platform::MakeRgb;
using testing::ButtonOnCanvas;
using testing::PictureFromRows;

// kMask is the button's default mask colour, as the properties test checks. kDark and kLight give
// one dark and one light pixel for the silhouette tests, where only dark pixels survive.
constexpr Rgb kMask = 0xC0C0C0, kRed = MakeRgb(255, 0, 0), kDark = MakeRgb(100, 50, 0), kLight = MakeRgb(200, 200, 0);

// A button with no caption, so the picture sits in the middle.
struct PictureButton : ButtonOnCanvas {
  // The caption is cleared so that the picture alone decides the layout, and the 40x20 face leaves
  // room on every side for shifted copies.
  explicit PictureButton(PictureRef picture) : ButtonOnCanvas(40, 20) {
    button.SetCaption("");
    button.SetPictureNormal(std::move(picture));
  }
  // Reads the canvas relative to the picture's top-left corner as the button stored it in State().
  // An offset of (1,1) therefore lands where a copy shifted down-right would be, and negative
  // offsets read outside the picture.
  Rgb At(int dx, int dy) const { return Pixel(button.State().pictureX + dx, button.State().pictureY + dy); }
  // The derived face colour painted behind the picture, which a see-through mask pixel must show.
  Rgb Face() const { return button.Colors().faceColor; }
};

// Row 0: mask, red, dark, light.
PictureRef Strip() {
  // A single row: x=0 mask, x=1 red, x=2 dark, x=3 light. x=4 lies just past the picture, so only
  // a copy shifted right can reach it.
  return PictureFromRows({"mrdl"}, {{'m', kMask}, {'r', kRed}, {'d', kDark}, {'l', kLight}});
}

TEST(PictureMask, MaskColourShowsTheFaceUnlessSwitchedOff) {
  PictureButton t(Strip());
  EXPECT_EQ(t.At(0, 0), t.Face());
  EXPECT_EQ(t.At(1, 0), kRed);
  // No RedrawButton follows, so the setter itself must repaint for the mask pixel to read back as
  // kMask.
  t.button.SetUseMaskColor(false);
  EXPECT_EQ(t.At(0, 0), kMask);
}

TEST(PictureGreyscale, GreyWhileUpOnlyColourWhenHoveredOrDown) {
  PictureButton t(Strip());
  t.button.SetUseGreyscale(true);
  // While up and not hovered, red becomes the grey 76,76,76. This is the same value that the
  // PictureBits test expects from Grey(255, 0, 0).
  EXPECT_EQ(t.At(1, 0), MakeRgb(76, 76, 76));
  EXPECT_EQ(t.At(0, 0), t.Face()) << "mask still see-through";
  // Hover is set straight in State(), so an explicit RedrawButton is needed before the canvas
  // changes.
  t.button.State().isOver = true;
  t.button.RedrawButton(kStateUp, true);
  EXPECT_EQ(t.At(1, 0), kRed);
  t.button.State().isOver = false;
  // Pressed draws the picture moved by (1,1), so the red pixel at x=1 is read at (2,1).
  t.button.RedrawButton(kStateDown, true);
  EXPECT_EQ(t.At(2, 1), kRed) << "down: one pixel down-right, in colour";
}

TEST(PictureHoverHighlight, TwoThirdsOpaqueUntilHoveredThenRaisedOverItsShadow) {
  PictureButton t(Strip());
  t.button.SetButtonType(HoverHighlight);
  const Rgb f = t.Face();
  // Mixes two parts picture with one part face, per channel, with integer division rounding down.
  // For example, red's red channel becomes (2*255 + face red)/3.
  auto blend = [f](Rgb p) {
    return MakeRgb((2 * platform::RedOf(p) + platform::RedOf(f)) / 3, (2 * platform::GreenOf(p) + platform::GreenOf(f)) / 3,
                   (2 * platform::BlueOf(p) + platform::BlueOf(f)) / 3);
  };
  EXPECT_EQ(t.At(1, 0), blend(kRed));
  EXPECT_EQ(t.At(3, 0), blend(kLight));

  // Once hovered, the picture is drawn at (-1,-1) and a shadow-coloured copy at (+1,+1). The red
  // pixel at x=1 therefore shows at (0,-1), and its shadow at (2,1).
  t.button.State().isOver = true;
  t.button.RedrawButton(kStateUp, true);
  EXPECT_EQ(t.At(0, -1), kRed) << "picture one pixel up-left";
  EXPECT_EQ(t.At(2, 1), t.button.Colors().shadowColor) << "shadow copy one pixel down-right";
  // The light pixel at x=3 also gets a shadow at (4,1), unlike the disabled silhouettes, which
  // skip light pixels.
  EXPECT_EQ(t.At(4, 1), t.button.Colors().shadowColor) << "every non-mask pixel, light ones too";
}

TEST(PictureDisabled, DarkPixelsOnlyAsSilhouettes) {
  const struct {
    std::int32_t type;
    bool embossed;  // highlight copy at +1, shadow at 0
    int shadowShift;
  } cases[] = {{Standard3D, true, 0}, {99, true, 0}, {Soft3D, false, 0}, {Etched, false, 0}, {HoverHighlight, false, 13}};
  for (const auto& c : cases) {
    PictureButton t(Strip());
    t.button.SetButtonType(c.type);
    t.button.SetEnabled(false);
    const DerivedColors& col = t.button.Colors();
    const Rgb shadow = ShiftColor(col.shadowColor, c.shadowShift, false, false);
    // Both red and dark count as dark, so each becomes a silhouette in place.
    EXPECT_EQ(t.At(1, 0), shadow) << "type " << c.type;
    EXPECT_EQ(t.At(2, 0), shadow) << "type " << c.type;
    EXPECT_EQ(t.At(3, 0), t.Face()) << "light pixel skipped, type " << c.type;
    // Embossed types add a highlight copy one pixel down-right, so the dark pixel at x=2 shows
    // highlight at (3,1). Other types leave the face there.
    EXPECT_EQ(t.At(3, 1), c.embossed ? col.highlightColor : t.Face()) << "type " << c.type;
    EXPECT_EQ(t.At(4, 1), t.Face()) << "light pixel has no highlight copy either, type " << c.type;
  }
}

TEST(PictureDisabled, RoundedGradientDrawsTheGreyPictureMovedByOne) {
  PictureButton t(Strip());
  t.button.SetButtonType(RoundedGradient);
  t.button.SetEnabled(false);
  // Disabled RoundedGradient draws the greyscale picture moved by (1,1) instead of silhouettes, so
  // red at x=1 reads 76 grey at (2,1).
  EXPECT_EQ(t.At(2, 1), MakeRgb(76, 76, 76));
}

TEST(PictureBits, AFivePixelWidePictureKeepsItsRowsInEveryMode) {
  std::vector<std::string> rows = {"abcde", "fghij", "klmno"};
  std::vector<std::pair<char, Rgb>> key;
  for (char ch = 'a'; ch <= 'o'; ++ch) {
    const int i = ch - 'a';
    // Fifteen distinct colours, none equal to kMask, so every pixel is drawn and any swapped or
    // shifted row or column fails. For example, 'c' (i=2) is 40,180,6.
    key.emplace_back(ch, MakeRgb(10 + i * 15, 200 - i * 10, 3 * i));
  }
  const PictureRef p = PictureFromRows(rows, key);
  for (int mode = 0; mode < 4; ++mode) {  // plain, greyscale, blend, silhouette
    // The 9x5 canvas leaves two columns on each side and one row above and below the 5x3 picture
    // drawn at (2,1).
    ButtonOnCanvas t(9, 5);
    t.canvas.Clear(0x204060);
    // The seventh argument is the silhouette colour, with -1 for none. The last two arguments turn
    // on greyscale and blend.
    t.button.DrawPictureBits(2, 1, 5, 3, p, kMask, mode == 3 ? 0x0000FF : -1, false, mode == 1, mode == 2);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) {
        const Rgb src = p->image.At(x, y);
        const int r = platform::RedOf(src), g = platform::GreenOf(src), b = platform::BlueOf(src);
        const int grey = Grey(r, g, b);
        // Blend mixes with the canvas underneath. 0x204060 gives red 0x60, green 0x40 and blue
        // 0x20, so red sits in the low byte. For example, a red channel of 10 becomes (20+96)/3 =
        // 38.
        const Rgb want = mode == 0   ? src
                         : mode == 1 ? MakeRgb(grey, grey, grey)
                         : mode == 2 ? MakeRgb((2 * r + 0x60) / 3, (2 * g + 0x40) / 3, (2 * b + 0x20) / 3)
                                     : 0x0000FF;
        ASSERT_EQ(t.Pixel(2 + x, 1 + y), want) << "mode " << mode << " at " << x << "," << y;
      }
    }
    // Both probes are the first pixel outside the picture's columns, so a row drawn too wide or
    // shifted shows here.
    EXPECT_EQ(t.Pixel(7, 1), 0x204060u) << "nothing right of the picture";
    EXPECT_EQ(t.Pixel(1, 2), 0x204060u) << "nothing left of the picture";
  }
}

TEST(PictureBits, SizesZeroNegativeAndIcons) {
  ButtonOnCanvas t(12, 12);
  const PictureRef p = PictureFromRows({"rr", "rr"}, {{'r', kRed}});
  t.canvas.Clear(0);
  // Zero width draws nothing.
  t.button.DrawPictureBits(0, 0, 0, 2, p, kMask, -1, false, false, false);
  EXPECT_EQ(t.Pixel(0, 0), 0u);
  // Negative width and height fall back to the picture's own 2x2, so (1,1) is red and (2,2) is
  // untouched.
  t.button.DrawPictureBits(0, 0, -1, -1, p, kMask, -1, false, false, false);
  EXPECT_EQ(t.Pixel(1, 1), kRed) << "negative size: the picture's own";
  EXPECT_EQ(t.Pixel(2, 2), 0u);

  platform::Image icon(2, 1, kRed);
  // Only the left pixel of the icon is opaque, so the right one must leave the canvas as it was.
  icon.opaque = {1, 0};
  t.canvas.Clear(0);
  t.button.DrawPictureBits(4, 4, 2, 1, MakePicture(icon, "icon"), t.button.Colors().maskColorValue, -1, false, false,
                           false);
  EXPECT_EQ(t.Pixel(4, 4), kRed);
  EXPECT_EQ(t.Pixel(5, 4), 0u) << "see-through part of an icon";
  t.canvas.Clear(0);
  // Drawn at (-1,-1), so only the bottom-right picture pixel lands on the canvas, at (0,0).
  t.button.DrawPictureBits(-1, -1, 2, 2, p, kMask, -1, false, false, false);
  EXPECT_EQ(t.Pixel(0, 0), kRed) << "clipped at the surface edge";
}

TEST(PictureLooks, PictureOverWithoutPictureNormalIsNeverDrawn) {
  ButtonOnCanvas t(40, 20);
  t.button.SetCaption("");
  t.button.SetPictureOver(PictureFromRows({"rr"}, {{'r', kRed}}));
  t.button.State().isOver = true;
  t.button.RedrawButton(kStateUp, true);
  // Scans the whole canvas, so kRed appearing anywhere fails.
  for (Rgb px : t.canvas.Pixels().pixels) ASSERT_NE(px, kRed);
}

TEST(PictureLooks, PictureOverWhileHoveredAndDown) {
  PictureButton t(PictureFromRows({"rr"}, {{'r', kRed}}));
  t.button.SetPictureOver(PictureFromRows({"dd"}, {{'d', kDark}}));
  EXPECT_EQ(t.At(0, 0), kRed);
  t.button.State().isOver = true;
  t.button.RedrawButton(kStateUp, true);
  EXPECT_EQ(t.At(0, 0), kDark);
  // Still hovered while pressed, so the over picture is drawn, moved by (1,1).
  t.button.RedrawButton(kStateDown, true);
  EXPECT_EQ(t.At(1, 1), kDark);
  t.button.SetButtonType(Etched);
  t.button.RedrawButton(kStateDown, true);
  EXPECT_EQ(t.At(0, 0), kDark) << "Etched keeps the picture in place";
}

TEST(PictureEffects, ShadowDrawsOneDarkerCopyDownRight) {
  const struct {
    std::int32_t effect;
    std::optional<int> belowRight, aboveLeft;  // shading amounts
  } cases[] = {{EffectNone, {}, {}}, {EffectRaised, -40, 40}, {EffectSunken, 40, -40}, {EffectShadow, -40, {}}};
  for (const auto& c : cases) {
    PictureButton t(PictureFromRows({"r"}, {{'r', kRed}}));
    t.button.SetSpecialEffect(c.effect);
    const Rgb f = t.Face();
    // With no amount, that side must stay plain face.
    auto shade = [&](std::optional<int> amount) { return amount ? ShiftColor(f, *amount, false, false) : f; };
    EXPECT_EQ(t.At(0, 0), kRed);
    EXPECT_EQ(t.At(1, 1), shade(c.belowRight)) << "effect " << c.effect;
    EXPECT_EQ(t.At(-1, -1), shade(c.aboveLeft)) << "effect " << c.effect;
  }
}

}  // namespace
// The sides a bitmap file claims are read from its header alone, so that a
// file claiming a huge picture is refused before anything is decoded.
TEST(PictureFiles, BitmapSidesComeFromTheHeader) {
  // Builds a 26-byte file start: "BM", the info-header size at offset 14, then the width and
  // height. The old 12-byte header stores 2-byte sides at 18 and 20. Other headers store 4-byte
  // sides at 18 and 22. keep cuts the bytes short.
  auto header = [](std::uint32_t headerSize, std::int64_t w, std::int64_t h, std::size_t keep = 26) {
    std::string b(26, '\0');
    b[0] = 'B';
    b[1] = 'M';
    auto put = [&](std::size_t at, std::uint32_t v, std::size_t n) {
      // Writes v little-endian, so byte i holds bits 8i to 8i+7. For example, 48 in 4 bytes is
      // 0x30,0,0,0.
      for (std::size_t i = 0; i < n; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(14, headerSize, 4);
    if (headerSize == 12) {
      // Negative sides are cast to their two's-complement bytes. The cases expect a negative
      // height to read back as its size, 32, while a negative width stays -5.
      put(18, static_cast<std::uint32_t>(w), 2);
      put(20, static_cast<std::uint32_t>(h), 2);
    } else {
      put(18, static_cast<std::uint32_t>(w), 4);
      put(22, static_cast<std::uint32_t>(h), 4);
    }
    return b.substr(0, keep);
  };
  const struct {
    const char* what;
    std::string head;
    std::optional<std::int64_t> width, height;
  } cases[] = {
      {"a newer header", header(40, 48, 32), 48, 32},
      {"rows top-down (negative height)", header(40, 48, -32), 48, 32},
      {"a huge claim", header(124, 100000, 100000), 100000, 100000},
      {"a negative width", header(40, -5, 10), -5, 10},
      {"the old header, 16-bit sides", header(12, 65535, 3), 65535, 3},
      {"cut short", header(40, 48, 32, 20), std::nullopt, std::nullopt},
      {"not a bitmap", "GIF89a" + std::string(20, '\0'), std::nullopt, std::nullopt},
      {"empty", "", std::nullopt, std::nullopt},
  };
  // The 20-byte case ends after the width field, so the height cannot be read and no sides come
  // back. 65535 in the old header reads as unsigned.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto sides = BitmapFileSides(c.head);
    // Sides must be missing exactly when the case expects none, and 100000 must come back as
    // claimed so that a caller can refuse it.
    ASSERT_EQ(sides.has_value(), c.width.has_value());
    if (!sides) continue;
    EXPECT_EQ(sides->width, *c.width);
    EXPECT_EQ(sides->height, *c.height);
  }
}

}  // namespace mw::button
