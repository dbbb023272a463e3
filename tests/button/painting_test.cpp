// The painting engine: repaint decisions, bevels, caption placement and
// styles, focus frame and access keys.
#include <gtest/gtest.h>

#include "button/access_key.h"
#include "button/colors.h"
#include "button_fixture.h"
#include "platform/sim/canvas/soft_font.h"
#include "platform/text.h"

namespace mw::button {
namespace {

using testing::ButtonOnCanvas;
using testing::PictureFromRows;

// Four distinct ring colours and a background that no ring uses, so each pixel of an expected grid
// shows which ring, if any, reached it.
constexpr Rgb c1 = 0x0000A1, c2 = 0x0000A2, c3 = 0x0000A3, c4 = 0x0000A4, bg = 0x777777;

// Copies the canvas row by row, top to bottom, so g[y][x] is the pixel at (x, y). Comparing whole
// grids makes a failure print every pixel at once, not just the first one that differs.
std::vector<std::vector<Rgb>> Grid(const platform::SoftCanvas& canvas) {
  std::vector<std::vector<Rgb>> g;
  for (int y = 0; y < canvas.Height(); ++y) {
    g.emplace_back();
    for (int x = 0; x < canvas.Width(); ++x) g.back().push_back(canvas.GetPixel(x, y));
  }
  return g;
}

// On 4 x 4 the outer ring uses c1 along the top and left and c2 along the bottom and right. c2
// wins both mixed corners: (3,0) and (0,3) are c2. The inner ring does the same on the 2 x 2
// interior, but c3 reaches only (1,1) and c4 takes the other three pixels.
TEST(DrawBevel, TwoRingsOnAFourByFourSurface) {
  ButtonOnCanvas t(4, 4);
  t.canvas.Clear(bg);
  t.button.DrawBevel(c1, c2, c3, c4, 0, false);
  EXPECT_EQ(Grid(t.canvas), (std::vector<std::vector<Rgb>>{
                                {c1, c1, c1, c2}, {c1, c3, c4, c2}, {c1, c4, c4, c2}, {c2, c2, c2, c2}}));
  t.canvas.Clear(bg);
  // With the last argument true only the outer ring is drawn, and the interior keeps the
  // background.
  t.button.DrawBevel(c1, c2, c3, c4, 0, true);
  EXPECT_EQ(Grid(t.canvas), (std::vector<std::vector<Rgb>>{
                                {c1, c1, c1, c2}, {c1, bg, bg, c2}, {c1, bg, bg, c2}, {c2, c2, c2, c2}}));
}

// An offset of -1 draws both rings one pixel further in. The one-pixel border stays background,
// and the inner 4 x 4 matches the offset-0 grid moved by (1,1).
TEST(DrawBevel, OffsetMinusOneMovesBothRingsInwards) {
  ButtonOnCanvas t(6, 6);
  t.canvas.Clear(bg);
  t.button.DrawBevel(c1, c2, c3, c4, -1, false);
  EXPECT_EQ(Grid(t.canvas), (std::vector<std::vector<Rgb>>{{bg, bg, bg, bg, bg, bg},
                                                           {bg, c1, c1, c1, c2, bg},
                                                           {bg, c1, c3, c4, c2, bg},
                                                           {bg, c1, c4, c4, c2, bg},
                                                           {bg, c2, c2, c2, c2, bg},
                                                           {bg, bg, bg, bg, bg, bg}}));
}

// Captions are UTF-8: the key is the whole character after the "&", and
// positions ("the last character") count characters, not bytes.
TEST(AccessKey, TakesTheCharacterAfterASingleAmpersand) {
  // key 0 means the caption has no access key. These cases show the rules: "&&" is a literal
  // ampersand and is skipped as a pair, so "A&&&B" gives 'b' but "&&&&x" gives none. A trailing
  // "&" gives none. Letters come back in small form. A character that cannot be decoded after the
  // "&" gives none. Bad bytes elsewhere do not stop the search.
  const struct {
    const char* caption;
    char32_t key;
  } cases[] = {
      {"&Auto", U'a'},
      {"Set &Post", U'p'},
      {"Save && Exit", 0},
      {"Auto&", 0},
      {"A", 0},
      {"&", 0},
      {"", 0},
      {"A&&B&c", U'c'},
      {"A&&&B", U'b'},
      {"x&&y&&z", 0},
      {"&&&&x", 0},
      {"&&x&", 0},
      {"&1", U'1'},
      {"&-", U'-'},
      {"&\xC3\x89t\xC3\xA9", U'\u00E9'},          // "&Été": a Latin-1 capital folds
      {"&\xC3\x9Cn\xC3\xAF", U'\u00FC'},          // "&Ünï"
      {"&\xC3\xBCn", U'\u00FC'},                    // "&ün"
      {"&\xC3\x97x", U'\u00D7'},                    // "&×x": the sign has no small form
      {"\xC3\x89&t\xC3\xA9", U't'},                // "É&té"
      {"&\xE6\xBC\xA2\xE5\xAD\x97", U'\u6F22'},     // "&漢字"
      {"\xE6\xBC\xA2&\xE5\xAD\x97", U'\u5B57'},     // "漢&字": the "&" is not the last character
      {"&\xF0\x9F\x98\x80", U'\U0001F600'},       // a character outside the first plane
      {"&&\xE6\xBC\xA2", 0},                       // "&&漢"
      {"\xE6\xBC\xA2&&&\xE5\xAD\x97", U'\u5B57'},   // "漢&&&字"
      {"\xE6\xBC\xA2&", 0},                        // "漢&": "&" at the end
      {"\xC3\xA9&", 0},                             // "é&"
      {"&\xFF", 0},                                 // "&" and a byte that is not UTF-8
      {"&\xE6\xBC", 0},                             // "&" and a sequence cut short
      {"&&\xC3&x", U'x'},                            // a stray lead byte between the marks
      {"\xFF&x", U'x'},
  };
  // The caption is quoted in the failure message, so a blank or space-only caption can still be
  // seen.
  for (const auto& c : cases)
    EXPECT_EQ(AccessKeyOf(c.caption), c.key) << '"' << c.caption << '"';

  // SetCaption stores the key that AccessKeyOf finds in State().accessKey, so the same rules hold
  // for a live button.
  ButtonOnCanvas t;
  t.button.SetCaption("Can&cel");
  EXPECT_EQ(t.button.State().accessKey, U'c');
  t.button.SetCaption("\xE6\x9B\xB8&\xE5\xAD\x97");  // "書&字"
  EXPECT_EQ(t.button.State().accessKey, U'\u5B57');
}

// The comparison with a character typed with Alt: ASCII and Latin-1 letters
// either way round, anything else only itself.
TEST(AccessKey, MatchesTheTypedCharacterFolded) {
  // Key 0 never matches, not even a typed 0, so a caption without a key cannot be triggered. Only
  // ASCII and Latin-1 letters fold: ü matches Ü but not u, and × does not pair with ÷.
  const struct {
    char32_t key, typed;
    bool matches;
  } cases[] = {
      {U'p', U'p', true},          {U'p', U'P', true},          {U'p', U'q', false},
      {U'1', U'1', true},          {U'-', U'-', true},          {U'\u00FC', U'\u00DC', true},
      {U'\u00FC', U'\u00FC', true}, {U'\u00FC', U'u', false},     {U'\u00D7', U'\u00F7', false},
      {U'\u6F22', U'\u6F22', true}, {U'\u6F22', U'\u5B57', false}, {U'\U0001F600', U'\U0001F600', true},
      {0, 0, false},               {0, U'a', false},
  };
  // Both code points print in hex, which reads better than raw values for characters outside
  // ASCII.
  for (const auto& c : cases)
    EXPECT_EQ(IsAccessKey(c.key, c.typed), c.matches)
        << std::hex << static_cast<unsigned>(c.key) << " " << static_cast<unsigned>(c.typed);
}

// Pixel (5,5) is set to a colour that differs from the face. If the colour survives, nothing was
// painted; if it turns to the face colour, a repaint happened. A redraw with the same state and
// caption that is not forced is skipped. A forced redraw or a new state repaints and records
// lastState. While refresh is disabled, even a forced redraw paints nothing. Refresh then paints
// and records the caption set meanwhile as lastCaption.
TEST(RedrawButton, ARequestThatChangesNothingDrawsNothing) {
  ButtonOnCanvas t;
  const Rgb face = t.button.Colors().faceColor;
  t.canvas.PutPixel(5, 5, 0x123456);
  t.button.RedrawButton(kStateUp, false);
  EXPECT_EQ(t.Pixel(5, 5), 0x123456u) << "same state, same caption, not forced";

  t.button.RedrawButton(kStateUp, true);
  EXPECT_EQ(t.Pixel(5, 5), face) << "forced";

  t.canvas.PutPixel(5, 5, 0x123456);
  t.button.RedrawButton(kStateDown, false);
  EXPECT_EQ(t.Pixel(5, 5), face) << "new state";
  EXPECT_EQ(t.button.State().lastState, kStateDown);

  t.button.DisableRefresh();
  t.canvas.PutPixel(5, 5, 0x123456);
  t.button.SetCaption("Other");
  t.button.RedrawButton(kStateUp, true);
  EXPECT_EQ(t.Pixel(5, 5), 0x123456u) << "painting switched off";
  t.button.Refresh();
  EXPECT_EQ(t.Pixel(5, 5), face);
  EXPECT_EQ(t.button.State().lastCaption, "Other");
}

// With zero height even a forced redraw to Down leaves lastState at its initial kStateUp, so a
// request that cannot paint is not recorded.
TEST(RedrawButton, ZeroHeightPaintsNothing) {
  ButtonOnCanvas t(10, 0);
  t.button.RedrawButton(kStateDown, true);
  EXPECT_EQ(t.button.State().lastState, kStateUp);
}

// A 4 x 4 black picture with a mask-coloured border shows where a look drew it.
PictureRef Dot() {
  // The 'm' border uses 0xC0C0C0, the default mask colour, so only the 2 x 2 black centre is
  // drawn. The black therefore sits at offsets 1..2 from pictureX and pictureY.
  return PictureFromRows({"mmmm", "mkkm", "mkkm", "mmmm"}, {{'m', 0xC0C0C0}, {'k', 0x000000}});
}

TEST(RedrawButton, ACheckedToggleIsDrawnDown) {
  ButtonOnCanvas t(40, 20);
  t.button.SetCaption("");
  t.button.SetPictureNormal(Dot());
  // pictureX and pictureY are the picture's top-left corner in the Up state. The up-state check
  // below confirms the black starts one pixel in.
  const int x = t.button.State().pictureX, y = t.button.State().pictureY;
  EXPECT_EQ(t.Pixel(x + 1, y + 1), 0u);

  t.button.SetValue(true);  // not a check box yet: the face does not change
  EXPECT_EQ(t.button.State().lastState, kStateUp);
  // Switching on check-box behaviour while the value is already true repaints the button Down at
  // once, with no explicit redraw.
  t.button.SetCheckBoxBehaviour(true);
  EXPECT_EQ(t.button.State().lastState, kStateDown);
  // A checked toggle stays Down even when Up is asked for.
  t.button.RedrawButton(kStateUp, true);
  EXPECT_EQ(t.button.State().lastState, kStateDown);
  // The black moved off (x+1, y+1) and now covers (x+3, y+3), so the pressed picture shifted by
  // one or two pixels in each direction.
  EXPECT_EQ(t.Pixel(x + 1, y + 1), t.button.Colors().faceColor) << "picture moved down-right";
  EXPECT_EQ(t.Pixel(x + 3, y + 3), 0u);
}

// Type 99 has no row, so the button uses kNoLook, which has no face painter. ink counts the pixels
// that differ from the face colour. When enabled, the count is 4 in both states: only the 2 x 2
// black dot, with no bevel and no mask border. When disabled, it is 7 = 4 + 4 - 1, two silhouettes
// that share one pixel.
TEST(RedrawButton, ATypeWithoutAFaceShowsFaceColourAndPictureInEveryLook) {
  ButtonOnCanvas t(40, 20);
  t.button.SetButtonType(99);
  t.button.SetCaption("");
  t.button.SetPictureNormal(Dot());
  for (bool enabled : {true, false}) {
    for (std::uint8_t state : {kStateUp, kStateDown}) {
      t.button.SetEnabled(enabled);
      t.button.RedrawButton(state, true);
      int ink = 0;
      for (Rgb p : t.canvas.Pixels().pixels) ink += p != t.button.Colors().faceColor;
      // Disabled: the embossed outline, two overlapping 2 x 2 silhouettes.
      EXPECT_EQ(ink, enabled ? 4 : 7) << "enabled " << enabled << " state " << int(state);
    }
  }
}

// Setting isOver directly in State simulates the pointer over the button without any mouse events.
TEST(RedrawButton, CustomColorsHoverPaintsWithBackOverAndRestores) {
  ButtonOnCanvas t;
  t.button.SetColorScheme(CustomColors);
  t.button.SetBackColor(0x404040);
  t.button.SetBackOver(0x00C000);
  // SetBackColor repaints on its own: the face already shows 0x404040 before any explicit redraw.
  EXPECT_EQ(t.Pixel(10, 10), 0x404040u);
  t.button.State().isOver = true;
  // The forced hover redraw paints with BackOver. BackColor and the face colour stay 0x404040
  // afterwards, so the hover colour applies only to that paint.
  t.button.RedrawButton(kStateUp, true);
  EXPECT_EQ(t.Pixel(10, 10), 0x00C000u);
  EXPECT_EQ(t.button.BackColor(), 0x404040u);
  EXPECT_EQ(t.button.Colors().faceColor, 0x404040u);
}

// One picture position with the caption rectangle and the picture's top-left corner expected on a
// 100 x 40 button.
struct PlaceCase {
  std::int32_t position;
  platform::Rect caption;
  int pictureX, pictureY;
};

class CaptionPlacement : public ::testing::TestWithParam<PlaceCase> {};

// "Abcd" measures 24 x 13 and the picture is 16 x 16, both checked first so a font change fails
// here, not in the layout numbers. The pressed caption rectangle is always the normal one moved by
// (1,1).
TEST_P(CaptionPlacement, FollowsThePicturePosition) {
  ButtonOnCanvas t(100, 40);
  t.button.SetCaption("Abcd");
  ASSERT_EQ(t.canvas.MeasureText("Abcd", 100).width, 24);
  platform::Image sixteen(16, 16, 0x0000FF);
  t.button.SetPictureNormal(MakePicture(sixteen, "16"));
  ASSERT_EQ(t.button.State().pictureWidth, 16);
  t.button.SetPicturePosition(GetParam().position);
  const PaintState& st = t.button.State();
  EXPECT_EQ(st.captionRect, GetParam().caption);
  const platform::Rect& c = st.captionRect;
  EXPECT_EQ(st.captionDownRect, (platform::Rect{c.left + 1, c.top + 1, c.right + 1, c.bottom + 1}));
  EXPECT_EQ(st.captionWidth, 24);
  EXPECT_EQ(st.captionHeight, 13);
  EXPECT_EQ(st.pictureX, GetParam().pictureX);
  EXPECT_EQ(st.pictureY, GetParam().pictureY);
}

// These rows show a 4-pixel gap beside the picture: PictureLeft puts the picture at 26..42 and the
// caption at 46..70. Above or below, the gap is 2 pixels: PictureTop has the picture at 4..20 and
// the caption at 22..35. PictureBehind centres both on their own: picture x = (100 - 16) / 2 = 42,
// and caption left = 1 + (99 - 24) / 2 = 38.
INSTANTIATE_TEST_SUITE_P(AllPositions, CaptionPlacement,
                         ::testing::Values(PlaceCase{PictureLeft, {46, 14, 70, 27}, 26, 12},
                                           PlaceCase{PictureRight, {28, 14, 52, 27}, 56, 12},
                                           PlaceCase{PictureTop, {38, 22, 62, 35}, 42, 4},
                                           PlaceCase{PictureBottom, {38, 4, 62, 17}, 42, 19},
                                           PlaceCase{PictureBehind, {38, 14, 62, 27}, 42, 12}));

// A caption of spaces counts as no caption, so the picture is centred on its own even with
// PictureTop: x = (100 - 16) / 2 = 42, y = (40 - 10) / 2 = 15.
TEST(CaptionPlacement, ABlankCaptionCentresThePicture) {
  ButtonOnCanvas t(100, 40);
  t.button.SetPicturePosition(PictureTop);
  t.button.SetCaption("   ");
  t.button.SetPictureNormal(MakePicture(platform::Image(16, 10, 0xFF), "p"));
  EXPECT_EQ(t.button.State().pictureX, 42);
  EXPECT_EQ(t.button.State().pictureY, 15);
}

// Position 7 has no name. Layout keeps the caption rectangle it had, and repeating the layout must
// not shift it, while the pressed rectangle is still rebuilt as the caption moved by (1,1).
TEST(CaptionPlacement, AnUnnamedPositionKeepsTheCaptionWhereItWas) {
  ButtonOnCanvas t(100, 40);
  t.button.SetCaption("Abcd");
  const platform::Rect before = t.button.State().captionRect;
  t.button.SetPicturePosition(7);
  for (int i = 0; i < 3; ++i) t.button.LayoutCaption();
  EXPECT_EQ(t.button.State().captionRect, before) << "no creeping at each layout";
  EXPECT_EQ(t.button.State().captionDownRect,
            (platform::Rect{before.left + 1, before.top + 1, before.right + 1, before.bottom + 1}));
}

// A UTF-8 caption is measured a character at a time: "&Ünï" is three
// letters wide, and each character the font lacks is one box.
TEST(CaptionPlacement, MeasuresAUtf8CaptionByCharacter) {
  using platform::softfont::Advance;
  // box is the advance of the replacement character. It is used once per character the font lacks
  // and once per byte that cannot be decoded. The "&" marker adds no width, and an emoji of four
  // bytes is one box, not four.
  const int box = Advance(platform::text::kReplacement, false);
  const struct {
    const char* caption;
    int width;
  } cases[] = {
      {"&\xC3\x9Cn\xC3\xAF", Advance(0xDC, false) + Advance(U'n', false) + Advance(0xEF, false)},  // "&Ünï"
      {"\xE6\xBC\xA2&\xE5\xAD\x97", 2 * box},                                                      // "漢&字"
      {"\xF0\x9F\x98\x80", box},                                                                   // an emoji
      {"\xFF\xFE", 2 * box},                                                                       // no UTF-8 at all
  };
  for (const auto& c : cases) {
    ButtonOnCanvas t(100, 40);
    t.button.SetCaption(c.caption);
    const PaintState& st = t.button.State();
    EXPECT_EQ(st.captionWidth, c.width) << c.caption;
    EXPECT_EQ(st.captionHeight, 13) << c.caption;
    // The same horizontal centring as the placement cases: a 24-pixel caption starts at 1 + (99 -
    // 24) / 2 = 38.
    EXPECT_EQ(st.captionRect.left, 1 + (100 - 1 - c.width) / 2) << c.caption;
  }
}

// Every look paints captions in other scripts, and bytes that are not UTF-8,
// in every state.
TEST(RedrawButton, EveryLookPaintsAnyCaption) {
  // Types run from 0 to one past the last, so faceless values at both ends are painted too. Each
  // caption goes through focus, the raised effect, Up, Down and a disabled repaint. The width
  // check is light; the real check is that every paint path handles these bytes.
  for (const char* caption : {"&\xE6\xBC\xA2\xE5\xAD\x97 \xF0\x9F\x98\x80", "\xC3\x89&t\xC3\xA9", "&\xFF\xE6\xBC", "\xED\xA0\x80&"}) {
    for (std::int32_t type = 0; type <= kLastButtonType + 1; ++type) {
      ButtonOnCanvas t;
      t.button.SetButtonType(type);
      t.button.SetCaption(caption);
      t.button.SetSpecialEffect(EffectRaised);
      t.button.State().hasFocus = true;
      t.button.RedrawButton(kStateUp, true);
      t.button.RedrawButton(kStateDown, true);
      t.button.SetEnabled(false);
      EXPECT_GT(t.button.State().captionWidth, 0) << caption << " type " << type;
    }
  }
}

// One caption style painted with one button type, and the pixel colours it should leave.
struct StyleCase {
  std::uint8_t style;
  std::int32_t type;
  // Colour of a pixel only the text at captionRect covers, and of one only
  // the text at captionDownRect covers; nullopt: the face shows.
  std::optional<Rgb> up, down;
};

// Every case starts from a canvas cleared to the face colour and paints only the caption, so any
// pixel that differs comes from the style. The tinted colour is computed with the same two
// ShiftColor steps the style is expected to apply. CaptionDown gives over with Standard3D but
// light with RoundedFramed, so the look decides that colour. Each style is also recorded as
// captionStyle.
TEST(DrawCaption, EachStyleUsesItsColoursAndRectangles) {
  const Rgb face = 0x808080, fore = 0x0000FF, over = 0x00FF00;
  const Rgb light = 0x9F9F9F, highlight = 0xAFAFAF, shadow = 0x404040;
  const Rgb tinted = ShiftColor(ShiftColor(face, 48, false, false), -104, true, false);
  const StyleCase cases[] = {
      {CaptionNormal, Standard3D, fore, {}},
      {CaptionHover, Standard3D, over, {}},
      {CaptionDown, Standard3D, {}, over},
      {CaptionDown, RoundedFramed, {}, light},
      {CaptionEmbossed, Standard3D, shadow, highlight},
      {CaptionGreyed, Standard3D, shadow, {}},
      {CaptionTinted, Standard3D, tinted, {}},
      {CaptionEngraved, Standard3D, face, highlight},
      {CaptionDownShaded, Standard3D, highlight, ShiftColor(shadow, -50, false, false)},
  };
  for (const StyleCase& c : cases) {
    ButtonOnCanvas t(60, 23);
    t.button.SetColorScheme(CustomColors);
    t.button.SetBackColor(face);
    t.button.SetForeColor(fore);
    t.button.SetForeOver(over);
    t.button.SetButtonType(c.type);
    t.button.SetCaption("I");
    t.canvas.Clear(face);
    t.button.DrawCaption(c.style);
    const platform::Rect r = t.button.State().captionRect;
    // "I": top bar on glyph row 0 (line row 3), stem below its middle.
    EXPECT_EQ(t.Pixel(r.left, r.top + 3), c.up.value_or(face)) << "style " << int(c.style);
    // (left+3, top+4) is covered only by the copy drawn at captionDownRect, one pixel down and
    // right.
    EXPECT_EQ(t.Pixel(r.left + 3, r.top + 4), c.down.value_or(face)) << "style " << int(c.style);
    EXPECT_EQ(t.button.State().captionStyle, c.style);
  }
}

// The copies shift the face 0x80 by 0x28 each way: 0x58 is the darker copy and 0xA8 the lighter
// one. Raised draws dark below-right and light above-left, Sunken swaps them, Shadow draws only
// the dark copy, and None draws neither.
TEST(DrawCaptionEffect, RaisedSunkenAndShadowCopies) {
  const Rgb face = 0x808080;
  const struct {
    std::int32_t effect;
    std::optional<Rgb> belowRight, aboveLeft;
  } cases[] = {{EffectNone, {}, {}},
               {EffectRaised, 0x585858, 0xA8A8A8},
               {EffectSunken, 0xA8A8A8, 0x585858},
               {EffectShadow, 0x585858, {}}};
  for (const auto& c : cases) {
    ButtonOnCanvas t(60, 23);
    t.button.SetColorScheme(CustomColors);
    t.button.SetBackColor(face);
    t.button.SetCaption("I");
    t.button.SetSpecialEffect(c.effect);
    t.canvas.Clear(face);
    t.button.DrawCaption(CaptionNormal);
    const platform::Rect r = t.button.State().captionRect;
    EXPECT_EQ(t.Pixel(r.left + 3, r.top + 4), c.belowRight.value_or(face)) << "effect " << c.effect;
    EXPECT_EQ(t.Pixel(r.left - 1, r.top + 2), c.aboveLeft.value_or(face)) << "effect " << c.effect;
  }
}

// On a 75 x 23 button, Standard3D and the faceless type 0 inset the frame by 4 on every side.
// ThinRaised and Oval inset it by 3. GradientFramed starts at 6 but ends where Standard3D does, at
// 71 and 19.
TEST(DrawFocusFrame, OnlyWithFocusAndShowFocusRectAtTheTypesInset) {
  const struct {
    std::int32_t type;
    platform::Rect rect;
  } cases[] = {{Standard3D, {4, 4, 71, 19}},  {ThinRaised, {3, 3, 72, 20}}, {Oval, {3, 3, 72, 20}},
               {GradientFramed, {6, 6, 71, 19}}, {RoundedFramed, {4, 4, 71, 19}}, {0, {4, 4, 71, 19}}};
  for (const auto& c : cases) {
    ButtonOnCanvas t(75, 23);
    t.button.SetButtonType(c.type);
    EXPECT_EQ(t.button.State().focusRect, c.rect) << "type " << c.type;
    const Rgb face = t.button.Colors().faceColor;
    t.canvas.Clear(face);
    t.button.DrawFocusFrame();
    EXPECT_EQ(t.Pixel(c.rect.left, c.rect.top), face) << "no focus, no frame";
    t.button.State().hasFocus = true;
    t.button.DrawFocusFrame();
    // The frame is drawn by inverting pixels, so a frame pixel becomes face ^ 0xFFFFFF.
    EXPECT_EQ(t.Pixel(c.rect.left, c.rect.top), face ^ 0xFFFFFFu);
    // A second draw inverts the same pixels back, so a redraw can erase the frame by drawing it
    // again.
    t.button.DrawFocusFrame();
    t.button.SetShowFocusRect(false);
    t.canvas.Clear(face);
    t.button.DrawFocusFrame();
    EXPECT_EQ(t.Pixel(c.rect.left, c.rect.top), face);
  }
}

}  // namespace
}  // namespace mw::button

namespace mw::button {
namespace {

// Every type, look, picture position and effect on tiny and odd sizes: the
// painting stays on its surface (the sanitizers watch every access).
TEST(RedrawButton, EveryLookPaintsOnTinySurfaces) {
  // A 3 x 3 picture with a mask-coloured border and a white centre. It is used for both the normal
  // and the hover picture so the hover path is painted as well.
  const PictureRef picture =
      testing::PictureFromRows({"mkm", "kwk", "mkm"}, {{'m', 0xC0C0C0}, {'k', 0}, {'w', 0xFFFFFF}});
  for (auto [w, h] : {std::pair{0, 0}, {1, 1}, {2, 1}, {1, 3}, {3, 3}, {5, 4}}) {
    for (std::int32_t type = 0; type <= kLastButtonType + 1; ++type) {
      testing::ButtonOnCanvas t(w, h);
      t.button.SetButtonType(type);
      t.button.SetPictureNormal(picture);
      t.button.SetPictureOver(picture);
      t.button.SetCaption("Set &Post");
      t.button.State().hasFocus = true;
      for (std::int32_t position = 0; position <= 5; ++position) {
        t.button.SetPicturePosition(position);
        // position % 4 cycles the effect through 0..3 while positions 0..5 cover the named
        // placements and values beyond them.
        t.button.SetSpecialEffect(position % 4);
        for (bool over : {false, true}) {
          t.button.State().isOver = over;
          t.button.RedrawButton(kStateUp, true);
          t.button.RedrawButton(kStateDown, true);
        }
      }
      t.button.SetEnabled(false);
      // The width check only keeps the loop from being empty; out-of-bounds painting is caught by
      // the sanitizers.
      EXPECT_EQ(t.canvas.Width(), w);
    }
  }
}

}  // namespace
}  // namespace mw::button
