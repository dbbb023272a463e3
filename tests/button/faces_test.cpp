// The faces of the fourteen types: a few pixels per look that show each
// step (corners, bevel colours, gradient rows, trims, the focus mark present
// or absent), on a 75 x 23 button in the ClassicGrey scheme, whose derived
// colours are fixed numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "button_fixture.h"

namespace mw::button {
namespace {

using testing::ButtonOnCanvas;

// ClassicGrey: face, shadow, light, highlight, dark shadow, the hover tints.
constexpr Rgb F = 0xC0C0C0, S = 0x808080, L = 0xDFDFDF, Hi = 0xFFFFFF, D = 0x000000;
// ClassicGrey's hover frame and hover fill, the same numbers as that scheme's row in colors_test.
constexpr Rgb HF = 0x800000, HFill = 0xD1ADAD;
// A pixel under the focus frame is expected as its colour XOR white.
constexpr Rgb kInv = 0xFFFFFF;   // the focus frame inverts
// Fills the parent image, so any pixel copied from behind the button reads as this value.
constexpr Rgb kParent = 0x123456;  // what lies behind a Transparent button

// Hover is set through isOver, Down by redrawing in kStateDown, and Disabled through
// SetEnabled(false).
enum class Look { Up, Hover, Down, Disabled };
// Bit flags, combined with | in the cases.
enum Mods { kNone = 0, kFocus = 1, kDefault = 2, kNoFocusRect = 4 };

struct Px {
  int x, y;
  Rgb colour;
};

// One look of one type, with the modifier flags and only the pixels worth checking; all other
// pixels go unchecked.
struct FaceCase {
  std::int32_t type;
  Look look;
  int mods;
  std::vector<Px> pixels;
};

// Builds the failure message. The looks array follows the order of the Look enum.
std::string Name(const FaceCase& c) {
  const char* looks[] = {"up", "hover", "down", "disabled"};
  std::string name = "type " + std::to_string(c.type) + " " + looks[static_cast<int>(c.look)];
  if (c.mods & kFocus) name += " focused";
  if (c.mods & kDefault) name += " default";
  if (c.mods & kNoFocusRect) name += " without focus rectangle";
  return name;
}

// Built once and kept in a static. The focus mark is probed where each type insets it: 4 for the
// 3D types, 3 for the thin and hover types, and 6 for GradientFramed. In Standard3D as the
// default, the dark frame at the edge pushes the whole bevel one pixel inward, so the highlight
// moves from (0,0) to (1,1). Type 0 and the type past the last one paint the face colour only.
const std::vector<FaceCase>& Cases() {
  static const std::vector<FaceCase> cases = {
      // FramedRaised: dark frame, two rings one pixel in.
      {FramedRaised, Look::Up, kFocus, {{0, 5, D}, {1, 1, Hi}, {1, 21, S}, {73, 21, S}, {2, 2, Hi}, {72, 20, S},
                                        {4, 4, F ^ kInv}}},
      {FramedRaised, Look::Down, kFocus, {{0, 5, D}, {1, 1, S}, {73, 21, Hi}, {2, 2, S}, {72, 20, Hi},
                                          {4, 4, F ^ kInv}}},
      {FramedRaised, Look::Disabled, kFocus, {{0, 5, D}, {1, 1, Hi}, {73, 21, S}, {4, 4, F}}},
      // Standard3D: the dark frame and focus frame only as the default.
      {Standard3D, Look::Up, kFocus, {{0, 0, Hi}, {74, 22, D}, {1, 1, L}, {73, 21, S}, {4, 4, F}}},
      {Standard3D, Look::Up, kFocus | kDefault,
       {{0, 0, D}, {1, 1, Hi}, {73, 21, D}, {2, 2, L}, {72, 20, S}, {4, 4, F ^ kInv}}},
      {Standard3D, Look::Up, kFocus | kDefault | kNoFocusRect, {{0, 0, Hi}, {74, 22, D}, {1, 1, L}, {4, 4, F}}},
      {Standard3D, Look::Down, kFocus, {{0, 0, D}, {74, 22, Hi}, {1, 1, S}, {73, 21, L}, {4, 4, F}}},
      {Standard3D, Look::Down, kFocus | kDefault, {{0, 0, D}, {74, 22, D}, {1, 1, S}, {73, 21, S}, {2, 2, F},
                                                   {4, 4, F ^ kInv}}},
      {Standard3D, Look::Disabled, kNone, {{0, 0, Hi}, {74, 22, D}, {1, 1, L}, {73, 21, S}}},
      // Soft3D: light shifted by 8 instead of a dark edge.
      {Soft3D, Look::Up, kFocus, {{0, 0, 0xE7E7E7}, {74, 22, S}, {1, 1, 0xE7E7E7}, {73, 21, S}, {4, 4, F ^ kInv}}},
      {Soft3D, Look::Down, kFocus, {{0, 0, S}, {74, 22, 0xE7E7E7}, {1, 1, S}, {73, 21, 0xE7E7E7}, {4, 4, F ^ kInv}}},
      {Soft3D, Look::Disabled, kFocus, {{0, 0, 0xE7E7E7}, {74, 22, S}, {4, 4, F}}},
      // ThinRaised and HoverThin: one ring; the frame inset is 3.
      {ThinRaised, Look::Up, kFocus, {{0, 0, Hi}, {74, 22, S}, {1, 1, F}, {3, 3, F ^ kInv}}},
      {ThinRaised, Look::Down, kNone, {{0, 0, S}, {74, 22, Hi}, {1, 1, F}, {3, 3, F}}},
      {ThinRaised, Look::Disabled, kFocus, {{0, 0, Hi}, {74, 22, S}, {3, 3, F}}},
      {HoverThin, Look::Up, kNone, {{0, 0, F}, {74, 22, F}}},
      {HoverThin, Look::Hover, kFocus, {{0, 0, Hi}, {74, 22, S}, {3, 3, F ^ kInv}}},
      {HoverThin, Look::Down, kNone, {{0, 0, S}, {74, 22, Hi}}},
      {HoverThin, Look::Disabled, kNone, {{0, 0, F}, {74, 22, F}}},
      // HoverRaised: flat until hovered, then the full bevel.
      {HoverRaised, Look::Up, kNone, {{0, 0, F}, {1, 1, F}, {74, 22, F}}},
      {HoverRaised, Look::Hover, kNone, {{0, 0, Hi}, {74, 22, D}, {1, 1, L}, {73, 21, S}}},
      {HoverRaised, Look::Down, kFocus, {{0, 0, D}, {74, 22, Hi}, {1, 1, S}, {73, 21, L}, {3, 3, F ^ kInv}}},
      {HoverRaised, Look::Disabled, kNone, {{0, 0, F}, {1, 1, F}}},
      // HoverHighlight: fill and frame in the selection tints.
      {HoverHighlight, Look::Up, kNone, {{0, 0, F}, {5, 5, F}}},
      {HoverHighlight, Look::Hover, kFocus, {{0, 0, HF}, {74, 22, HF}, {5, 5, HFill}, {3, 3, HFill ^ kInv}}},
      {HoverHighlight, Look::Down, kNone, {{0, 0, HF}, {5, 5, F}}},  // from the keyboard: no fill
      {HoverHighlight, Look::Disabled, kNone, {{0, 0, F}, {5, 5, F}}},
      // PictureOnly: nothing but the face colour.
      {PictureOnly, Look::Up, kFocus, {{0, 0, F}, {3, 3, F}}},
      {PictureOnly, Look::Down, kFocus, {{0, 0, F}, {3, 3, F}}},
      // Transparent: the parent's pixels.
      {Transparent, Look::Up, kFocus, {{0, 0, kParent}, {74, 22, kParent}, {3, 3, kParent ^ kInv}}},
      {Transparent, Look::Disabled, kFocus, {{0, 0, kParent}, {3, 3, kParent}}},
      // Oval: outline only while hovered; never a focus frame.
      {Oval, Look::Up, kFocus, {{37, 0, F}, {0, 0, F}, {37, 3, F}}},
      {Oval, Look::Hover, kNone, {{37, 0, S}, {37, 1, S}, {37, 2, F}, {0, 0, F}}},
      {Oval, Look::Down, kFocus, {{37, 0, D}, {37, 1, D}, {37, 5, 0xA0A0A0}, {0, 0, F}, {37, 3, 0xA0A0A0}}},
      {Oval, Look::Disabled, kNone, {{37, 0, F}}},
      // RoundedGradient: bright face F0F0F0, shades with proportional blue.
      {RoundedGradient, Look::Up, kNone,
       {{0, 5, 0x733C00}, {1, 1, 0x7B4D10}, {73, 21, 0x7B4D10}, {30, 1, 0xFFFFFF}, {30, 2, 0xFCFAFA},
        {1, 10, 0xEAEBEB}, {2, 10, 0xE4E6E6}, {73, 10, 0xC3CCCC}, {72, 10, 0xD2D8D8}, {30, 21, 0xB4C0C0},
        {30, 20, 0xC8D0D0}, {5, 3, 0xEDEDED}, {5, 19, 0xD6DBDB}}},
      {RoundedGradient, Look::Up, kFocus | kNoFocusRect, {{30, 1, 0xFFFFFF}, {4, 4, 0xEBECEC}}},
      {RoundedGradient, Look::Up, kFocus,
       {{30, 1, 0xFFE7CE}, {30, 2, 0xF7D7BD}, {1, 5, 0xE7AE8C}, {2, 5, 0xF0D1B5}, {72, 5, 0xF0D1B5},
        {30, 21, 0xEF826B}, {30, 20, 0xE7AE8C}, {1, 1, 0x7B4D10}}},
      {RoundedGradient, Look::Up, kDefault, {{30, 1, 0xFFE7CE}, {1, 5, 0xE7AE8C}}},
      {RoundedGradient, Look::Hover, kFocus,
       {{30, 1, 0xCEF3FF}, {30, 2, 0x8CDBFF}, {1, 5, 0x31B2FF}, {2, 5, 0x6BCBFF}, {72, 5, 0x6BCBFF},
        {30, 21, 0x0096E7}, {30, 20, 0x31B2FF}, {0, 5, 0x733C00}}},
      {RoundedGradient, Look::Down, kFocus,
       {{0, 5, 0x733C00}, {1, 1, 0x7B4D10}, {30, 21, 0xD8E0E0}, {30, 20, 0xD2DADA}, {73, 10, 0xCDD5D5},
        {72, 10, 0xF0F0F0}, {30, 1, 0xA7B0B0}, {30, 2, 0xAFB8B8}, {1, 10, 0xA7B0B0}, {2, 10, 0xB2BABA},
        {5, 3, 0xB2BABA}, {5, 19, 0xC4CCCC}}},
      {RoundedGradient, Look::Disabled, kFocus, {{5, 5, 0xD2D8D8}, {0, 5, 0x879C9C}, {1, 1, 0x96A8A8}}},
      // RoundedFramed: light inner face, dark rounded frame, soft bevel.
      {RoundedFramed, Look::Up, kFocus,
       {{5, 5, L}, {0, 5, D}, {1, 1, D}, {73, 21, D}, {1, 2, F}, {10, 2, Hi}, {2, 10, Hi}, {3, 3, Hi}, {72, 10, F},
        {10, 20, F}, {71, 19, F}, {73, 10, S}, {10, 21, S}, {72, 20, S}, {4, 4, L}}},
      {RoundedFramed, Look::Disabled, kNone, {{5, 5, L}, {1, 1, D}, {10, 2, Hi}, {73, 10, S}}},
      {RoundedFramed, Look::Down, kFocus,
       {{5, 5, 0x707070}, {0, 5, D}, {1, 5, 0x404040}, {2, 5, 0x606060}, {2, 2, 0x404040}, {3, 3, 0x606060},
        {1, 1, D}, {72, 10, S}, {10, 20, S}, {71, 19, S}, {73, 10, 0x707070}, {10, 21, 0x707070},
        {73, 20, 0x606060}, {2, 21, 0x606060}, {73, 2, 0x606060}, {4, 4, 0x707070}}},
      // Etched: etched double edge, a box around the caption for the focus.
      {Etched, Look::Up, kFocus,
       {{5, 5, 0xCCCCCC}, {0, 0, 0x666666}, {73, 5, 0x666666}, {74, 5, Hi}, {5, 22, Hi}, {1, 21, 0x9A9A9A},
        {73, 1, 0x9A9A9A}, {36, 11, 0xCC9999}, {4, 4, 0xCCCCCC}}},
      {Etched, Look::Up, kFocus | kNoFocusRect, {{36, 11, 0xCCCCCC}}},
      {Etched, Look::Down, kFocus,
       {{5, 5, 0x909090}, {0, 0, 0x666666}, {73, 21, 0x666666}, {74, 5, Hi}, {5, 22, Hi}, {74, 22, Hi},
        {36, 11, 0xCC9999}}},
      {Etched, Look::Disabled, kFocus, {{5, 5, F}, {0, 0, S}, {74, 22, S}, {36, 11, F}}},
      // GradientFramed: step 58 / 23 from the highlight; double frame, bars.
      {GradientFramed, Look::Up, kFocus,
       {{0, 5, 0x4E4E4E}, {1, 5, 0xB7B7B7}, {10, 21, 0xB7B7B7}, {5, 2, Hi}, {5, 3, Hi}, {2, 5, Hi}, {3, 20, Hi},
        {10, 4, 0xF5F5F5}, {10, 5, 0xF2F2F2}, {10, 20, 0xCDCDCD}, {6, 6, 0xF0F0F0 ^ kInv}}},
      {GradientFramed, Look::Hover, kNone, {{10, 10, L}, {10, 4, L}, {0, 5, 0x4E4E4E}, {5, 2, Hi}}},
      {GradientFramed, Look::Down, kFocus,
       {{10, 10, 0xB7B7B7}, {1, 1, 0xB7B7B7}, {0, 5, 0x505050}, {10, 21, Hi}, {73, 10, Hi}, {73, 21, Hi},
        {6, 6, 0xB7B7B7 ^ kInv}}},
      {GradientFramed, Look::Disabled, kFocus, {{10, 4, 0xF5F5F5}, {0, 5, 0x4E4E4E}, {5, 2, Hi}, {6, 6, 0xF0F0F0}}},
      // Types without a face: the face colour only.
      {0, Look::Down, kFocus, {{0, 0, F}, {4, 4, F}}},
      {kLastButtonType + 1, Look::Up, kFocus, {{0, 0, F}, {4, 4, F}}},
  };
  return cases;
}

// A fresh ButtonOnCanvas per case keeps state from leaking between cases. The parent is the same
// size as the button, so a Transparent capture is kParent everywhere.
TEST(Faces, EachLookDrawsItsSteps) {
  platform::Image parent(75, 23, kParent);
  for (const FaceCase& c : Cases()) {
    ButtonOnCanvas t(75, 23);
    t.site.parent = &parent;
    t.site.displayAsDefault = (c.mods & kDefault) != 0;
    // An empty caption keeps text ink off the probed pixels.
    t.button.SetCaption("");
    t.button.SetColorScheme(ClassicGrey);
    t.button.SetButtonType(c.type);
    t.button.Show();  // a Transparent button captures the parent when shown
    t.button.SetShowFocusRect((c.mods & kNoFocusRect) == 0);
    // Focus and hover are written straight into the state, with no events, and only show at the
    // forced redraw below.
    t.button.State().hasFocus = (c.mods & kFocus) != 0;
    t.button.State().isOver = c.look == Look::Hover;
    if (c.look == Look::Disabled) t.button.SetEnabled(false);
    // Only the Down look redraws in kStateDown. Disabled and Hover redraw up and differ only
    // through the state set above.
    t.button.RedrawButton(c.look == Look::Down ? kStateDown : kStateUp, true);
    for (const Px& p : c.pixels) {
      EXPECT_EQ(t.Pixel(p.x, p.y), p.colour)
          << Name(c) << " at (" << p.x << ", " << p.y << "): " << std::hex << t.Pixel(p.x, p.y) << " not "
          << p.colour;
    }
  }
}

// Red channel of each row: base 0x808080 keeps the shift readable there.
std::vector<int> ShiftsOfRows(const platform::SoftCanvas& canvas) {
  std::vector<int> shifts;
  // Column 3 stays clear of any frame, and the red channel minus 0x80 is the signed shift that the
  // row received.
  for (int y = 0; y < canvas.Height(); ++y) shifts.push_back(platform::RedOf(canvas.GetPixel(3, y)) - 0x80);
  return shifts;
}

TEST(Gradient, StepInSinglePrecisionRoundedHalvesToEven) {
  // 20 high, span 25: step 1.25; line 2 is -2.5, rounded to even.
  ButtonOnCanvas t(10, 20);
  // The grey background makes any row the gradient leaves alone read as a shift of 0.
  t.canvas.Clear(0x808080);
  t.button.DrawGradient(0x808080, 25, true, false);
  std::vector<int> shifts = ShiftsOfRows(t.canvas);
  EXPECT_EQ(shifts[0], 0) << "row 0 keeps the face colour";
  EXPECT_EQ(shifts[1], -1);
  EXPECT_EQ(shifts[2], -2);
  EXPECT_EQ(shifts[3], -4);
  EXPECT_EQ(shifts[19], -24) << "line 20 falls below the surface";

  // Bottom-up: line y on row H - y, so line 20 (-25) is row 0, the darkest.
  t.canvas.Clear(0x808080);
  t.button.DrawGradient(0x808080, 25, true, true);
  shifts = ShiftsOfRows(t.canvas);
  EXPECT_EQ(shifts[0], -25);
  EXPECT_EQ(shifts[17], -4);
  EXPECT_EQ(shifts[18], -2);
  EXPECT_EQ(shifts[19], -1);
}

// A span of 58 over 29 rows is a step of 2 per row. A soft bevel halves it to 1, so row y reads -y
// instead of -2y. Row 0 keeps the face and is skipped.
TEST(Gradient, TwentyNineHighGradientFramedStepsByTwo) {
  for (bool soft : {false, true}) {
    ButtonOnCanvas t(10, 29);
    t.button.SetSoftBevel(soft);
    t.canvas.Clear(0x808080);
    t.button.DrawGradient(0x808080, 58, false, false);
    const std::vector<int> shifts = ShiftsOfRows(t.canvas);
    for (int y = 1; y < 29; ++y) EXPECT_EQ(shifts[static_cast<std::size_t>(y)], soft ? -y : -2 * y) << "row " << y;
  }
}

// Ink of the caption "Auto" in the text colour: wider when bold.
int CaptionInk(const ButtonOnCanvas& t, Rgb text) {
  // Counts every pixel of the given colour; the test passes 0, ClassicGrey's black text.
  int ink = 0;
  for (Rgb p : t.canvas.Pixels().pixels) ink += p == text;
  return ink;
}

// Only displayAsDefault differs between the two buttons. The test calls no redraw itself, so the
// ink comes from painting done by the setters or the fixture.
TEST(Faces, GradientFramedDefaultCaptionIsBoldForThePaintOnly) {
  ButtonOnCanvas plain, marked;
  for (ButtonOnCanvas* t : {&plain, &marked}) {
    t->site.displayAsDefault = t == &marked;
    t->button.SetColorScheme(ClassicGrey);
    t->button.SetButtonType(GradientFramed);
    t->button.SetCaption("Auto");
  }
  EXPECT_GT(CaptionInk(marked, 0), CaptionInk(plain, 0));
  // The bold weight is only lent for the paint. Afterwards the font, the redraw flag and the
  // caption layout all match the plain button.
  EXPECT_FALSE(marked.button.FontBold()) << "the font is left as it was";
  EXPECT_TRUE(marked.button.State().redrawEnabled);
  EXPECT_EQ(marked.button.State().captionRect, plain.button.State().captionRect)
      << "laid out again for the normal font";
}

// DrawCaption(CaptionHover) leaves the hover text colour as the last caption style. The pressed
// redraw keeps that colour and the caption's place: the top bar of "I" stays on row 3 of the
// caption rectangle and does not shift one pixel down and right.
TEST(Faces, EtchedPressedCaptionStaysInPlaceInThePressedTextColour) {
  ButtonOnCanvas t(40, 23);
  t.button.SetColorScheme(CustomColors);
  t.button.SetBackColor(0x808080);
  t.button.SetForeColor(0x0000FF);
  t.button.SetForeOver(0x00FF00);
  t.button.SetButtonType(Etched);
  t.button.SetSpecialEffect(EffectRaised);
  t.button.SetCaption("I");
  t.button.DrawCaption(CaptionHover);
  t.button.RedrawButton(kStateDown, true);
  const platform::Rect r = t.button.State().captionRect;
  EXPECT_EQ(t.Pixel(r.left, r.top + 3), 0x00FF00u) << "the top bar of I, not moved";
  EXPECT_NE(t.Pixel(r.left + 3, r.top + 4), 0x00FF00u) << "nothing one pixel down-right";
  EXPECT_EQ(t.button.State().captionStyle, CaptionHover) << "the last caption style is left alone";
}

// Even focused and with a caption, up or down, every pixel is the face colour.
TEST(Faces, PictureOnlyNeverDrawsTheCaption) {
  ButtonOnCanvas t;
  t.button.SetButtonType(PictureOnly);
  t.button.SetCaption("Help");
  t.button.State().hasFocus = true;
  for (std::uint8_t state : {kStateUp, kStateDown}) {
    t.button.RedrawButton(state, true);
    for (Rgb p : t.canvas.Pixels().pixels) ASSERT_EQ(p, t.button.Colors().faceColor);
  }
}

// The capture happens only when the button is shown. Switching to Transparent after the first show
// leaves no surface until a hide and show.
TEST(Faces, TransparentWithoutACaptureShowsTheFaceColour) {
  ButtonOnCanvas t;
  platform::Image parent(75, 23, kParent);
  t.site.parent = &parent;
  t.button.SetCaption("");
  t.button.SetButtonType(Transparent);  // after the first show: no surface yet
  EXPECT_EQ(t.Pixel(5, 5), t.button.Colors().faceColor);
  t.button.Hide();
  t.button.Show();
  EXPECT_EQ(t.Pixel(5, 5), kParent);
}

// Show does not capture again after the resize. The first 40 x 20 surface is kept, its last pixel
// (39,19) still shows the parent, and the enlarged part falls back to the face colour.
TEST(Faces, TransparentResizedAfterItsFirstShowKeepsItsFirstBackground) {
  platform::Image parent(120, 40, kParent);
  ButtonOnCanvas t(40, 20);
  t.site.parent = &parent;
  t.button.SetCaption("");
  t.button.SetButtonType(Transparent);
  t.button.Hide();
  t.button.Show();
  t.button.Resize(75, 23);
  t.button.Show();
  ASSERT_TRUE(t.button.State().background);
  EXPECT_EQ(t.button.State().background->width, 40);
  EXPECT_EQ(t.button.State().background->height, 20);
  EXPECT_EQ(t.Pixel(39, 19), kParent);
  EXPECT_EQ(t.Pixel(60, 21), t.button.Colors().faceColor) << "beyond the first size: the face colour";
}

}  // namespace
}  // namespace mw::button
