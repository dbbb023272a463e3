#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <map>
#include <optional>

#include "desks/sim/sim_screenshot.h"
#include "platform/messages.h"
#include "platform/sim/sim_facet_button.h"
#include "sim_fixture.h"
#include "windows/devil.h"
#include "windows/layout.h"

namespace mw {
namespace {

using WindowsTest = testing::SimFixture;

TEST_F(WindowsTest, TrayRecordKeepsTheTipInsideItsField) {
  StartAll();
  for (const std::string& tip : {std::string("Melowisp"), std::string(63, 't'), std::string(200, 'x')}) {
    AddTrayIcon(Form().hwnd, tip, 0x1C0);
    EXPECT_EQ(TrayIconData.cbSize, 88u);
    EXPECT_EQ(TrayIconData.hWnd, Form().hwnd);
    EXPECT_EQ(TrayIconData.uID, 1u);
    EXPECT_EQ(TrayIconData.uFlags, 7u);
    EXPECT_EQ(TrayIconData.uCallbackMessage, 512u);
    const std::size_t kept = std::min<std::size_t>(tip.size(), 63);
    EXPECT_EQ(std::string(TrayIconData.szTip, ::strnlen(TrayIconData.szTip, 64)), tip.substr(0, kept));
    EXPECT_EQ(TrayIconData.szTip[kept], '\0');
    for (std::size_t i = kept + 1; i < 64; ++i) EXPECT_EQ(TrayIconData.szTip[i], ' ') << i;
    RemoveTrayIcon();
  }
  EXPECT_EQ(Desk().TrayIcons(), 0u);
}

TEST_F(WindowsTest, ControlsStandAtTheirPlacesAtTheScreenResolution) {
  EXPECT_EQ(TwipsToPixels(3855, 96), 257);
  EXPECT_EQ(TwipsToPixels(1620, 96), 108);
  EXPECT_EQ(TwipsToPixels(3855, 144), 386);  // 150 %
  EXPECT_EQ(TwipsToPixels(3855, 192), 514);  // 200 %
  StartAll();
  struct Want {
    int id, x, y, width, height;
  } wants[] = {{kAutoId, 16, 72, 41, 25}, {kCopyId, 64, 72, 57, 25}, {kEditId, 136, 72, 57, 25},
               {kHelpId, 200, 72, 41, 25}, {kText2Id, 16, 32, 225, 13}, {kLabel1Id, 16, 16, 225, 13}};
  sim::SimWindow* main = Desk().Window(Form().hwnd);
  for (const Want& want : wants) {
    const sim::SimWindow* found = nullptr;
    for (sim::Hwnd child : main->children)
      if (Desk().Window(child)->id == want.id) found = Desk().Window(child);
    ASSERT_NE(found, nullptr) << want.id;
    EXPECT_EQ(found->x, want.x) << want.id;
    EXPECT_EQ(found->y, want.y) << want.id;
    EXPECT_EQ(found->width, want.width) << want.id;
    EXPECT_EQ(found->height, want.height) << want.id;
  }
  // Keyboard order: Copy, Edit, Help, Auto after the fields.
  std::vector<int> buttons;
  for (sim::Hwnd child : main->children) {
    const int id = Desk().Window(child)->id;
    if (id == kCopyId || id == kEditId || id == kHelpId || id == kAutoId) buttons.push_back(id);
  }
  EXPECT_EQ(buttons, (std::vector<int>{kCopyId, kEditId, kHelpId, kAutoId}));
}

// In the window's picture each facetButton paints within its window shape
// only: the cut corners of Auto and Help (three pixels at each) and of the
// other buttons show the window behind them.
TEST_F(WindowsTest, ThePictureOfTheWindowFollowsTheButtonsShapes) {
  StartAll();
  const std::optional<platform::Image> picture = sim::DrawWindowPicture(Desk(), Form().hwnd);
  ASSERT_TRUE(picture);
  std::map<int, int> cut;  // the pixels each button leaves to the window
  for (sim::Hwnd child : Desk().Window(Form().hwnd)->children) {
    const sim::SimWindow* w = Desk().Window(child);
    if (!w->surface) continue;
    const std::vector<std::uint32_t> own = w->surface();
    for (int y = 0; y < w->height; ++y)
      for (int x = 0; x < w->width; ++x) {
        const platform::Rgb seen = picture->At(sim::kPictureClientLeft + w->x + x, sim::kPictureClientTop + w->y + y);
        if (w->shape(x, y)) {
          EXPECT_EQ(seen, own[static_cast<std::size_t>(y * w->width + x)]) << w->id << " at " << x << "," << y;
        } else {
          ++cut[w->id];
          EXPECT_EQ(seen, sim::kPictureFace) << w->id << " at " << x << "," << y;
        }
      }
  }
  EXPECT_EQ(cut[kAutoId], 12);
  EXPECT_EQ(cut[kHelpId], 12);
  EXPECT_EQ(cut[kCopyId], 4);
  EXPECT_EQ(cut[kEditId], 4);
}

// A change of scale places every control of the window again from its
// twips, and a facetButton's surface takes the new size; back at 96 dots
// per inch every control is where it was. The window takes the size the
// system suggests, its old size scaled, which may round a pixel away from
// its twips.
TEST_F(WindowsTest, AChangeOfScaleLaysTheWindowOutAgain) {
  StartAll();
  const sim::Hwnd main = Form().hwnd;
  auto check = [&](int dpi) {
    const sim::SimWindow* w = Desk().Window(main);
    EXPECT_NEAR(w->width, TwipsToPixels(kForm1Width, dpi), 1) << dpi;
    EXPECT_NEAR(w->height, TwipsToPixels(kForm1Height, dpi), 1) << dpi;
    EXPECT_EQ(Desk().WindowDpi(main), dpi);
    for (const ControlPlace& c : ControlsOf(FormKind::Main)) {
      const sim::SimWindow* control = Desk().Window(Desk().Control(main, c.id));
      ASSERT_NE(control, nullptr) << c.name;
      EXPECT_EQ(control->x, TwipsToPixels(c.left, dpi)) << c.name << " at " << dpi;
      EXPECT_EQ(control->y, TwipsToPixels(c.top, dpi)) << c.name << " at " << dpi;
      EXPECT_EQ(control->width, TwipsToPixels(c.width, dpi)) << c.name << " at " << dpi;
      EXPECT_EQ(control->height, TwipsToPixels(c.height, dpi)) << c.name << " at " << dpi;
      if (control->surface) {
        EXPECT_EQ(control->surface().size(), static_cast<std::size_t>(control->width * control->height)) << c.name;
      }
    }
  };
  check(96);
  for (int dpi : {144, 192, 120, 96}) {
    Desk().ChangeDpi(main, dpi);
    check(dpi);
  }
}

// The focus: the first control when a window is shown, none of the program's
// while another program is in front, the control that had it when the
// window comes back; a control that has been hidden since gives way to the
// first one.
TEST_F(WindowsTest, EachWindowKeepsItsKeyboardFocus) {
  StartAll();
  const sim::Hwnd main = Form().hwnd;
  const sim::Hwnd copy = Desk().Control(main, kCopyId), help = Desk().Control(main, kHelpId);
  EXPECT_EQ(Desk().Focus(), copy);
  Desk().SetFocus(help);
  EXPECT_EQ(Desk().Focus(), help);
  const sim::Hwnd other = Desk().CreateSimWindow("Other", "Other", 0, sim::kStrangerProcess, nullptr);
  Desk().ActivateWindow(other);
  EXPECT_EQ(Desk().Focus(), 0u);
  Desk().ActivateWindow(main);
  EXPECT_EQ(Desk().Focus(), help);
  Desk().ActivateWindow(other);
  Desk().Window(help)->visible = false;
  Desk().ActivateWindow(main);
  EXPECT_EQ(Desk().Focus(), copy);
  Desk().Window(help)->visible = true;
  Desk().SetFocus(help);
  Desk().ShowWindow(main, false);
  Desk().ShowWindow(main, true);
  EXPECT_EQ(Desk().Focus(), copy) << "a window that is shown starts at its first control";
}

// Enter and Esc reach the window as WM_COMMAND 1 and 2, which no control
// has: nothing happens.
TEST_F(WindowsTest, TheDialogKeysCommandsDoNothing) {
  StartAll();
  Events();
  for (platform::WParam id : {platform::WParam{1}, platform::WParam{2}})
    Desk().SendMessage(Form().hwnd, wm::Command, id, 0);
  RunFor(1);
  EXPECT_EQ(Events(), std::vector<std::string>{});
  EXPECT_TRUE(Desk().IsWindowVisible(Form().hwnd));
}

// The buttons take the system's colours anew when they change: their faces
// are painted with the high-contrast scheme, and again with the usual one.
TEST_F(WindowsTest, AChangeOfTheSystemColoursRepaintsTheButtons) {
  StartAll();
  const sim::SimWindow* copy = Desk().Window(Desk().Control(Form().hwnd, kCopyId));
  const std::vector<std::uint32_t> usual = copy->surface();
  Desk().SetSystemScheme(platform::SystemScheme::HighContrastBlack);
  const std::vector<std::uint32_t> contrast = copy->surface();
  EXPECT_NE(contrast, usual);
  Desk().SetSystemScheme(platform::SystemScheme::Classic);
  EXPECT_EQ(copy->surface(), usual);
}

// The screen: a window's pixels there change only when it paints, which it
// does only after part of it was invalidated (or when the window system has
// it drawn again: shown, placed anew, a change of colours). A picture lets
// the paints that wait finish first.
TEST_F(WindowsTest, AWindowsScreenChangesOnlyWhenItPaintsAfterAnInvalidation) {
  StartAll();
  const sim::Hwnd main = Form().hwnd;
  platform::Rgb colour = 0x0000FF;  // what the window's surface holds
  const sim::Hwnd own = Desk().CreateSimWindow(
      "own", "", main, sim::kProgramProcess,
      [&](sim::Hwnd self, std::uint32_t msg, platform::WParam, platform::LParam) -> std::optional<platform::LResult> {
        if (msg != wm::Paint) return std::nullopt;
        Desk().PutOnScreen(self, platform::Image(4, 4, colour));
        return 0;
      });
  sim::SimWindow* w = Desk().Window(own);
  w->paintsItself = w->visible = true;
  w->width = w->height = 4;
  auto seen = [&] { return sim::DrawWindowPicture(Desk(), main)->At(sim::kPictureClientLeft, sim::kPictureClientTop); };
  Desk().Invalidate(own);
  EXPECT_EQ(seen(), 0x0000FFu);
  const struct {
    const char* name;
    std::function<void()> change;
    bool painted;
  } cases[] = {
      {"nothing invalidated", [] {}, false},
      {"invalidated", [&] { Desk().Invalidate(own); }, true},
      {"shown again", [&] { Desk().ShowWindow(main, false), Desk().ShowWindow(main, true); }, true},
      {"placed anew", [&] { Desk().PlaceControl(own, 0, 0, 4, 4, 96); }, true},
      {"a change of the system colours", [&] { Desk().SetSystemScheme(platform::SystemScheme::Classic); }, true},
  };
  for (const auto& c : cases) {
    const platform::Rgb before = seen();
    colour = before ^ 0xFFFFFF;
    c.change();
    RunFor(0.5);
    EXPECT_EQ(seen(), c.painted ? colour : before) << c.name;
  }
}

// Each change of a button's face reaches the screen by itself: the button
// asks for the paint, and the picture shows its surface as it stands.
TEST_F(WindowsTest, TheButtonsFacesReachTheScreenByThemselves) {
  StartAll();
  const sim::Hwnd main = Form().hwnd, copy = Desk().Control(main, kCopyId);
  const sim::SimWindow* w = Desk().Window(copy);
  auto onScreen = [&] {
    const platform::Image picture = *sim::DrawWindowPicture(Desk(), main);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < w->height; ++y)
      for (int x = 0; x < w->width; ++x)
        pixels.push_back(picture.At(sim::kPictureClientLeft + w->x + x, sim::kPictureClientTop + w->y + y));
    return pixels;
  };
  // Where the shape cuts the corners the window shows through; the rest is the surface.
  auto surface = [&] {
    std::vector<std::uint32_t> pixels = w->surface();
    const std::vector<std::uint32_t> shown = onScreen();
    for (std::size_t i = 0; i < pixels.size(); ++i)
      if (!w->shape(static_cast<int>(i) % w->width, static_cast<int>(i) / w->width)) pixels[i] = shown[i];
    return pixels;
  };
  // Copy has the focus once the window is shown: the first of the tab order.
  const struct {
    const char* name;
    std::function<void()> act;
    bool changes;
  } steps[] = {
      {"hovered", [&] { Desk().MovePointer(copy, w->width / 2, w->height / 2); }, true},
      {"pressed", [&] { Desk().PressPointer(true); }, true},
      {"dragged off", [&] { Desk().MovePointer(0, 0, 0); }, true},
      {"released off: up already", [&] { Desk().PressPointer(false); }, false},
      {"the focus gone on by Tab", [&] { Desk().PressKeys(main, {false, false, false, wm::VkTab, U'\t'}); }, true},
  };
  std::vector<std::uint32_t> last = onScreen();
  for (const auto& step : steps) {
    step.act();
    RunFor(0.1);
    const std::vector<std::uint32_t> now = onScreen();
    EXPECT_EQ(now, surface()) << step.name;
    EXPECT_EQ(now != last, step.changes) << step.name;
    last = now;
  }
}

}  // namespace
}  // namespace mw
