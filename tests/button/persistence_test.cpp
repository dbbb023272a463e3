// Stored settings: defaults for absent keys, the pointer override, what is
// written, the six buttons of the program, and bags that cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "button_fixture.h"
#include "tests/support/ordered_copy.h"
#ifdef MELOWISP_HAVE_PNG
#include "platform/sim/canvas/png_io.h"
#include "platform/sim/canvas/png_picture.h"
#endif

namespace mw::button {
namespace {

using platform::MakeRgb;

// canvas and site are declared before button, so they are built first and button can take them in
// its initializer. Parse problems are put at the front of the reader's own skipped list, so
// messages keep the order of their stages.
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
  // The default back colour is the button face as plain RGB, not a system-colour reference, and
  // the hover colour copies it.
  EXPECT_EQ(b.BackColor(), MakeRgb(212, 208, 200)) << "button face as RGB";
  EXPECT_EQ(b.BackOver(), b.BackColor());
  EXPECT_EQ(b.ForeColor(), 0u);
  EXPECT_EQ(b.MaskColor(), 0xC0C0C0u);
  EXPECT_TRUE(b.UseMaskColor());
  EXPECT_FALSE(b.SoftBevel() || b.UseGreyscale() || b.HandPointer() || b.CheckBoxBehaviour() || b.Value());
  EXPECT_FALSE(b.PictureNormal());
  // Reading an empty bag calls only the HandPointer setter on the site, reported as "HAND".
  EXPECT_EQ(t.site.reports, std::vector<std::string>{"HAND"}) << "only the HandPointer setter runs";
}

TEST(ReadProperties, HoverColoursDefaultToTheColoursJustRead) {
  // Lower-case keys are accepted. With no BCOLO or FCOLO line, each hover colour copies the colour
  // just read; an explicit BCOLO wins.
  Loaded t("bcol i32 255\nFCOL i32 65280\n");
  EXPECT_EQ(t.button.BackOver(), 255u);
  EXPECT_EQ(t.button.ForeOver(), 65280u);
  Loaded both("BCOL i32 255\nBCOLO i32 7\n");
  EXPECT_EQ(both.button.BackOver(), 7u);
  // The i32 -2147483633 has the same 32 bits as 0x8000000F, so the reference is kept as stored and
  // also becomes BackOver.
  Loaded system("BCOL i32 -2147483633\n");  // a system-colour reference
  EXPECT_EQ(system.button.BackOver(), 0x8000000Fu);
}

TEST(ReadProperties, HandOverridesTheStoredPointer) {
  // The stored MPTR of 5 is ignored either way: HAND false gives the arrow and HAND true the
  // custom pointer. The site receives the same pointer.
  for (auto [hand, pointer] : {std::pair{"false", kPointerArrow}, {"true", kPointerCustom}}) {
    Loaded t(std::string("MPTR i16 5\nHAND bool ") + hand + "\n");
    EXPECT_EQ(t.button.MousePointer(), pointer) << hand;
    EXPECT_EQ(t.site.pointer, pointer);
  }
}

TEST(ReadProperties, KeysMatchWithoutRegardToCaseAndExtentsAreKeptUnread) {
  // Keys match in any case: "bTyPe" 13 reads as Oval. The extent keys are not reported as skipped
  // even though the button does not use them.
  Loaded t("_ExtentX i32 1085\n_extenty i32 661\nbTyPe i32 13\nTx str \"Hi\"\n");
  EXPECT_TRUE(t.report.skipped.empty());
  EXPECT_EQ(t.button.ButtonType(), Oval);
  EXPECT_EQ(t.button.Caption(), "Hi");
  // Writing into a copy of the loaded bag keeps unread entries with their spelling and position:
  // "_ExtentX" stays first, and the extent is still found by an upper-case lookup.
  PropertyBag out = t.bag;
  t.button.WriteProperties(out);
  EXPECT_EQ(out.Entries()[0].key, "_ExtentX");
  EXPECT_EQ(std::get<std::int32_t>(*out.Find("_EXTENTY")), 661);
}

// Failure messages cite steps of this recipe, so whoever breaks a check is told where to read.
constexpr const char* kRecipe = "button/README.md, \"Adding a stored setting\"";

std::vector<std::string> StoredKeyList() {
  testing::ButtonOnCanvas t;
  std::vector<std::string> keys;
  for (std::string_view key : t.button.StoredKeyNames()) keys.emplace_back(key);
  return keys;
}

std::string Lower(std::string text) {
  // tolower takes its value as unsigned char, because a byte of 0x80 or more in a signed char
  // would be negative, and that is undefined for tolower.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> KeysOf(const PropertyBag& bag) {
  std::vector<std::string> keys;
  for (const BagEntry& e : bag.Entries()) keys.push_back(e.key);
  return keys;
}

TEST(WriteProperties, EveryKeyInOrderAndNoPicturesWithoutPictures) {
  // The stored keys in their order, kept here a second time on purpose: it
  // is the order of every saved bag, and a line moved in StoredKeys by
  // mistake would change it.
  const std::vector<std::string> listed{"BTYPE", "TX",   "ENAB",  "FONT", "COLTYPE", "FOCUSR", "BCOL",
                                        "BCOLO", "FCOL", "FCOLO", "MCOL", "MPTR",    "MICON",  "PICN",
                                        "PICH",  "UMCOL", "SOFT", "PICPOS", "NGREY", "FX",     "HAND",
                                        "CHECK", "VALUE"};
  // CompareCopy gives the first list as the authority: Missing keys are in StoredKeys only, Extra
  // keys are in this list only. Each fault names the neighbour to place the key after, so the
  // message can say exactly where the line belongs.
  for (const copies::CopyFault& fault : copies::CompareCopy(StoredKeyList(), listed)) {
    const std::string& key = fault.item;
    switch (fault.kind) {
      case copies::CopyFault::Missing:
        ADD_FAILURE() << "StoredKeys (button/persistence.cpp) has the key " << key
                      << ", which the list of this test lacks: add \"" << key << "\" to it "
                      << copies::PlaceAfter(fault.after) << " (" << kRecipe << ", step 4)";
        break;
      case copies::CopyFault::Extra:
        ADD_FAILURE() << "the list of this test names " << key
                      << ", which StoredKeys (button/persistence.cpp) lacks: add its line k.Type(\"" << key
                      << "\", ...) to StoredKeys " << copies::PlaceAfter(fault.after, "the line of ") << " ("
                      << kRecipe << ", step 3), or take it out of the list";
        break;
      case copies::CopyFault::Twice:
        ADD_FAILURE() << "the list of this test names " << key << " twice: take one out";
        break;
      case copies::CopyFault::Moved:
        ADD_FAILURE() << "StoredKeys (button/persistence.cpp) has " << key << " " << copies::PlaceAfter(fault.after)
                      << ", the list of this test elsewhere: the order is that of every saved bag, so move the "
                         "line in the one that is wrong";
        break;
    }
  }
  // Every key is written, but a picture's only while there is a picture.
  std::vector<std::string> withoutPictures;
  // A fresh button has no pictures, so it writes every stored key except PICN and PICH, in the
  // same order.
  for (const std::string& key : StoredKeyList())
    if (key != "PICN" && key != "PICH") withoutPictures.push_back(key);
  testing::ButtonOnCanvas t;
  PropertyBag bag;
  t.button.WriteProperties(bag);
  EXPECT_EQ(KeysOf(bag), withoutPictures);
  // With both pictures set, all keys are written, and PICH carries the picture's name in quotes.
  t.button.SetPictureNormal(MakePicture(platform::Image(2, 2), "a.png"));
  t.button.SetPictureOver(MakePicture(platform::Image(2, 2), "b.png"));
  PropertyBag with;
  t.button.WriteProperties(with);
  EXPECT_EQ(KeysOf(with), StoredKeyList());
  EXPECT_NE(FormatBag(with).find("PICH pic \"b.png\""), std::string::npos);
}

// The fuzzer's dictionary for bags holds every stored key, in lower case as
// the stored buttons write them, and names no key the button lacks.
TEST(StoredKeys, TheBagFuzzDictionaryHoldsEachKey) {
  // The dictionary is read from the source tree, not the build tree, so this test checks the file
  // the fuzzer actually uses.
  std::ifstream dict(MELOWISP_SOURCE_DIR "/fuzz/bag.dict");
  ASSERT_TRUE(dict) << "cannot read fuzz/bag.dict";
  std::set<std::string> entries;
  // Only lines wrapped in double quotes are entries, and the quotes are stripped.
  for (std::string line; std::getline(dict, line);)
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') entries.insert(line.substr(1, line.size() - 2));
  const std::vector<std::string> keys = StoredKeyList();
  for (const std::string& key : keys)
    EXPECT_TRUE(entries.count(Lower(key))) << "fuzz/bag.dict has no entry for the stored key " << key
                                           << ": add the line \"" << Lower(key) << "\" (" << kRecipe << ", step 6)";
  // Only entries made of lower-case letters and digits are checked against the keys. Other
  // entries, such as syntax tokens, are allowed freely.
  for (const std::string& entry : entries) {
    const bool word = !entry.empty() && std::all_of(entry.begin(), entry.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
    if (!word) continue;
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const std::string& key) { return Lower(key) == entry; }))
        << "fuzz/bag.dict has \"" << entry << "\", which is no stored key of the button: take it out, or add the "
           "key's line to StoredKeys (button/persistence.cpp)";
  }
}

std::string ReadFile(const std::string& path) {
  // Binary mode keeps line ends byte for byte, which the exact write-back comparison needs. A
  // missing file reads as an empty string, which callers check.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The keys a loaded button writes against those of its file: a line for
// each, in the order of the stored keys, the key in lower case. False, with
// what to do, when they differ.
bool HoldsTheKeysItWrites(const std::string& file, const Loaded& t) {
  bool agree = true;
  std::vector<std::string> inFile;
  for (const std::string& key : KeysOf(t.bag)) {
    // The extent entries are kept unread and are not among the keys the button writes, so they are
    // left out of the comparison.
    if (SameKey(key, "_extentx") || SameKey(key, "_extenty")) continue;
    if (key != Lower(key)) {
      agree = false;
      ADD_FAILURE() << file << " writes the key " << key << " with capitals: these files hold the keys in lower case, "
                    << Lower(key);
    }
    inFile.push_back(Lower(key));
  }
  // Writing into an empty bag yields only the button's own keys. They are lowered to compare with
  // the file, whose keys must already be lower case.
  PropertyBag written;
  t.button.WriteProperties(written);
  std::vector<std::string> keys;
  for (const std::string& key : KeysOf(written)) keys.push_back(Lower(key));
  for (const copies::CopyFault& fault : copies::CompareCopy(keys, inFile)) {
    agree = false;
    const std::string& key = fault.item;
    switch (fault.kind) {
      case copies::CopyFault::Missing: {
        PropertyBag line;
        // Writing that one key's value into an empty bag and formatting it gives the exact line
        // the button would write. Find matches the lowered key regardless of case.
        line.Write(key, *written.Find(key));
        std::string shown = FormatBag(line);
        // FormatBag ends each line with a line end, which would break the inline quote in the
        // message.
        shown.pop_back();  // its line end
        ADD_FAILURE() << file << " has no line for the stored key " << key
                      << ", which every button writes: add the line `" << shown << "` "
                      << copies::PlaceAfter(fault.after, "the line of ")
                      << " (in all six files, each with its button's value; " << kRecipe << ", step 5)";
        break;
      }
      case copies::CopyFault::Extra:
        ADD_FAILURE() << file << " has a line for " << key
                      << ", which its button does not write: take it out, or add the key's line to StoredKeys "
                         "(button/persistence.cpp)";
        break;
      case copies::CopyFault::Twice:
        ADD_FAILURE() << file << " has two lines for " << key << ": take one out";
        break;
      case copies::CopyFault::Moved:
        ADD_FAILURE() << file << " has the line of " << key
                      << " elsewhere than the order of the stored keys (StoredKeys, button/persistence.cpp): move it "
                      << copies::PlaceAfter(fault.after, "the line of ");
        break;
    }
  }
  return agree;
}

// The first line of the file that its button writes back otherwise.
std::string FirstLineWrittenOtherwise(const std::string& file, const std::string& text, const std::string& back) {
  // Walks both texts a line at a time, counting from 1. If every line matches but the texts still
  // differ, only the line ends can differ. The loop always returns from inside.
  std::istringstream a(text), b(back);
  std::string lineA, lineB;
  for (int n = 1;; ++n) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA)), moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return file + ": the same lines, written back otherwise (line ends?)";
    if (moreA != moreB || lineA != lineB)
      return file + ", line " + std::to_string(n) + ": `" + (moreA ? lineA : "") +
             "` is written back by its button as `" + (moreB ? lineB : "") +
             "`: write the line as the button does (data/buttons/README.md)";
  }
}

// Each of the program's six buttons loads from its file without a word of
// complaint, and writes the file back as it is: every button writes every
// key (a picture's only while it has one), so each file holds a line for
// each, in the order of the stored keys.
TEST(ProgramButtons, SixStoredButtonsLoadAndWriteBackUnchanged) {
  const struct {
    const char* name;
    const char* caption;
    std::int32_t type;
  } buttons[] = {{"main-auto", "Auto", RoundedFramed},     {"main-copy", "Copy", GradientFramed},
                 {"main-edit", "Edit", GradientFramed},    {"main-help", "Help", RoundedFramed},
                 {"settings-setpost", "Set Post", GradientFramed}, {"settings-cancel", "Cancel", GradientFramed}};
  for (const auto& b : buttons) {
    const std::string file = std::string("data/buttons/") + b.name + ".bag";
    // The data directory comes from the build, while the message uses the file's path in the
    // source tree.
    const std::string text = ReadFile(std::string(MELOWISP_BUTTON_DATA) + "/" + b.name + ".bag");
    ASSERT_FALSE(text.empty()) << file;
    Loaded t(text);
    // A skipped line for an unknown key gets a different hint from a line that is badly written.
    for (const std::string& skipped : t.report.skipped)
      ADD_FAILURE() << file << ": " << skipped
                    << (skipped.ends_with("not a setting of the button")
                            ? " (take the line out, or add the key's line to StoredKeys in button/persistence.cpp)"
                            : " (data/buttons/README.md: how a line is written)");
    if (!t.report.skipped.empty()) continue;  // what follows would name the same lines again
    EXPECT_EQ(t.button.Caption(), b.caption) << file;
    EXPECT_EQ(t.button.ButtonType(), b.type) << file;
    // All six buttons share this back colour, the arrow pointer and the default font.
    EXPECT_EQ(t.button.BackColor(), 0xD8E9ECu) << file;
    EXPECT_EQ(t.button.MousePointer(), kPointerArrow) << file;
    EXPECT_EQ(t.button.Font(), platform::FontSpec{}) << file;
    // The full-text comparison runs only when the key lines agree; otherwise it would report the
    // same lines again.
    if (!HoldsTheKeysItWrites(file, t)) continue;
    // Writing into a copy of the loaded bag keeps the extent lines where they were, so the output
    // can equal the file exactly.
    PropertyBag out = t.bag;
    t.button.WriteProperties(out);
    const std::string back = FormatBag(out);
    if (back != text) ADD_FAILURE() << FirstLineWrittenOtherwise(file, text, back);
  }
}

// Each broken bag must yield at least one skipped message containing the given text, and the
// button must keep its defaults for all it could not read.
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
    // Any of the messages may carry the mention, since a parse problem and a read problem can both
    // arise from one line.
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
  // The unclosed quote ends at its line end and does not swallow the next line. Only that line is
  // skipped, and "fx 3" is still read as EffectShadow.
  Loaded t("btype i32 13\ntx str \"broken\nfx i32 3\n");
  EXPECT_EQ(t.button.ButtonType(), Oval);
  EXPECT_EQ(t.button.SpecialEffect(), EffectShadow);
  EXPECT_EQ(t.report.skipped.size(), 1u);
}

TEST(MalformedBags, EveryTruncationOfAStoredButtonLoads) {
  const std::string text = ReadFile(std::string(MELOWISP_BUTTON_DATA) + "/settings-setpost.bag");
  ASSERT_FALSE(text.empty());
  // Every prefix from empty to whole file must load. A cut inside the caption fails as unclosed
  // and leaves "", so the caption is only ever the default or complete.
  for (std::size_t n = 0; n <= text.size(); ++n) {
    Loaded t(std::string_view(text).substr(0, n));
    const std::string caption = t.button.Caption();
    ASSERT_TRUE(caption == "" || caption == "Set Post") << n << ": " << caption;
  }
}

TEST(MalformedBags, ArbitraryBytesLoad) {
  std::uint32_t seed = 12345;
  // A fixed seed makes the 500 inputs the same on every run. Indices use bits 8 and up, since the
  // low bits of a power-of-two-modulus generator repeat in short cycles.
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  // Key fragments, type names, quotes, backslashes, digits and stray bytes make most inputs look
  // almost like real lines, which reaches deeper into the parser than random bytes would.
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
  // A quote, a backslash, a newline, a tab and the byte 0xE9 must all survive formatting and
  // parsing. The key, written as "TX", is found again as "tx".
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
  // The corrupt file starts with the PNG signature, so it fails only while decoding, not at the
  // first check.
  std::ofstream(dir + "/corrupt.png", std::ios::binary) << "\x89PNG\r\n\x1a\n garbage";
  // The loader resolves picture names inside the temporary directory.
  const PictureLoader loader = platform::PngPictureLoader(dir);
  Loaded good("picn pic \"pic16.png\"\n", loader);
  EXPECT_TRUE(good.report.skipped.empty());
  ASSERT_TRUE(good.button.PictureNormal());
  EXPECT_EQ(good.button.State().pictureWidth, 16);
  EXPECT_EQ(good.button.State().pictureHeight, 8);

  // A corrupt file and a missing file each leave the picture empty and give exactly one message,
  // which names the file.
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
