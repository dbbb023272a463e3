// The contrast check: under the black and the white high-contrast scheme,
// every caption and field text in the pictures of both windows and of the
// gallery of the fourteen looks (each in every state) reaches 4.5:1 against
// what lies behind it, 3:1 when disabled. Each picture is drawn twice, the
// second time with its text left out, which shows what lies behind each
// character.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "button/gallery.h"
#include "desks/sim/sim_screenshot.h"
#include "platform/sim/canvas/soft_canvas.h"
#include "sim_fixture.h"
#include "tests/support/contrast.h"
#include "windows/layout.h"

namespace mw {
namespace {

using platform::Image;
using platform::SystemScheme;

// Where the text is measured, and what it must reach. A window's picture is
// measured whole (all its controls are enabled); the gallery cell by cell,
// by the state its row shows.
struct Place {
  std::string_view picture;  // Form1, Form2 or gallery
  std::string_view state;    // the gallery's row
  double least;
};
constexpr SystemScheme kSchemes[] = {SystemScheme::HighContrastBlack, SystemScheme::HighContrastWhite};
constexpr Place kPlaces[] = {
    {"Form1", "shown", 4.5},          {"Form2", "shown", 4.5},
    {"gallery", "up", 4.5},           {"gallery", "hover", 4.5},
    {"gallery", "down", 4.5},         {"gallery", "disabled", 3.0},
    {"gallery", "focused", 4.5},      {"gallery", "default", 4.5},
    {"gallery", "checked", 4.5},      {"gallery", "picture left", 4.5},
    {"gallery", "picture right", 4.5}, {"gallery", "picture top", 4.5},
    {"gallery", "picture bottom", 4.5},
};

// A picture, and the same picture drawn again with its text left out.
struct Twin {
  Image withText, withoutText;
};

class ContrastTest : public testing::SimFixture, public ::testing::WithParamInterface<SystemScheme> {
 protected:
  ~ContrastTest() override {
    platform::LeaveTextOut(false);
    platform::SetSimSystemScheme(SystemScheme::Classic);
  }

  // The window drawn twice; its buttons repaint without their captions when
  // told of the colours anew.
  Twin WindowTwin(sim::Hwnd window, SystemScheme scheme) {
    Twin twin;
    twin.withText = *sim::DrawWindowPicture(Desk(), window);
    platform::LeaveTextOut(true);
    Desk().SetSystemScheme(scheme);
    twin.withoutText = *sim::DrawWindowPicture(Desk(), window);
    platform::LeaveTextOut(false);
    Desk().SetSystemScheme(scheme);
    return twin;
  }

  static Twin GalleryTwin() {
    auto draw = [] {
      platform::SoftCanvas sheet;
      button::DrawGallerySheet(sheet, [] { return std::make_unique<platform::SoftCanvas>(); });
      return sheet.Pixels();
    };
    Twin twin;
    twin.withText = draw();
    platform::LeaveTextOut(true);
    twin.withoutText = draw();
    platform::LeaveTextOut(false);
    return twin;
  }

  void Click(const char* control) {
    run_.Execute(scenario::WindowAction{scenario::WindowAction::Click, control, ""});
    RunFor(0.5);
  }
};

// The program starts in the scheme; the main window is pictured as it shows
// itself (the focus on Copy), then the settings window Edit opens.
TEST_P(ContrastTest, EveryCaptionAndFieldReachesItsContrast) {
  const SystemScheme scheme = GetParam();
  Desk().SetSystemScheme(scheme);
  StartAll();
  RunFor(0.5);
  const Twin form1 = WindowTwin(Form().hwnd, scheme);
  Click("Edit");
  const Twin form2 = WindowTwin(Desk().FindWindow(platform::kSettingsWindowClass), scheme);
  const Twin gallery = GalleryTwin();

  for (const Place& place : kPlaces) {
    const std::string where = std::string(place.picture) + " " + std::string(place.state);
    if (place.picture != "gallery") {
      const Twin& twin = place.picture == "Form1" ? form1 : form2;
      const platform::Rect whole{0, 0, twin.withText.width, twin.withText.height};
      const std::optional<double> least = testing::LeastTextContrast(twin.withText, twin.withoutText, whole);
      ASSERT_TRUE(least) << where << ": no text found";
      EXPECT_GE(*least, place.least) << where;
      continue;
    }
    int cells = 0;
    for (const button::GalleryCell& cell : button::GalleryCells()) {
      if (cell.row != place.state) continue;
      ++cells;
      const std::optional<double> least = testing::LeastTextContrast(gallery.withText, gallery.withoutText, cell.place);
      if (!least) {
        EXPECT_EQ(cell.type, button::PictureOnly) << where << ", type " << cell.type << ": no caption found";
        continue;
      }
      EXPECT_GE(*least, place.least) << where << ", type " << cell.type;
    }
    EXPECT_EQ(cells, button::kLastButtonType) << where;
  }
}

INSTANTIATE_TEST_SUITE_P(BothSchemes, ContrastTest, ::testing::ValuesIn(kSchemes),
                         [](const ::testing::TestParamInfo<SystemScheme>& scheme) {
                           return scheme.param == SystemScheme::HighContrastWhite ? std::string("White")
                                                                                   : std::string("Black");
                         });

// The measure finds what users of the usual scheme meet: the title field in
// the active caption's colour on the window's face, at 2.4:1.
TEST_F(ContrastTest, TheTitleFieldOfTheUsualSchemeMeasuresBelowTheMark) {
  StartAll();
  RunFor(0.5);
  const sim::Hwnd field = Desk().Control(Form().hwnd, kText2Id);
  Desk().SetWindowText(field, "Artist - Song");
  const Twin form1 = WindowTwin(Form().hwnd, SystemScheme::Classic);
  const sim::SimWindow* title = Desk().Window(field);
  ASSERT_NE(title, nullptr);
  const int left = sim::kPictureClientLeft + title->x, top = sim::kPictureClientTop + title->y;
  const platform::Rect place{left, top, left + title->width, top + title->height};
  const std::optional<double> least = testing::LeastTextContrast(form1.withText, form1.withoutText, place);
  ASSERT_TRUE(least);
  EXPECT_NEAR(*least, 2.4, 0.05);
}

}  // namespace
}  // namespace mw
