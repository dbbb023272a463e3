// Properties: creation defaults, what each setter reports, design-mode
// differences, font size rounding and the mouse pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "button/hand_cursor.h"
#include "button_fixture.h"

namespace mw::button {
namespace {

using testing::ButtonOnCanvas;

TEST(NewButton, TakesTheCreationDefaults) {
  ButtonOnCanvas t;
  const FacetButton& b = t.button;
  EXPECT_TRUE(b.Enabled());
  EXPECT_TRUE(b.ShowFocusRect());
  EXPECT_TRUE(b.UseMaskColor());
  // The default caption is "facetButton1". The back and over colours start as the derived face
  // colour, and the fore colours as the text colour.
  EXPECT_EQ(b.Caption(), "facetButton1");
  EXPECT_EQ(b.ButtonType(), Standard3D);
  EXPECT_EQ(b.ColorScheme(), SystemColors);
  EXPECT_EQ(b.BackColor(), b.Colors().faceColor);
  EXPECT_EQ(b.BackOver(), b.Colors().faceColor);
  EXPECT_EQ(b.ForeColor(), b.Colors().textColor);
  EXPECT_EQ(b.ForeOver(), b.Colors().textColor);
  EXPECT_EQ(b.MaskColor(), 0xC0C0C0u);
  EXPECT_EQ(b.PicturePosition(), PictureLeft);
  EXPECT_EQ(b.SpecialEffect(), EffectNone);
  // All five flags start off.
  EXPECT_FALSE(b.SoftBevel() || b.UseGreyscale() || b.HandPointer() || b.CheckBoxBehaviour() || b.Value());
  EXPECT_FALSE(b.PictureNormal());
  EXPECT_FALSE(b.PictureOver());
  EXPECT_EQ(b.MousePointer(), kPointerDefault);
  EXPECT_EQ(FacetButton::Version(), "2.0.6");
}

// Each setter must hand its site exactly one report, naming its stored key. The font part setters
// report nothing.
TEST(Setters, ReportTheirStoredKey) {
  const struct {
    const char* key;  // "" when the setter reports nothing
    std::function<void(FacetButton&)> set;
  } cases[] = {
      {"BCOL", [](FacetButton& b) { b.SetBackColor(1); }},
      {"BCOLO", [](FacetButton& b) { b.SetBackOver(1); }},
      {"FCOL", [](FacetButton& b) { b.SetForeColor(1); }},
      {"FCOLO", [](FacetButton& b) { b.SetForeOver(1); }},
      {"MCOL", [](FacetButton& b) { b.SetMaskColor(1); }},
      {"BTYPE", [](FacetButton& b) { b.SetButtonType(Oval); }},
      {"TX", [](FacetButton& b) { b.SetCaption("x"); }},
      {"ENAB", [](FacetButton& b) { b.SetEnabled(false); }},
      {"FONT", [](FacetButton& b) { b.SetFont({}); }},
      {"", [](FacetButton& b) { b.SetFontBold(true); }},
      {"", [](FacetButton& b) { b.SetFontItalic(true); }},
      {"", [](FacetButton& b) { b.SetFontUnderline(true); }},
      {"", [](FacetButton& b) { b.SetFontSize(12); }},
      {"", [](FacetButton& b) { b.SetFontName("Arial"); }},
      {"COLTYPE", [](FacetButton& b) { b.SetColorScheme(ClassicGrey); }},
      {"FOCUSR", [](FacetButton& b) { b.SetShowFocusRect(false); }},
      {"MPTR", [](FacetButton& b) { (void)b.SetMousePointer(2); }},
      {"MICON", [](FacetButton& b) { b.SetMouseIcon(nullptr); }},
      {"HAND", [](FacetButton& b) { b.SetHandPointer(true); }},
      {"SOFT", [](FacetButton& b) { b.SetSoftBevel(true); }},
      {"PICN", [](FacetButton& b) { b.SetPictureNormal(EmptyPicture()); }},
      {"PICO", [](FacetButton& b) { b.SetPictureOver(EmptyPicture()); }},
      {"PICPOS", [](FacetButton& b) { b.SetPicturePosition(PictureTop); }},
      {"UMCOL", [](FacetButton& b) { b.SetUseMaskColor(false); }},
      {"NGREY", [](FacetButton& b) { b.SetUseGreyscale(true); }},
      {"FX", [](FacetButton& b) { b.SetSpecialEffect(EffectShadow); }},
      {"CHECK", [](FacetButton& b) { b.SetCheckBoxBehaviour(true); }},
      {"VALUE", [](FacetButton& b) { b.SetValue(true); }},
  };
  for (const auto& c : cases) {
    // A fresh fixture per case, so reports from one setter never mix with another's.
    ButtonOnCanvas t;
    c.set(t.button);
    // An empty key means no report is expected at all.
    const std::vector<std::string> want = *c.key ? std::vector<std::string>{c.key} : std::vector<std::string>{};
    EXPECT_EQ(t.site.reports, want) << (*c.key ? "the setter of " + std::string(c.key) + " ends with Report(\"" +
                                                     c.key + "\") and reports nothing more (button/properties.cpp)"
                                               : std::string("this setter reports no stored key"));
  }
  // Every stored key has its setter here (the over picture's setter reports
  // "PICO", though it is stored as "PICH").
  ButtonOnCanvas t;
  // Checks the other direction: every key the button stores must appear in the table.
  for (std::string_view key : t.button.StoredKeyNames()) {
    const std::string reported = key == "PICH" ? "PICO" : std::string(key);
    EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [&](const auto& c) { return reported == c.key; }))
        << "the stored key " << key << " has no setter in the table of this test: add its row {\"" << reported
        << "\", [](FacetButton& b) { b.SetName(value); }} (button/README.md, \"Adding a stored setting\", step 4)";
  }
}

TEST(Setters, DesignModeColoursAlsoSetTheHoverColours) {
  for (bool userMode : {false, true}) {
    ButtonOnCanvas t;
    t.site.userMode = userMode;
    // The over colours are taken before the setters run, for the user-mode comparison.
    const OleColor backOver = t.button.BackOver(), foreOver = t.button.ForeOver();
    t.button.SetBackColor(0x112233);
    t.button.SetForeColor(0x445566);
    // In design mode (userMode false), setting the back and fore colours also copies them to the
    // over colours. In user mode, the over colours keep their earlier values.
    EXPECT_EQ(t.button.BackOver(), userMode ? backOver : 0x112233u);
    EXPECT_EQ(t.button.ForeOver(), userMode ? foreOver : 0x445566u);
  }
}

TEST(Setters, EtchedInTheDesignerMakesTheFontBold) {
  for (bool userMode : {false, true}) {
    ButtonOnCanvas t;
    t.site.userMode = userMode;
    t.button.SetButtonType(Etched);
    // Etched turns the font bold only in design mode.
    EXPECT_EQ(t.button.FontBold(), !userMode);
  }
}

TEST(Setters, EnabledReachesTheWindow) {
  ButtonOnCanvas t;
  t.button.SetEnabled(false);
  // Disabling the button must also disable its window through the site.
  EXPECT_FALSE(t.site.windowEnabled);
}

TEST(FontSize, ReadsBackRoundedHalvesToEven) {
  ButtonOnCanvas t;
  t.button.SetFontSize(9);
  EXPECT_EQ(t.button.FontSize(), 9);
  // FontSize reads back a whole number. Ties go to the even neighbour (8.5 to 8, 9.5 to 10, 10.5
  // to 10), and 8.25 rounds to 8.
  for (auto [size, read] : {std::pair{8.5, 8}, {9.5, 10}, {8.25, 8}, {10.5, 10}}) {
    platform::FontSpec f = t.button.Font();
    f.size = size;
    t.button.SetFont(f);
    EXPECT_EQ(t.button.FontSize(), read) << size;
  }
}

TEST(MousePointer, OutsideSixteenBitsIsRefusedAndTheOldPointerKept) {
  ButtonOnCanvas t;
  // An empty Refusal means accepted, so both 16-bit ends are taken. 11 is then set and must
  // survive the refusals below.
  EXPECT_FALSE(t.button.SetMousePointer(-32768));
  EXPECT_FALSE(t.button.SetMousePointer(32767));
  EXPECT_FALSE(t.button.SetMousePointer(11));
  // Cleared so that only reports made by the refused calls would remain.
  t.site.reports.clear();
  for (std::int64_t bad : {std::int64_t{32768}, std::int64_t{-32769}, std::int64_t{1} << 40}) {
    const Refusal refusal = t.button.SetMousePointer(bad);
    ASSERT_TRUE(refusal.has_value()) << bad;
    // The refusal message must quote the refused number.
    EXPECT_NE(refusal->find(std::to_string(bad)), std::string::npos) << *refusal;
    // Neither the stored pointer nor the site's pointer moves off 11.
    EXPECT_EQ(t.button.MousePointer(), 11);
    EXPECT_EQ(t.site.pointer, 11);
  }
  // A refused value reports nothing.
  EXPECT_TRUE(t.site.reports.empty());
}

TEST(HandPointer, UsesTheProgramsOwnHand) {
  ButtonOnCanvas t;
  t.button.SetHandPointer(true);
  // The hand is a custom pointer whose icon is the shared HandCursor picture.
  EXPECT_EQ(t.button.MousePointer(), kPointerCustom);
  EXPECT_EQ(t.site.pointer, kPointerCustom);
  ASSERT_TRUE(t.button.MouseIcon());
  EXPECT_FALSE(t.button.MouseIcon()->Empty());
  EXPECT_EQ(t.button.MouseIcon(), HandCursor());
  const platform::Image& hand = HandCursor()->image;
  EXPECT_TRUE(hand.IsOpaque(kHandHotspot.x, kHandHotspot.y)) << "the hot spot is on the finger";
  // The bottom-left corner at (0,31) is see-through.
  EXPECT_FALSE(hand.IsOpaque(0, 31));

  t.button.SetHandPointer(false);
  // Turning the hand off falls back to the arrow and an empty icon.
  EXPECT_EQ(t.button.MousePointer(), kPointerArrow);
  EXPECT_TRUE(t.button.MouseIcon()->Empty());
}

}  // namespace
}  // namespace mw::button
