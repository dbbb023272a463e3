// The face under the desktop's high-contrast setting: every type and colour
// scheme draws one flat face in the system's pairs, within its window
// shape; turned off, every button paints exactly as it did before.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "button/looks.h"
#include "button_fixture.h"

namespace mw::button {
namespace {

using platform::SystemScheme;
using testing::PictureFromRows;

// The pairs of the two schemes the simulated desktop has.
struct Pairs {
  SystemScheme scheme;
  const char* name;
  Rgb face, text, highlight, highlightText, grayText;
};
constexpr Pairs kBlack{SystemScheme::HighContrastBlack, "black", 0x000000, 0xFFFFFF, 0x800080, 0xFFFFFF, 0x00FF00};
constexpr Pairs kWhite{SystemScheme::HighContrastWhite, "white", 0xFFFFFF, 0x000000, 0x6E0037, 0xFFFFFF, 0x000060};
constexpr Pairs kSchemes[] = {kBlack, kWhite};

enum class State { Up, Hover, Down, Checked, Disabled, Focused };
constexpr State kStates[] = {State::Up, State::Hover, State::Down, State::Checked, State::Disabled, State::Focused};
const char* const kStateNames[] = {"up", "hover", "down", "checked", "disabled", "focused"};
constexpr std::int32_t kColorSchemes[] = {SystemColors, CustomColors, ClassicGrey, ContainerColors};

// The desktop's scheme holds for every canvas; each test puts it back.
class HighContrast : public ::testing::Test {
 protected:
  ~HighContrast() override { platform::SetSimSystemScheme(SystemScheme::Classic); }
};

// A shown button of the type and colour scheme in the state, on a desktop
// already in `scheme`.
struct Shown {
  Shown(std::int32_t type, std::int32_t colorScheme, State state, int w = 75, int h = 23) : button(canvas, &site) {
    button.InitProperties();
    button.SetButtonType(type);
    button.SetColorScheme(colorScheme);
    button.SetBackColor(0x3060C0);  // custom colours of its own, which high contrast leaves aside
    button.SetForeColor(0x40A0F0);
    button.SetCaption("Set &Post");
    if (state == State::Checked) {
      button.SetCheckBoxBehaviour(true);
      button.SetValue(true);
    }
    if (state == State::Disabled) button.SetEnabled(false);
    button.Resize(w, h);
    button.Show();
    if (state == State::Focused || state == State::Disabled) button.OnGotFocus();
    if (state == State::Hover) {
      button.State().isOver = true;
      button.RedrawButton(kStateUp, true);
    }
    if (state == State::Down) button.RedrawButton(kStateDown, true);
  }
  Rgb Pixel(int x, int y) const { return canvas.GetPixel(x, y); }

  platform::SoftCanvas canvas;
  testing::RecordingSite site;
  FacetButton button;
};

// Every type in every colour scheme and state: within the window shape only
// the state's face, the frame's button text and the caption's colour show
// (no gradient, no shading, no effect copies); the frame runs along the
// top edge, the face fills the middle of the left side, and the caption is
// drawn in its colour but on PictureOnly, which shows none.
TEST_F(HighContrast, EveryTypeAndSchemeDrawsOneFlatFaceInThePairs) {
  for (const Pairs& pairs : kSchemes) {
    platform::SetSimSystemScheme(pairs.scheme);
    for (const ButtonLook& look : Looks())
      for (std::int32_t colorScheme : kColorSchemes)
        for (State state : kStates) {
          const std::string name = std::string(pairs.name) + " scheme, type " + std::to_string(look.type) +
                                   ", colour scheme " + std::to_string(colorScheme) + ", " +
                                   kStateNames[static_cast<int>(state)];
          Shown t(look.type, colorScheme, state);
          const bool lit = state == State::Hover || state == State::Down || state == State::Checked;
          const Rgb fill = lit ? pairs.highlight : pairs.face;
          const Rgb ink = state == State::Disabled ? pairs.grayText : lit ? pairs.highlightText : pairs.text;
          const std::set<Rgb> allowed = {pairs.face, fill, pairs.text, ink};
          const platform::Region& shape = t.button.State().buttonRegion;
          int inkPixels = 0;
          const bool down = state == State::Down || state == State::Checked;
          const platform::Rect caption = down ? t.button.State().captionDownRect : t.button.State().captionRect;
          for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 75; ++x) {
              if (!shape.Contains(x, y)) continue;
              ASSERT_TRUE(allowed.contains(t.Pixel(x, y))) << name << ": pixel " << x << "," << y;
              const bool inCaption = x >= caption.left && x < caption.right && y >= caption.top && y < caption.bottom;
              if (inCaption && t.Pixel(x, y) == ink && ink != fill) ++inkPixels;
            }
          EXPECT_EQ(t.Pixel(37, 0), pairs.text) << name << ": frame";
          EXPECT_EQ(t.Pixel(look.shape == WindowShape::Ellipse ? 6 : 2, 11), fill) << name << ": face";
          if (look.showsCaption)
            EXPECT_GT(inkPixels, 20) << name << ": caption";
          else
            EXPECT_EQ(inkPixels, 0) << name << ": no caption";
        }
  }
}

// The pixels that tell the rule: the frame closed at rounded corners, the
// oval's outline, the focus rectangle's dots in the caption's colour (on
// the highlight face too), none when disabled.
TEST_F(HighContrast, FrameCornersOvalAndFocusDots) {
  platform::SetSimSystemScheme(SystemScheme::HighContrastBlack);
  const Pairs& p = kBlack;
  {
    Shown t(RoundedFramed, SystemColors, State::Up);
    EXPECT_EQ(t.Pixel(1, 1), p.text) << "the pixel inside a rounded corner closes the frame";
    EXPECT_EQ(t.Pixel(2, 0), p.text);
    EXPECT_EQ(t.Pixel(2, 2), p.face);
  }
  {
    Shown t(Oval, SystemColors, State::Up);
    EXPECT_EQ(t.Pixel(37, 0), p.text);
    EXPECT_EQ(t.Pixel(37, 1), p.text) << "an outline two pixels wide";
    EXPECT_EQ(t.Pixel(37, 3), p.face);
  }
  {
    // GradientFramed's focus rectangle: inset 5 and moved 1, {6, 6, 71, 19};
    // its dots start at the top-right corner.
    Shown t(GradientFramed, SystemColors, State::Focused);
    EXPECT_EQ(t.Pixel(70, 6), p.text);
    EXPECT_EQ(t.Pixel(69, 6), p.face);
    EXPECT_EQ(t.Pixel(68, 6), p.text);
    t.button.State().isOver = true;
    t.button.RedrawButton(kStateUp, true);
    EXPECT_EQ(t.Pixel(70, 6), p.highlightText) << "hovered, the dots take the caption's colour";
    EXPECT_EQ(t.Pixel(69, 6), p.highlight);
  }
  {
    Shown t(GradientFramed, SystemColors, State::Disabled);
    EXPECT_EQ(t.Pixel(70, 6), p.face) << "a disabled button shows no focus";
  }
  {
    Shown t(Standard3D, SystemColors, State::Focused);
    EXPECT_EQ(t.Pixel(70, 4), p.text) << "every type shows its focus, at its inset";
  }
}

// Pictures show as they are: no greys, no blending, no effect copies; a
// disabled button shows the dark pixels of its picture in the grey text.
TEST_F(HighContrast, PicturesShowAsTheyAre) {
  platform::SetSimSystemScheme(SystemScheme::HighContrastWhite);
  constexpr Rgb kDark = 0x402000, kLight = 0xF0F0F0, kRed = 0x0000FF;
  const PictureRef picture =
      PictureFromRows({"dlr", "dlr", "dlr"}, {{'d', kDark}, {'l', kLight}, {'r', kRed}});
  for (std::int32_t type : {HoverHighlight, Standard3D}) {
    Shown t(type, SystemColors, State::Up);
    t.button.SetUseGreyscale(true);
    t.button.SetSpecialEffect(EffectRaised);
    t.button.SetPictureNormal(picture);
    const int x = t.button.State().pictureX, y = t.button.State().pictureY;
    EXPECT_EQ(t.Pixel(x, y), kDark) << type;
    EXPECT_EQ(t.Pixel(x + 2, y), kRed) << type << ": in colour, unblended";
    EXPECT_EQ(t.Pixel(x + 3, y + 1), kWhite.face) << type << ": no effect copy";
    t.button.SetEnabled(false);
    EXPECT_EQ(t.Pixel(x, y), kWhite.grayText) << type;
    EXPECT_EQ(t.Pixel(x + 1, y), kWhite.face) << type << ": light pixels left out";
  }
}

// Transparent shows the flat face, not the parent's pixels behind it.
TEST_F(HighContrast, TransparentShowsTheFaceNotTheParent) {
  platform::SetSimSystemScheme(SystemScheme::HighContrastBlack);
  const platform::Image parent(75, 23, 0x123456);
  platform::SoftCanvas canvas;
  testing::RecordingSite site;
  site.parent = &parent;
  FacetButton b(canvas, &site);
  b.InitProperties();
  b.SetButtonType(Transparent);
  b.Resize(75, 23);
  b.Show();
  EXPECT_EQ(canvas.GetPixel(3, 3), kBlack.face);
}

// Told of the change (the system colours and settings), a button of every
// colour scheme follows the setting on and off; off again, its face is the
// one it had, pixel for pixel.
TEST_F(HighContrast, TurnedOnAndOffEveryButtonFollowsAndComesBackUnchanged) {
  for (std::int32_t colorScheme : kColorSchemes) {
    Shown t(GradientFramed, colorScheme, State::Focused);
    const platform::Image before = t.canvas.Pixels();
    platform::SetSimSystemScheme(SystemScheme::HighContrastWhite);
    t.button.OnAmbientChanged();
    EXPECT_TRUE(t.button.State().highContrast) << colorScheme;
    EXPECT_EQ(t.Pixel(2, 11), kWhite.face) << colorScheme;
    platform::SetSimSystemScheme(SystemScheme::Classic);
    t.button.OnAmbientChanged();
    EXPECT_FALSE(t.button.State().highContrast) << colorScheme;
    EXPECT_EQ(t.canvas.Pixels().pixels, before.pixels) << colorScheme;
  }
}

}  // namespace
}  // namespace mw::button
