// The button under the mouse and the keyboard: faces, event orders and the
// hover timer, driven through the window input the desktops share.
#include <gtest/gtest.h>

#include <functional>

#include "button/window_input.h"
#include "button_fixture.h"

namespace mw::button {
namespace {

using Events = std::vector<std::string>;

// A shown Standard3D button of 75 x 23 with a pointer, a clock and the
// hover timer, as a desktop gives them.
struct Pointer : testing::ButtonOnCanvas {
  explicit Pointer(MouseWindow* window = nullptr) : input(button, [this] { return doubleClick; }, window) {
    site.onClick = [this] { faceAtClick = Face(); };
  }

  bool Down() const { return button.State().lastState == kStateDown; }
  std::string Face() const {
    if (button.State().lastState == kStateDown) return "down";
    return button.State().isOver ? "hover" : "up";
  }
  void Move(int px, int py) {
    x = px;
    y = py;
    site.pointerOver = button.State().buttonRegion.Contains(x, y);
    input.PointerMoved(x, y, site.pointerOver);
  }
  void Press(std::int16_t which = kLeftButton) {
    const int before = site.captures;
    input.ButtonPressed(which, x, y, site.pointerOver, seconds);
    if (site.captures > before) input.Capture();
  }
  void Release(std::int16_t which = kLeftButton) { input.ButtonReleased(which, x, y, site.pointerOver); }
  void Tick() {
    if (site.overTimer) button.OnOverTimer();
  }
  void Key(std::int16_t code) {
    input.KeyPressed(code);
    input.KeyReleased(code);
  }
  Events Take() {
    Events e;
    e.swap(site.events);
    return e;
  }

  DoubleClickLimits doubleClick;  // the user's settings, read at each press
  ButtonWindowInput input;
  int x = -10, y = -10;
  double seconds = 10;
  std::string faceAtClick;
};

TEST(Interaction, LeftClickRaisesDownUpThenClickOnTheUpFace) {
  Pointer t;
  t.Move(10, 5);
  EXPECT_EQ(t.Take(), (Events{"MouseMove 0 0 10 5", "MouseOver"}));
  EXPECT_EQ(t.Face(), "hover");
  t.Press();
  EXPECT_EQ(t.Face(), "down");
  t.Release();
  EXPECT_EQ(t.Take(), (Events{"MouseDown 1 0 10 5", "MouseUp 1 0 10 5", "Click"}));
  EXPECT_EQ(t.faceAtClick, "hover") << "the up face is painted before Click";
}

TEST(Interaction, DoubleClickGivesOneClick) {
  Pointer t;
  t.Move(10, 5);
  t.Take();
  t.Press();
  t.Release();
  t.seconds += 0.3;
  t.Move(11, 6);
  t.Take();
  t.Press();
  EXPECT_EQ(t.Face(), "down");
  EXPECT_EQ(t.site.captures, 1) << "the release comes back to the button";
  t.Release();
  EXPECT_EQ(t.Take(), (Events{"MouseDown 1 0 0 0", "MouseUp 1 0 11 6"}));
  // A third press is an ordinary one again; so is a second press too late.
  t.Press();
  t.Release();
  t.seconds += 0.6;
  t.Press();
  t.Release();
  EXPECT_EQ(t.Take(), (Events{"MouseDown 1 0 11 6", "MouseUp 1 0 11 6", "Click", "MouseDown 1 0 11 6",
                              "MouseUp 1 0 11 6", "Click"}));
}

// The second press counts as a double click by the user's settings at that
// press: within the time, and inside the rectangle centred on the first.
TEST(Interaction, DoubleClickFollowsTheUsersTimeAndRectangle) {
  const struct {
    const char* name;
    DoubleClickLimits limits;
    double after;
    int dx, dy;
    bool isDouble;
  } cases[] = {
      {"the defaults, at their time", {}, 0.5, 0, 0, true},
      {"the defaults, a little late", {}, 0.501, 0, 0, false},
      // Four pixels wide and high: two before the first press, the first
      // press itself and one after.
      {"the defaults, at the rectangle's top left pixel", {}, 0.1, -2, -2, true},
      {"the defaults, at its bottom right pixel", {}, 0.1, 1, 1, true},
      {"the defaults, beyond its right edge", {}, 0.1, 2, 0, false},
      {"the defaults, beyond its bottom edge", {}, 0.1, 0, 2, false},
      {"the defaults, beyond its left edge", {}, 0.1, -3, 0, false},
      {"slowed to 900 ms", {0.9, 4, 4}, 0.7, 0, 0, true},
      {"quickened to 200 ms", {0.2, 4, 4}, 0.3, 0, 0, false},
      {"the rectangle of a window at 200 %", {0.5, 8, 8}, 0.1, -4, 3, true},
      {"beyond that rectangle", {0.5, 8, 8}, 0.1, 4, 0, false},
      {"an odd side, five pixels at 125 %", {0.5, 5, 5}, 0.1, 2, -2, true},
      {"beyond the odd side", {0.5, 5, 5}, 0.1, 3, 0, false},
      {"a rectangle wider than high", {0.5, 10, 2}, 0.1, 4, 1, false},
      {"within the wide one", {0.5, 10, 2}, 0.1, -5, -1, true},
  };
  for (const auto& c : cases) {
    Pointer t;
    t.doubleClick = c.limits;
    t.Move(20, 10);
    t.Press();
    t.Release();
    t.seconds += c.after;
    t.Move(20 + c.dx, 10 + c.dy);
    t.Take();
    t.Press();
    t.Release();
    const Events events = t.Take();
    EXPECT_EQ(events.size(), c.isDouble ? 2u : 3u) << c.name;
    EXPECT_EQ(events.back() == "Click", !c.isDouble) << c.name;
    EXPECT_EQ(events.front() == "MouseDown 1 0 0 0", c.isDouble) << c.name;
  }
}

// The window system takes the capture away in the middle of a press:
// the button comes up at once, raises nothing then or at the release, and
// the next press is an ordinary one.
TEST(Interaction, ALostCaptureLetsTheButtonUpWithoutAnEvent) {
  const struct {
    const char* name;
    std::function<void(Pointer&)> press;
  } cases[] = {
      {"a left press", [](Pointer& t) { t.Press(); }},
      {"a left press dragged out", [](Pointer& t) { t.Press(); t.Move(90, 5); t.Move(12, 5); }},
      {"a middle press", [](Pointer& t) { t.Press(kMiddleButton); }},
      {"the second press of a double click",
       [](Pointer& t) {
         t.Press();
         t.Release();
         t.seconds += 0.1;
         t.Press();
       }},
      {"left and right held", [](Pointer& t) { t.Press(); t.Press(kRightButton); }},
  };
  for (const auto& c : cases) {
    Pointer t;
    t.Move(10, 5);
    c.press(t);
    ASSERT_TRUE(t.input.HeldButtons() != 0) << c.name;
    t.Take();
    t.canvas.PutPixel(3, 3, 0x123456);
    t.input.CaptureLost();
    EXPECT_FALSE(t.Down()) << c.name;
    EXPECT_NE(t.Pixel(3, 3), 0x123456u) << c.name << ": painted again";
    EXPECT_EQ(t.input.HeldButtons(), 0) << c.name;
    EXPECT_FALSE(t.input.Captured()) << c.name;
    for (std::int16_t which : {kLeftButton, kRightButton, kMiddleButton}) t.Release(which);
    EXPECT_EQ(t.Take(), Events{}) << c.name << ": the releases raise nothing";
    t.Move(11, 5);
    t.Take();
    t.seconds += 0.1;  // within the double-click time: a press of its own all the same
    t.Press();
    EXPECT_TRUE(t.Down()) << c.name;
    t.Release();
    EXPECT_EQ(t.Take(), (Events{"MouseDown 1 0 11 5", "MouseUp 1 0 11 5", "Click"})) << c.name;
  }
}

TEST(Interaction, ALostCaptureWithNothingHeldChangesNothing) {
  Pointer t;
  t.Move(10, 5);
  t.Press();
  t.Release();
  t.Take();
  t.canvas.PutPixel(3, 3, 0x123456);
  t.input.CaptureLost();  // the button's own release of the capture comes back as a change of it
  EXPECT_EQ(t.Pixel(3, 3), 0x123456u) << "no repaint";
  t.seconds += 0.1;
  t.Press();
  t.Release();
  EXPECT_EQ(t.Take(), (Events{"MouseDown 1 0 0 0", "MouseUp 1 0 10 5"})) << "a double click still";
}

// The window of a button under the user's mouse, as the window system
// serves it: it notes what the input asks of it among the button's events,
// and tells the input of a capture it lets go, as the system does.
struct UsersWindow : MouseWindow {
  Pointer* t = nullptr;
  bool captured = false;
  void TakeFocus() override {
    t->site.events.push_back("focus taken");
    t->input.FocusGained();
  }
  void TakeCapture() override {
    t->site.events.push_back("capture taken");
    captured = true;
  }
  void ReleaseCapture() override {
    t->site.events.push_back("capture let go");
    captured = false;
    t->input.CaptureLost();
  }
};

// The user's mouse: the window takes the focus, then the capture, at the
// first press, and lets the capture go when the last button comes up,
// before the release's events and the click (nothing the click opens starts
// under the capture); the change of capture it is told of then changes
// nothing.
TEST(Interaction, TheUsersMouseTakesTheFocusThenTheCaptureAndLetsItGoBeforeTheClick) {
  const struct {
    const char* name;
    std::function<void(Pointer&, UsersWindow&)> act;
    Events events;
  } cases[] = {
      {"a click",
       [](Pointer& t, UsersWindow&) {
         t.input.MousePressed(kLeftButton, t.x, t.y, true, t.seconds);
         t.input.MouseReleased(kLeftButton, t.x, t.y, true);
       },
       {"focus taken", "capture taken", "MouseDown 1 0 10 5", "capture let go", "MouseUp 1 0 10 5", "Click"}},
      {"a release outside",
       [](Pointer& t, UsersWindow&) {
         t.input.MousePressed(kLeftButton, t.x, t.y, true, t.seconds);
         t.input.MouseReleased(kLeftButton, 90, 5, false);
       },
       {"focus taken", "capture taken", "MouseDown 1 0 10 5", "capture let go", "MouseUp 1 0 90 5"}},
      {"left and right held, the capture kept until both are up",
       [](Pointer& t, UsersWindow&) {
         t.input.MousePressed(kLeftButton, t.x, t.y, true, t.seconds);
         t.input.MousePressed(kRightButton, t.x, t.y, true, t.seconds);
         t.input.MouseReleased(kLeftButton, t.x, t.y, true);
         t.input.MouseReleased(kRightButton, t.x, t.y, true);
       },
       // The right press came last: the left release clicks nothing.
       {"focus taken", "capture taken", "MouseDown 1 0 10 5", "MouseDown 2 0 10 5", "MouseUp 1 0 10 5",
        "capture let go", "MouseUp 2 0 10 5"}},
      {"the capture taken away by another window: nothing to let go",
       [](Pointer& t, UsersWindow& window) {
         t.input.MousePressed(kLeftButton, t.x, t.y, true, t.seconds);
         window.captured = false;
         t.input.CaptureLost();
         t.input.MouseReleased(kLeftButton, t.x, t.y, true);
       },
       {"focus taken", "capture taken", "MouseDown 1 0 10 5"}},
      {"a disabled button: nothing taken",
       [](Pointer& t, UsersWindow&) {
         t.button.SetEnabled(false);
         t.input.MousePressed(kLeftButton, t.x, t.y, true, t.seconds);
         t.input.MouseReleased(kLeftButton, t.x, t.y, true);
       },
       {}},
  };
  for (const auto& c : cases) {
    UsersWindow window;
    Pointer t(&window);
    window.t = &t;
    t.Move(10, 5);
    t.Take();
    c.act(t, window);
    EXPECT_EQ(t.Take(), c.events) << c.name;
    EXPECT_FALSE(window.captured) << c.name;
    EXPECT_EQ(t.input.HeldButtons(), 0) << c.name;
  }
}

TEST(Interaction, PressDragOutAndReleaseOutsideGivesNoClick) {
  Pointer t;
  t.Move(10, 5);
  t.Press();
  t.Take();
  t.Move(90, 5);
  EXPECT_FALSE(t.Down()) << "outside while held";
  t.Move(20, 5);
  EXPECT_TRUE(t.Down()) << "back inside";
  t.Move(0, 0);  // a cut-away corner would count as outside; Standard3D has none
  EXPECT_TRUE(t.Down());
  t.Move(-3, 30);
  EXPECT_FALSE(t.Down());
  t.Release();
  EXPECT_EQ(t.Take(), (Events{"MouseMove 1 0 90 5", "MouseMove 1 0 20 5", "MouseMove 1 0 0 0",
                              "MouseMove 1 0 -3 30", "MouseUp 1 0 -3 30"}));
  EXPECT_EQ(t.Face(), "up");
}

TEST(Interaction, DragOverTheCutCornerOfARoundedButtonIsOutside) {
  Pointer t;
  t.button.SetButtonType(RoundedFramed);
  t.Move(10, 5);
  t.Press();
  t.Move(0, 0);
  EXPECT_FALSE(t.Down());
  t.Move(2, 2);
  EXPECT_TRUE(t.Down());
}

TEST(Interaction, SpaceDownAndUpClicks) {
  Pointer t;
  t.input.FocusGained();
  t.input.KeyPressed(32);
  EXPECT_EQ(t.Face(), "down");
  t.input.KeyReleased(32);
  EXPECT_EQ(t.Take(), (Events{"KeyDown 32 0", "KeyPress 32", "KeyUp 32 0", "Click"}));
  EXPECT_EQ(t.faceAtClick, "up");
}

TEST(Interaction, SpaceUpAfterAnotherKeyDoesNotClick) {
  Pointer t;
  t.input.FocusGained();
  t.input.KeyPressed(32);
  t.input.KeyPressed(65);
  t.input.KeyReleased(32);
  EXPECT_EQ(t.Take(), (Events{"KeyDown 32 0", "KeyPress 32", "KeyDown 65 0", "KeyPress 97", "KeyUp 32 0"}));
}

TEST(Interaction, KeysNeedTheFocus) {
  Pointer t;
  t.Key(32);
  t.input.FocusGained();
  t.input.FocusLost();
  t.Key(32);
  EXPECT_EQ(t.Take(), Events{});
}

TEST(Interaction, KeyDownHandlerDecidesWhatTheKeyIs) {
  Pointer t;
  t.input.FocusGained();
  t.site.onKeyDown = [](std::int16_t& code) { code = 0; };
  t.input.KeyPressed(32);
  EXPECT_EQ(t.Face(), "up") << "KeyCode 0: the space bar does not press the button";
  t.input.KeyReleased(32);
  EXPECT_EQ(t.Take(), (Events{"KeyDown 0 0", "KeyPress 32", "KeyUp 32 0"}));

  t.site.onKeyDown = [](std::int16_t& code) { code = 32; };
  t.input.KeyPressed(65);
  EXPECT_EQ(t.Face(), "down") << "any key shows the down face";
  t.input.KeyReleased(65);
  EXPECT_EQ(t.Take(), (Events{"KeyDown 32 0", "KeyPress 97", "KeyUp 65 0"})) << "the click needs KeyCode 32";
}

TEST(Interaction, CheckBoxTogglesAndStaysDown) {
  Pointer t;
  t.button.SetCheckBoxBehaviour(true);
  t.site.reports.clear();
  t.Move(10, 5);
  t.Press();
  t.Release();
  EXPECT_TRUE(t.button.Value());
  EXPECT_EQ(t.faceAtClick, "down");
  t.Move(200, 5);
  t.Tick();
  EXPECT_EQ(t.Face(), "down") << "also when the mouse has left";
  t.seconds += 1;
  t.Move(10, 5);
  t.Press();
  t.Release();
  EXPECT_FALSE(t.button.Value());
  EXPECT_EQ(t.Face(), "hover");
  EXPECT_EQ(t.site.reports, std::vector<std::string>{}) << "not a change of stored settings";
}

TEST(Interaction, RightPressChangesNoFaceAndNeverClicks) {
  Pointer t;
  t.Move(10, 5);
  t.Take();
  t.Press(kRightButton);
  EXPECT_EQ(t.Face(), "hover");
  EXPECT_EQ(t.button.Input().lastMouseButton, 2);
  t.Release(kRightButton);
  t.button.OnClick();  // even a click event from the window: the last press was the right one
  EXPECT_EQ(t.Take(), (Events{"MouseDown 2 0 10 5", "MouseUp 2 0 10 5"}));
}

TEST(Interaction, MiddlePressShowsTheDownFaceButNeverClicks) {
  Pointer t;
  t.Move(10, 5);
  t.Take();
  t.Press(kMiddleButton);
  EXPECT_EQ(t.Face(), "down");
  t.Release(kMiddleButton);
  EXPECT_EQ(t.Face(), "hover");
  t.button.OnClick();
  EXPECT_EQ(t.Take(), (Events{"MouseDown 4 0 10 5", "MouseUp 4 0 10 5"}));
}

TEST(Interaction, ArrowsMoveTheFocusWithoutAClick) {
  Pointer t;
  t.input.FocusGained();
  for (int code : {37, 38, 39, 40}) t.Key(static_cast<std::int16_t>(code));
  EXPECT_EQ(t.Take(), (Events{"KeyDown 37 0", "focus backward", "KeyUp 37 0", "KeyDown 38 0", "focus backward",
                              "KeyUp 38 0", "KeyDown 39 0", "focus forward", "KeyUp 39 0", "KeyDown 40 0",
                              "focus forward", "KeyUp 40 0"}));
}

TEST(Interaction, HoverEndsByTheTimerAndStartsAgainAfterADrag) {
  Pointer t;
  t.Move(10, 5);
  EXPECT_TRUE(t.site.overTimer);
  t.Tick();
  EXPECT_EQ(t.Face(), "hover") << "each tick over the button does nothing";
  t.Move(100, 5);  // onto another window: the button hears nothing
  EXPECT_EQ(t.Take(), (Events{"MouseMove 0 0 10 5", "MouseOver"}));
  t.Tick();
  EXPECT_FALSE(t.site.overTimer);
  EXPECT_EQ(t.Face(), "up");
  EXPECT_EQ(t.Take(), Events{"MouseOut"});

  t.Move(10, 5);
  t.Press();
  t.Move(12, 5);
  EXPECT_FALSE(t.button.State().isOver) << "a drag leaves isOver false";
  t.Release();
  t.Move(13, 5);
  EXPECT_EQ(t.Take(), (Events{"MouseMove 0 0 10 5", "MouseOver", "MouseDown 1 0 10 5", "MouseMove 1 0 12 5",
                              "MouseUp 1 0 12 5", "Click", "MouseMove 0 0 13 5", "MouseOver"}));
}

TEST(Interaction, ADisabledButtonTakesNoInput) {
  Pointer t;
  t.button.SetEnabled(false);
  t.Move(10, 5);
  t.Press();
  t.Release();
  t.input.FocusGained();
  t.Key(32);
  t.button.OnClick();
  EXPECT_EQ(t.Take(), Events{});
}

TEST(Interaction, AccessKeyClicks) {
  Pointer t;
  t.button.SetCaption("&Auto");
  t.button.OnAccessKey();
  EXPECT_EQ(t.Take(), Events{"Click"});
}

TEST(Interaction, HandlerValuesOutsideAByteCountAsNoButton) {
  Pointer t;
  t.site.onMouseDown = [](std::int16_t& b) { b = 257; };
  t.Move(10, 5);
  t.Press();
  t.Release();
  EXPECT_EQ(t.button.Input().lastMouseButton, 0);
  EXPECT_EQ(t.Take(), (Events{"MouseMove 0 0 10 5", "MouseOver", "MouseDown 257 0 10 5", "MouseUp 1 0 10 5"}));
}

TEST(Interaction, FocusAndAmbientChangesRepaint) {
  Pointer t;
  const Rect f = t.button.State().focusRect;
  const Rgb face = t.button.Colors().faceColor;
  t.site.displayAsDefault = true;  // Standard3D draws the focus frame as the default only
  t.input.FocusGained();
  EXPECT_EQ(t.Pixel(f.left, f.top), face ^ 0xFFFFFFu);
  t.input.FocusLost();
  EXPECT_EQ(t.Pixel(f.left, f.top), face);
  t.canvas.PutPixel(3, 3, 0x123456);
  t.button.OnAmbientChanged();
  EXPECT_EQ(t.Pixel(3, 3), face);
}

TEST(Interaction, DestroyedButtonStopsItsTimerAndPaintsNoMore) {
  Pointer t;
  t.Move(10, 5);
  t.button.OnDestroyed();
  EXPECT_FALSE(t.site.overTimer);
  t.canvas.PutPixel(30, 10, 0x123456);
  t.button.RedrawButton(kStateDown, true);
  EXPECT_EQ(t.Pixel(30, 10), 0x123456u);
}

}  // namespace
}  // namespace mw::button

namespace mw::button {
namespace {

// Any mix of moves, presses, keys, focus changes, ticks and property changes
// on every type keeps the button sound: only the two face states, the
// surface its own size, a press always released (the sanitizers watch every
// access).
TEST(Interaction, ArbitraryInputOnEveryType) {
  std::uint32_t seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  for (std::int32_t type = 0; type <= kLastButtonType + 1; ++type) {
    Pointer t;
    t.button.SetButtonType(type);
    for (int step = 0; step < 600; ++step) {
      const std::int16_t which = static_cast<std::int16_t>(1 << next(3));
      switch (next(10)) {
        case 0: t.Move(next(100) - 10, next(40) - 10); break;
        case 1: t.Press(which); break;
        case 2: t.Release(which); break;
        case 3: t.input.KeyPressed(static_cast<std::int16_t>(next(300) - 20)); break;
        case 4: t.input.KeyReleased(static_cast<std::int16_t>(next(300) - 20)); break;
        case 5: next(2) ? t.input.FocusGained() : t.input.FocusLost(); break;
        case 6: t.Tick(); break;
        case 7: t.button.SetEnabled(next(4) != 0); break;
        case 8: t.button.SetCheckBoxBehaviour(next(2) != 0); break;
        default: t.seconds += next(2) ? 0.1 : 1.0; break;
      }
      ASSERT_TRUE(t.button.State().lastState == kStateUp || t.button.State().lastState == kStateDown);
    }
    for (std::int16_t which : {kLeftButton, kRightButton, kMiddleButton}) t.Release(which);
    EXPECT_FALSE(t.input.Captured()) << "type " << type;
    EXPECT_EQ(t.canvas.Width(), 75);
  }
}

}  // namespace
}  // namespace mw::button
