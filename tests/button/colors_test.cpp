// Colour arithmetic and the derived colours of every colour scheme.
#include <gtest/gtest.h>

#include "button/colors.h"
#include "button_fixture.h"

namespace mw::button {
namespace {

using platform::MakeRgb;

// One row of the ShiftColor table: the colour, the signed amount, the two flags and the colour
// expected back.
struct ShiftCase {
  Rgb colour;
  int amount;
  bool proportionalBlue, softBevel;
  Rgb expected;
};

// Each channel moves by the amount and is clamped to 0..255, so 0x80 + 47 = 0xAF. Soft bevel
// halves the amount toward zero: 47 becomes 23 (0x97) and -47 becomes -23 (0x69). A halved 1 or -1
// is 0, so the colour is unchanged. The high byte is blue, and with proportionalBlue it moves by
// its own amount, as the inline comments give.
TEST(ShiftColor, ClampsHalvesAndMovesBlueInProportion) {
  const ShiftCase cases[] = {
      {0x808080, 47, false, false, 0xAFAFAF},
      {0x808080, 47, false, true, 0x979797},    // soft bevel: 23
      {0x808080, -47, false, true, 0x696969},   // -23, toward zero
      {0xC0C0C0, -192, false, false, 0x000000}, // every channel clamped at 0
      {0xFF8040, 48, true, false, 0xFFB070},    // blue 255 + 63 clamped
      {0x8000C0, -48, true, false, 0x600090},   // blue 128 - 32, green clamped
      {0x123456, 1, false, true, 0x123456},     // +1 halves to 0
      {0x123456, -1, false, true, 0x123456},
      {0x123456, 0, true, false, 0x123456},
      {0xFFFFFF, 10, false, false, 0xFFFFFF},
  };
  for (const ShiftCase& c : cases) {
    EXPECT_EQ(ShiftColor(c.colour, c.amount, c.proportionalBlue, c.softBevel), c.expected)
        << std::hex << c.colour << " by " << std::dec << c.amount << " blue " << c.proportionalBlue << " soft "
        << c.softBevel;
  }
}

// Each channel becomes 176 + (255 - 176) * channel / 255 in integer arithmetic. So black gives
// 0xB0 everywhere and white stays white. In the last case the low byte 10 gives 176 + 790 / 255 =
// 179.
TEST(LightenColor, TintsTowardWhite) {
  EXPECT_EQ(LightenColor(0x000000, 176), 0xB0B0B0u);
  EXPECT_EQ(LightenColor(0xFFFFFF, 176), 0xFFFFFFu);
  EXPECT_EQ(LightenColor(0x000000, 128), 0x808080u);
  EXPECT_EQ(LightenColor(0x6A240A, 176), MakeRgb(176 + 79 * 10 / 255, 176 + 79 * 36 / 255, 176 + 79 * 106 / 255));
}

// Pure white gives 254, not 255. Halves round to even: red 5 weighs 1.5 and becomes 2, red 15
// weighs 4.5 and becomes 4.
TEST(Grey, WeightsChannelsAndRoundsHalvesToEven) {
  struct Case {
    int r, g, b, grey;
  } cases[] = {{255, 0, 0, 76}, {0, 255, 0, 150}, {0, 0, 255, 28}, {255, 255, 255, 254}, {0, 0, 0, 0},
               {5, 0, 0, 2} /* 1.5 -> 2 */, {15, 0, 0, 4} /* 4.5 -> 4 */};
  for (const Case& c : cases) EXPECT_EQ(Grey(c.r, c.g, c.b), c.grey) << c.r << "," << c.g << "," << c.b;
}

// With the high byte 0x80, the low byte picks a system colour of the canvas, up to 0x1E. Index
// 0x1F, an index with bits above its low byte, a palette index with no palette, and other high
// bytes all give 0. A high byte of 0x02 keeps the RGB.
TEST(TranslateColor, ResolvesSystemReferencesAndRefusesTheRest) {
  platform::SoftCanvas desktop(1, 1);
  struct Case {
    OleColor in;
    Rgb out;
  } cases[] = {
      {0x00123456, 0x123456},
      {0x8000000F, MakeRgb(212, 208, 200)},  // button face of the simulated desktop
      {0x80000012, 0x000000},                // button text
      {0x80000014, 0xFFFFFF},                // button highlight
      {0x8000001E, MakeRgb(212, 208, 200)},  // the last index
      {0x8000001F, 0},                       // no such system colour
      {0x800001FF, 0},                       // index with more than its low byte
      {0x01000005, 0},                       // palette index, and no palette
      {0x02123456, 0x123456},                // palette-relative RGB is the RGB
      {0xFF000000, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TranslateColor(c.in, desktop), c.out) << std::hex << c.in;
}

// Supplies the ambient colours that the Container scheme takes. Both text colours come out as
// 0x0000FF in that case.
class ContainerSite : public ButtonSite {
 public:
  OleColor ContainerBackColor() const override { return 0x808080; }
  OleColor ContainerForeColor() const override { return 0x0000FF; }
};

// The name becomes the test's name through the lambda of the instantiation.
struct SchemeCase {
  const char* name;
  std::int32_t scheme;
  DerivedColors expected;
};

class ColorSchemes : public ::testing::TestWithParam<SchemeCase> {};

// The stored colours are set before the scheme, so SetColorScheme derives from them. The System,
// ClassicGrey and Unknown rows show that only Custom and Container keep the stored 0x808080 face.
// The bright face is the face shifted by 48 without proportional blue in every scheme, because the
// button type is left as the fixture made it.
TEST_P(ColorSchemes, DeriveEveryColourFromOneFace) {
  platform::SoftCanvas canvas(10, 10);
  ContainerSite site;
  FacetButton b(canvas, &site);
  b.InitProperties();
  b.SetBackColor(0x808080);
  b.SetBackOver(0x808080);
  b.SetForeColor(0x00FF00);
  b.SetForeOver(0xFF0000);
  b.SetMaskColor(0x8000000F);
  b.SetColorScheme(GetParam().scheme);
  const DerivedColors& got = b.Colors();
  const DerivedColors& want = GetParam().expected;
  EXPECT_EQ(got.faceColor, want.faceColor);
  EXPECT_EQ(got.textColor, want.textColor);
  EXPECT_EQ(got.textOverColor, want.textOverColor);
  EXPECT_EQ(got.shadowColor, want.shadowColor);
  EXPECT_EQ(got.lightColor, want.lightColor);
  EXPECT_EQ(got.highlightColor, want.highlightColor);
  EXPECT_EQ(got.darkShadowColor, want.darkShadowColor);
  EXPECT_EQ(got.hoverFrameColor, want.hoverFrameColor);
  EXPECT_EQ(got.hoverFillColor, want.hoverFillColor);
  EXPECT_EQ(got.maskColorValue, MakeRgb(212, 208, 200)) << "mask colour resolved in every scheme";
  EXPECT_EQ(got.brightFaceColor, ShiftColor(want.faceColor, 48, false, false));
}

// The face and selection colours of the simulated desktop, which the System and Container rows
// expect.
const Rgb kSimFace = MakeRgb(212, 208, 200), kSimSelection = MakeRgb(10, 36, 106);

// Scheme number 7 is outside the named schemes and derives exactly what System does.
INSTANTIATE_TEST_SUITE_P(
    AllSchemes, ColorSchemes,
    ::testing::Values(
        SchemeCase{"System", SystemColors,
                   {kSimFace, MakeRgb(212, 208, 200), 0xFFFFFF, 0x808080, MakeRgb(64, 64, 64), 0, 0, 0, 0,
                    kSimSelection, LightenColor(kSimSelection, 176)}},
        SchemeCase{"Custom", CustomColors,
                   {0x808080, 0x9F9F9F, 0xAFAFAF, 0x404040, 0x000000, 0x00FF00, 0xFF0000, 0, 0, 0x000000, 0x808080}},
        SchemeCase{"ClassicGrey", ClassicGrey,
                   {0xC0C0C0, 0xDFDFDF, 0xFFFFFF, 0x808080, 0x000000, 0, 0, 0, 0, 0x800000, 0xD1ADAD}},
        SchemeCase{"Container", ContainerColors,
                   {0x808080, 0x9F9F9F, 0xAFAFAF, 0x404040, 0x000000, 0x0000FF, 0x0000FF, 0, 0, kSimSelection,
                    LightenColor(kSimSelection, 176)}},
        SchemeCase{"UnknownIsSystem", 7,
                   {kSimFace, MakeRgb(212, 208, 200), 0xFFFFFF, 0x808080, MakeRgb(64, 64, 64), 0, 0, 0, 0, kSimSelection,
                    LightenColor(kSimSelection, 176)}}),
    [](const auto& param) { return std::string(param.param.name); });

// A black face shows the derivation by shifting: the highlight is 0 + 47 = 0x2F and the dark
// shadow clamps at 0. Proportional blue appears only once ApplyColorScheme runs after the type
// change. It then gives 0xFFB070, as in the ShiftColor table. SetSoftBevel re-derives by itself,
// and the shadow's -64 becomes -32.
TEST(ColorSchemeEdges, CustomBlackAndProportionalBlueForRoundedGradient) {
  testing::ButtonOnCanvas t;
  t.button.SetBackColor(0);
  t.button.SetColorScheme(CustomColors);
  EXPECT_EQ(t.button.Colors().highlightColor, 0x2F2F2Fu);
  EXPECT_EQ(t.button.Colors().darkShadowColor, 0u);

  t.button.SetBackColor(0xFF8040);
  t.button.SetButtonType(RoundedGradient);
  EXPECT_EQ(t.button.Colors().brightFaceColor, ShiftColor(0xFF8040, 48, false, false))
      << "setting the type does not derive the colours again";
  t.button.ApplyColorScheme();
  EXPECT_EQ(t.button.Colors().brightFaceColor, 0xFFB070u);

  t.button.SetSoftBevel(true);
  EXPECT_EQ(t.button.Colors().shadowColor, ShiftColor(0xFF8040, -32, false, false)) << "soft bevel halves shading";
}

// The pixel check shows that the painted face also takes the desktop colour, not 0xD8E9EC.
TEST(ColorSchemeEdges, SystemSchemeIgnoresStoredFaceColour) {
  testing::ButtonOnCanvas t;
  t.button.SetBackColor(0xD8E9EC);
  t.button.SetColorScheme(SystemColors);
  EXPECT_EQ(t.button.Colors().faceColor, kSimFace);
  EXPECT_EQ(t.Pixel(10, 10), kSimFace);
}

}  // namespace
}  // namespace mw::button
