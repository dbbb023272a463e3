// A button is repainted for as long as its window lives: up, hover and down
// faces over and over. A repaint may use the heap for its work but must give
// back all it took, or a long session grows without bound. Each type is
// repainted after a warm-up, and the heap must then hold exactly the blocks
// and bytes it held after the warm-up.
//
// The repaints of a type follow a cycle of three, so a repaint that keeps a
// block on every cycle shows at once; the everyday run does 2,000 a type.
// The long run, for what builds up more slowly (100,000 a type, minutes with
// the sanitizers), is asked for with MELOWISP_LEAK_REPAINTS, e.g.
//   MELOWISP_LEAK_REPAINTS=100000 ctest --preset native -L leak
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "button/facet_button.h"
#include "button/looks.h"
#include "platform/sim/canvas/soft_canvas.h"
#include "tests/support/alloc_counter.h"

namespace mw::button {
namespace {

using mw::testing::HeapUse;
using mw::testing::LiveHeap;

int Repaints() {
  const char* text = std::getenv("MELOWISP_LEAK_REPAINTS");
  const long n = text ? std::strtol(text, nullptr, 10) : 0;
  return n > 0 && n <= 100'000'000 ? static_cast<int>(n) : 2'000;
}

// A container with a striped parent behind the button, for Transparent.
class ParentSite : public ButtonSite {
 public:
  std::optional<platform::PixelRows> ParentPixels(int w, int h) override {
    platform::PixelRows rows(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) rows.Put(x, y, (x / 4) % 2 ? 0x2080E0u : 0xE08020u);
    return rows;
  }
};

PictureRef Picture(platform::Rgb colour) {
  platform::Image image(16, 16, colour);
  for (int i = 0; i < 16; ++i) image.Set(i, i, 0xC0C0C0);  // the mask colour
  return MakePicture(std::move(image), "leak test");
}

enum class Pictures { None, Normal, NormalAndOver };

struct LeakCase {
  std::int32_t type;
  Pictures pictures;
  std::int32_t position = PictureLeft;
  bool greyscale = false;
};

// Every type; pictures, over pictures, greyscale and the picture positions
// on the types that draw them differently.
const LeakCase kCases[] = {
    {FramedRaised, Pictures::None},
    {Standard3D, Pictures::Normal},
    {RoundedGradient, Pictures::None},
    {RoundedFramed, Pictures::Normal, PictureTop},
    {Etched, Pictures::NormalAndOver, PictureRight},
    {Soft3D, Pictures::None},
    {ThinRaised, Pictures::None},
    {HoverThin, Pictures::Normal, PictureBottom, true},
    {HoverHighlight, Pictures::NormalAndOver},
    {PictureOnly, Pictures::NormalAndOver, PictureBehind},
    {Transparent, Pictures::Normal},
    {HoverRaised, Pictures::None},
    {Oval, Pictures::None},
    {GradientFramed, Pictures::Normal, PictureLeft, true},
};

void PrintTo(const LeakCase& c, std::ostream* os) {
  const char* const pictures[] = {"no picture", "picture", "picture and over picture"};
  *os << "type " << c.type << ", " << pictures[static_cast<int>(c.pictures)] << " at " << c.position
      << (c.greyscale ? ", greyscale" : "");
}

class RepaintLeakTest : public ::testing::TestWithParam<LeakCase> {};

TEST_P(RepaintLeakTest, RepaintsKeepTheHeapAsItWas) {
  const LeakCase& c = GetParam();
  {
    // The counter must see a block come and go.
    const HeapUse before = LiveHeap();
    auto probe = std::make_unique<char[]>(100);
    const HeapUse held = LiveHeap();
    ASSERT_EQ(held.blocks, before.blocks + 1) << "the counter must see allocations";
    ASSERT_GE(held.bytes, before.bytes + 100);
    probe.reset();
    ASSERT_EQ(LiveHeap(), before) << "the counter must see frees";
  }

  platform::SoftCanvas canvas;
  ParentSite site;
  FacetButton button(canvas, &site);
  button.InitProperties();
  button.SetButtonType(c.type);
  button.SetCaption("Set &Post");
  button.SetSpecialEffect(EffectRaised);
  if (c.pictures != Pictures::None) button.SetPictureNormal(Picture(0x3060C0));
  if (c.pictures == Pictures::NormalAndOver) button.SetPictureOver(Picture(0x20A040));
  button.SetPicturePosition(c.position);
  button.SetUseGreyscale(c.greyscale);
  button.Resize(75, 23);
  button.Show();
  button.State().hasFocus = true;
  ASSERT_EQ(button.State().accessKey, U'p');

  // Up, hover, down in turn.
  auto repaint = [&button](int i) {
    const int look = i % 3;
    button.State().isOver = look == 1;
    button.RedrawButton(look == 2 ? kStateDown : kStateUp, true);
  };
  const int repaints = Repaints();
  for (int i = 0; i < 9; ++i) repaint(i);
  const HeapUse warm = LiveHeap();
  for (int i = 0; i < repaints; ++i) repaint(i);
  const HeapUse after = LiveHeap();

  EXPECT_EQ(after.blocks, warm.blocks) << "blocks held after " << repaints << " repaints";
  EXPECT_EQ(after.bytes, warm.bytes) << "bytes held after " << repaints << " repaints";
}

// A look without a case here would never be watched.
TEST(RepaintLeakCases, CoverEveryLook) {
  for (const ButtonLook& look : Looks()) {
    const bool covered =
        std::any_of(std::begin(kCases), std::end(kCases), [&](const LeakCase& c) { return c.type == look.type; });
    EXPECT_TRUE(covered) << "type " << look.type << " has no case";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, RepaintLeakTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LeakCase>& param) {
                           return "Type" + std::to_string(param.param.type);
                         });

}  // namespace
}  // namespace mw::button
