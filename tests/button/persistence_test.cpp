// Stored settings: defaults for absent keys, the pointer override, what is
// written, the six buttons of the program, and bags that cannot be read.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "button_fixture.h"
#ifdef MELOWISP_HAVE_PNG
#include "platform/sim/canvas/png_io.h"
#include "platform/sim/canvas/png_picture.h"
#endif

namespace mw::button {
namespace {

using platform::MakeRgb;

struct Loaded {
  explicit Loaded(std::string_view text, const PictureLoader& loader = {}) : button(canvas, &site) {
    std::vector<std::string> problems;
    bag = ParseBag(text, problems);
    report = button.ReadProperties(bag, loader);
    report.skipped.insert(report.skipped.begin(), problems.begin(), problems.end());
  }
  platform::SoftCanvas canvas{75, 23};
  testing::RecordingSite site;
  FacetButton button;
  PropertyBag bag;
  LoadReport report;
};

TEST(ReadProperties, AbsentKeysTakeTheirDefaults) {
  Loaded t("");
  const FacetButton& b = t.button;
  EXPECT_TRUE(t.report.skipped.empty());
  EXPECT_EQ(b.ButtonType(), Standard3D);
  EXPECT_EQ(b.Caption(), "");
  EXPECT_TRUE(b.Enabled());
  EXPECT_EQ(b.ColorScheme(), SystemColors);
  EXPECT_TRUE(b.ShowFocusRect());
  EXPECT_EQ(b.BackColor(), MakeRgb(212, 208, 200)) << "button face as RGB";
  EXPECT_EQ(b.BackOver(), b.BackColor());
  EXPECT_EQ(b.ForeColor(), 0u);
  EXPECT_EQ(b.MaskColor(), 0xC0C0C0u);
  EXPECT_TRUE(b.UseMaskColor());
  EXPECT_FALSE(b.SoftBevel() || b.UseGreyscale() || b.HandPointer() || b.CheckBoxBehaviour() || b.Value());
  EXPECT_FALSE(b.PictureNormal());
  EXPECT_EQ(t.site.reports, std::vector<std::string>{"HAND"}) << "only the HandPointer setter runs";
}

TEST(ReadProperties, HoverColoursDefaultToTheColoursJustRead) {
  Loaded t("bcol i32 255\nFCOL i32 65280\n");
  EXPECT_EQ(t.button.BackOver(), 255u);
  EXPECT_EQ(t.button.ForeOver(), 65280u);
  Loaded both("BCOL i32 255\nBCOLO i32 7\n");
  EXPECT_EQ(both.button.BackOver(), 7u);
  Loaded system("BCOL i32 -2147483633\n");  // a system-colour reference
  EXPECT_EQ(system.button.BackOver(), 0x8000000Fu);
}

TEST(ReadProperties, HandOverridesTheStoredPointer) {
  for (auto [hand, pointer] : {std::pair{"false", kPointerArrow}, {"true", kPointerCustom}}) {
    Loaded t(std::string("MPTR i16 5\nHAND bool ") + hand + "\n");
    EXPECT_EQ(t.button.MousePointer(), pointer) << hand;
    EXPECT_EQ(t.site.pointer, pointer);
  }
}

TEST(ReadProperties, KeysMatchWithoutRegardToCaseAndExtentsAreKeptUnread) {
  Loaded t("_ExtentX i32 1085\n_extenty i32 661\nbTyPe i32 13\nTx str \"Hi\"\n");
  EXPECT_TRUE(t.report.skipped.empty());
  EXPECT_EQ(t.button.ButtonType(), Oval);
  EXPECT_EQ(t.button.Caption(), "Hi");
  PropertyBag out = t.bag;
  t.button.WriteProperties(out);
  EXPECT_EQ(out.Entries()[0].key, "_ExtentX");
  EXPECT_EQ(std::get<std::int32_t>(*out.Find("_EXTENTY")), 661);
}

TEST(WriteProperties, EveryKeyInOrderAndNoPicturesWithoutPictures) {
  testing::ButtonOnCanvas t;
  PropertyBag bag;
  t.button.WriteProperties(bag);
  std::vector<std::string> keys;
  for (const auto& e : bag.Entries()) keys.push_back(e.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"BTYPE", "TX", "ENAB", "FONT", "COLTYPE", "FOCUSR", "BCOL", "BCOLO",
                                            "FCOL", "FCOLO", "MCOL", "MPTR", "MICON", "UMCOL", "SOFT", "PICPOS",
                                            "NGREY", "FX", "HAND", "CHECK", "VALUE"}));
  t.button.SetPictureNormal(MakePicture(platform::Image(2, 2), "a.png"));
  t.button.SetPictureOver(MakePicture(platform::Image(2, 2), "b.png"));
  PropertyBag with;
  t.button.WriteProperties(with);
  EXPECT_EQ(with.Entries()[13].key, "PICN");
  EXPECT_EQ(with.Entries()[14].key, "PICH");
  EXPECT_NE(FormatBag(with).find("PICH pic \"b.png\""), std::string::npos);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ProgramButtons, SixStoredButtonsLoadAndWriteBackUnchanged) {
  const struct {
    const char* file;
    const char* caption;
    std::int32_t type;
  } buttons[] = {{"main-auto", "Auto", RoundedFramed},     {"main-copy", "Copy", GradientFramed},
                 {"main-edit", "Edit", GradientFramed},    {"main-help", "Help", RoundedFramed},
                 {"settings-setpost", "Set Post", GradientFramed}, {"settings-cancel", "Cancel", GradientFramed}};
  for (const auto& b : buttons) {
    const std::string text = ReadFile(std::string(MELOWISP_BUTTON_DATA) + "/" + b.file + ".bag");
    ASSERT_FALSE(text.empty()) << b.file;
    Loaded t(text);
    EXPECT_TRUE(t.report.skipped.empty()) << b.file << ": " << t.report.skipped.front();
    EXPECT_EQ(t.button.Caption(), b.caption);
    EXPECT_EQ(t.button.ButtonType(), b.type);
    EXPECT_EQ(t.button.BackColor(), 0xD8E9ECu);
    EXPECT_EQ(t.button.MousePointer(), kPointerArrow);
    EXPECT_EQ(t.button.Font(), platform::FontSpec{});
    PropertyBag out = t.bag;
    t.button.WriteProperties(out);
    EXPECT_EQ(FormatBag(out), text) << b.file;
  }
}

TEST(MalformedBags, LoadDefaultsForWhatCannotBeReadAndSaySo) {
  const struct {
    const char* text;
    const char* mentions;
  } cases[] = {
      {"colour i32 3\n", "colour"},
      {"btype str \"4\"\n", "BTYPE"},
      {"tx str \"Auto\n", "not closed"},
      {"tx str \"A\\q\"\n", "escape"},
      {"btype i32 4x\n", "line 1"},
      {"btype i32\n", "line 1"},
      {"btype\n", "no type"},
      {"btype f64 4.0\n", "unknown type"},
      {"mptr i16 70000\n", "mptr"},
      {"mptr i32 70000\n", "-32768..32767"},
      {"font font \"Arial\" 8\n", "font"},
      {"font font \"Arial\" -3 400 0 false false false\n", "font"},
      {"font font \"Arial\" nan 400 0 false false false\n", "font"},
      {"font font \"Arial\" -nan 400 0 false false false\n", "font"},
      {"font font \"Arial\" inf 400 0 false false false\n", "font"},
      {"font font \"Arial\" 1e999 400 0 false false false\n", "font"},
      {"enab str \"yes\"\n", "Boolean"},
      {"picn i32 1\n", "picture"},
      {"picn pic \"x.png\"\n", "x.png"},
      {"btype i32 4 5\n", "after the value"},
      {"\x01\xff\x80 \x7f\n\n\n", "line 1"},
  };
  for (const auto& c : cases) {
    Loaded t(c.text);
    ASSERT_FALSE(t.report.skipped.empty()) << c.text;
    bool mentioned = false;
    for (const auto& s : t.report.skipped) mentioned |= s.find(c.mentions) != std::string::npos;
    EXPECT_TRUE(mentioned) << c.text << " -> " << t.report.skipped.front();
    EXPECT_EQ(t.button.ButtonType(), Standard3D) << c.text;
    EXPECT_EQ(t.button.Caption(), "") << c.text;
    EXPECT_TRUE(t.button.Enabled()) << c.text;
    EXPECT_EQ(t.button.MousePointer(), kPointerArrow) << c.text;
    EXPECT_FALSE(t.button.PictureNormal()) << c.text;
  }
}

TEST(MalformedBags, GoodLinesAroundABadOneStillCount) {
  Loaded t("btype i32 13\ntx str \"broken\nfx i32 3\n");
  EXPECT_EQ(t.button.ButtonType(), Oval);
  EXPECT_EQ(t.button.SpecialEffect(), EffectShadow);
  EXPECT_EQ(t.report.skipped.size(), 1u);
}

TEST(MalformedBags, EveryTruncationOfAStoredButtonLoads) {
  const std::string text = ReadFile(std::string(MELOWISP_BUTTON_DATA) + "/settings-setpost.bag");
  ASSERT_FALSE(text.empty());
  for (std::size_t n = 0; n <= text.size(); ++n) {
    Loaded t(std::string_view(text).substr(0, n));
    const std::string caption = t.button.Caption();
    ASSERT_TRUE(caption == "" || caption == "Set Post") << n << ": " << caption;
  }
}

TEST(MalformedBags, ArbitraryBytesLoad) {
  std::uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  const std::string alphabet = "btypeTXfontstrpici3216bool\"\\ \n-0123456789xempty\x01\xff";
  for (int round = 0; round < 500; ++round) {
    std::string text;
    const std::size_t length = next() % 200;
    for (std::size_t i = 0; i < length; ++i) text.push_back(alphabet[(next() >> 8) % alphabet.size()]);
    Loaded t(text);
    ASSERT_GE(t.button.MousePointer(), kPointerArrow) << text;
  }
}

TEST(BagText, TextsSurviveEscapesAndEightBitBytes) {
  PropertyBag bag;
  bag.Write("TX", std::string("a\"b\\c\nd\xE9\t"));
  std::vector<std::string> problems;
  const PropertyBag back = ParseBag(FormatBag(bag), problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(std::get<std::string>(*back.Find("tx")), "a\"b\\c\nd\xE9\t");
}

#ifdef MELOWISP_HAVE_PNG
TEST(StoredPictures, LoadFromPngOrStayEmptyWithAMessage) {
  const std::string dir = ::testing::TempDir();
  platform::Image image(16, 8, 0x0000FF);
  std::string error;
  ASSERT_TRUE(platform::SavePng(dir + "/pic16.png", image, error)) << error;
  std::ofstream(dir + "/corrupt.png", std::ios::binary) << "\x89PNG\r\n\x1a\n garbage";
  const PictureLoader loader = platform::PngPictureLoader(dir);
  Loaded good("picn pic \"pic16.png\"\n", loader);
  EXPECT_TRUE(good.report.skipped.empty());
  ASSERT_TRUE(good.button.PictureNormal());
  EXPECT_EQ(good.button.State().pictureWidth, 16);
  EXPECT_EQ(good.button.State().pictureHeight, 8);

  for (const char* name : {"corrupt.png", "missing.png"}) {
    Loaded bad(std::string("picn pic \"") + name + "\"\n", loader);
    EXPECT_FALSE(bad.button.PictureNormal()) << name;
    ASSERT_EQ(bad.report.skipped.size(), 1u) << name;
    EXPECT_NE(bad.report.skipped[0].find(name), std::string::npos) << bad.report.skipped[0];
  }
}
#endif

}  // namespace
}  // namespace mw::button
