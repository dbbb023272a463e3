// Window shapes of the button types and the parent background of the
// Transparent type.
#include <gtest/gtest.h>

#include "button_fixture.h"

namespace mw::button {
namespace {

using platform::Point;
using testing::ButtonOnCanvas;

// Lists, row by row and left to right, every pixel of the region's width by height that Contains
// rejects. This order must match the case lists exactly.
std::vector<Point> CutPixels(const platform::Region& r) {
  std::vector<Point> cut;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x)
      if (!r.Contains(x, y)) cut.push_back({x, y});
  return cut;
}

TEST(ButtonRegion, EachTypeCutsItsCorners) {
  // The four corner pixels of a 75x23 button.
  const std::vector<Point> four = {{0, 0}, {74, 0}, {0, 22}, {74, 22}};
  // Rounded types cut three pixels at each corner: the corner itself and its two neighbours along
  // the edges.
  const std::vector<Point> rounded = {{0, 0},  {1, 0},  {73, 0},  {74, 0},  {0, 1},  {74, 1},
                                      {0, 21}, {74, 21}, {0, 22}, {1, 22}, {73, 22}, {74, 22}};
  const struct {
    std::int32_t type;
    std::vector<Point> cut;
  } cases[] = {{FramedRaised, four},   {GradientFramed, four},      {Etched, {{74, 0}, {0, 22}}},
               {RoundedGradient, rounded}, {RoundedFramed, rounded}, {Standard3D, {}},
               {Transparent, {}},      {0, {}},                     {kLastButtonType + 1, {}}};
  for (const auto& c : cases) {
    ButtonOnCanvas t(75, 23);
    t.button.SetButtonType(c.type);
    // The shape given to the site and the region kept in State() must agree.
    EXPECT_EQ(CutPixels(t.site.shape), c.cut) << "type " << c.type;
    EXPECT_EQ(CutPixels(t.button.State().buttonRegion), c.cut);
  }
}

TEST(ButtonRegion, OvalIsTheInscribedEllipse) {
  ButtonOnCanvas t(75, 23);
  t.button.SetButtonType(Oval);
  const platform::Region& r = t.site.shape;
  EXPECT_EQ(r.kind, platform::Region::Kind::Ellipse);
  EXPECT_FALSE(r.Contains(0, 0));
  EXPECT_FALSE(r.Contains(74, 22));
  // The ellipse touches the middle of the top edge and of the left edge but leaves the corners
  // out.
  EXPECT_TRUE(r.Contains(37, 0));
  EXPECT_TRUE(r.Contains(0, 11));
  EXPECT_TRUE(r.Contains(37, 11));
}

TEST(ButtonRegion, FollowsAResize) {
  ButtonOnCanvas t(75, 23);
  t.button.SetButtonType(FramedRaised);
  t.button.Resize(40, 30);
  // The corners are recomputed for the new 40x30 size, and the canvas follows it.
  EXPECT_EQ(CutPixels(t.site.shape), (std::vector<Point>{{0, 0}, {39, 0}, {0, 29}, {39, 29}}));
  EXPECT_EQ(t.canvas.Width(), 40);
}

platform::Image Parent(int w, int h) {
  platform::Image p(w, h);
  // Each pixel gets its own colour, so a shifted copy of the parent fails the comparison.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.Set(x, y, platform::MakeRgb(x * 3, y * 9, 77));
  return p;
}

TEST(CaptureBackground, CopiesTheParentWhileTheButtonIsFlat) {
  const platform::Image parent = Parent(20, 10);
  platform::SoftCanvas canvas;
  testing::RecordingSite site;
  site.parent = &parent;
  FacetButton b(canvas, &site);
  b.InitProperties();
  b.SetButtonType(Transparent);
  b.Resize(20, 10);
  EXPECT_FALSE(b.State().background) << "no surface before the first show";
  // Cleared so that only the height changes made by Show are recorded.
  site.heights.clear();
  b.Show();
  ASSERT_TRUE(b.State().background);
  // While copying the parent, the site must be asked for height 0 and then 10.
  EXPECT_EQ(site.heights, (std::vector<int>{0, 10}));
  EXPECT_EQ(b.State().background->Get(7, 4), parent.At(7, 4));
  // The busy flag must be cleared once the capture ends.
  EXPECT_FALSE(b.State().captureBusy);
}

TEST(CaptureBackground, ResizesDuringTheCaptureAreIgnored) {
  ButtonOnCanvas t(20, 10);
  struct Resizing : testing::RecordingSite {
    FacetButton* button = nullptr;
    // Resizes the button from inside the capture's height change.
    void SetButtonHeight(int h) override { button->Resize(20, h); }
  } site;
  platform::SoftCanvas canvas;
  FacetButton b(canvas, &site);
  site.button = &b;
  b.InitProperties();
  b.Resize(20, 10);
  b.SetButtonType(Transparent);
  // The re-entrant resize must be ignored, leaving both the stored height and the canvas at 10.
  EXPECT_EQ(b.State().buttonHeight, 10);
  EXPECT_EQ(canvas.Height(), 10);
}

TEST(CaptureBackground, ATypeChangedAfterShowHasNoBackgroundUntilShownAgain) {
  const platform::Image parent = Parent(20, 10);
  ButtonOnCanvas t(20, 10);
  t.site.parent = &parent;
  t.button.SetButtonType(Transparent);
  // Changing the type after Show captures nothing.
  EXPECT_FALSE(t.button.State().background);
  t.button.Hide();
  t.button.Show();
  ASSERT_TRUE(t.button.State().background);
  t.button.Resize(30, 12);
  // A later resize does not recapture, so the background stays 20 wide.
  EXPECT_EQ(t.button.State().background->width, 20) << "keeps its first size";
}

}  // namespace
}  // namespace mw::button
