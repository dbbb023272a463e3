// What a screen reader reads of a button: the name and shortcut from the
// caption, the role and the states from the button's settings and state.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "button/accessibility.h"
#include "button/window_input.h"
#include "button_fixture.h"

namespace mw::button {
namespace {

TEST(AccessibleReading, NameAndShortcutFromTheCaption) {
  const struct {
    const char* caption;
    const char* name;
    const char* shortcut;
  } cases[] = {
      {"Set &Post", "Set Post", "Alt+P"},
      {"Auto", "Auto", ""},
      {"", "", ""},
      {"&", "", ""},
      {"Auto&", "Auto", ""},                           // a final "&" shows nothing
      {"&&", "&", ""},
      {"R&&B", "R&B", ""},
      {"x&&y&&z", "x&y&z", ""},
      {"a&b&c", "abc", "Alt+B"},                       // the first mark is the key
      {"A&&B&c", "A&Bc", "Alt+C"},                     // a mark after a doubled one
      {"&&&x", "&x", "Alt+X"},
      {"&1", "1", "Alt+1"},
      {"Tr&\xC3\xA8s", "Tr\xC3\xA8s", "Alt+\xC3\x88"},  // "Tr&ès": "Alt+È"
      {"&\xC3\xA9", "\xC3\xA9", "Alt+\xC3\x89"},        // "&é": "Alt+É"
      {"&\xC3\x97x", "\xC3\x97x", "Alt+\xC3\x97"},      // "&×x": the sign stays itself
      {"\xE6\xBC\xA2&\xE5\xAD\x97", "\xE6\xBC\xA2\xE5\xAD\x97", "Alt+\xE5\xAD\x97"},  // "漢&字"
      {"&\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!", "Alt+\xF0\x9F\x98\x80"},          // a 4-byte character
      {"&\xFF", "\xEF\xBF\xBD", ""},                   // a byte that is not UTF-8: U+FFFD, and no key
      {"\xFF&x", "\xEF\xBF\xBDx", "Alt+X"},
      {"&\xE6\xBC", "\xEF\xBF\xBD\xEF\xBF\xBD", ""},  // a character cut short
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AccessibleName(c.caption), c.name) << '"' << c.caption << '"';
    EXPECT_EQ(AccessibleShortcut(c.caption), c.shortcut) << '"' << c.caption << '"';
  }
}

// The role and the states, each case a button brought into a state by the
// settings and input a desktop gives it.
TEST(AccessibleReading, RoleAndStates) {
  struct Case {
    const char* what;
    std::function<void(FacetButton&, ButtonWindowInput&)> setUp;
    bool checkButton, unavailable, focusable, focused, pressed, checked;
  };
  const Case cases[] = {
      {"a push button", [](FacetButton&, ButtonWindowInput&) {}, false, false, true, false, false, false},
      {"disabled", [](FacetButton& b, ButtonWindowInput&) { b.SetEnabled(false); },
       false, true, false, false, false, false},
      {"focused", [](FacetButton&, ButtonWindowInput& in) { in.FocusGained(); },
       false, false, true, true, false, false},
      {"focused, then not", [](FacetButton&, ButtonWindowInput& in) { in.FocusGained(); in.FocusLost(); },
       false, false, true, false, false, false},
      {"held down by the mouse", [](FacetButton&, ButtonWindowInput& in) { in.ButtonPressed(kLeftButton, 10, 5, true, 10); },
       false, false, true, false, true, false},
      {"pressed and released",
       [](FacetButton&, ButtonWindowInput& in) {
         in.ButtonPressed(kLeftButton, 10, 5, true, 10);
         in.ButtonReleased(kLeftButton, 10, 5, true);
       },
       false, false, true, false, false, false},
      {"held down by the space bar, focused",
       [](FacetButton&, ButtonWindowInput& in) { in.FocusGained(); in.KeyPressed(32); },
       false, false, true, true, true, false},
      {"a check button", [](FacetButton& b, ButtonWindowInput&) { b.SetCheckBoxBehaviour(true); },
       true, false, true, false, false, false},
      {"a check button, checked (its face down, but not pressed)",
       [](FacetButton& b, ButtonWindowInput&) { b.SetCheckBoxBehaviour(true); b.SetValue(true); },
       true, false, true, false, false, true},
      {"a check button checked by a click",
       [](FacetButton& b, ButtonWindowInput& in) {
         b.SetCheckBoxBehaviour(true);
         in.ButtonPressed(kLeftButton, 10, 5, true, 10);
         in.ButtonReleased(kLeftButton, 10, 5, true);
       },
       true, false, true, false, false, true},
      {"a disabled check button, checked",
       [](FacetButton& b, ButtonWindowInput&) { b.SetCheckBoxBehaviour(true); b.SetValue(true); b.SetEnabled(false); },
       true, true, false, false, false, true},
      {"a push button's value is no check",
       [](FacetButton& b, ButtonWindowInput&) { b.SetValue(true); }, false, false, true, false, false, false},
  };
  for (const Case& c : cases) {
    testing::ButtonOnCanvas t;
    t.button.SetCaption("Set &Post");
    ButtonWindowInput input(t.button);
    c.setUp(t.button, input);
    const AccessibleReading r = ReadAccessible(t.button);
    EXPECT_EQ(r.name, "Set Post") << c.what;
    EXPECT_EQ(r.shortcut, "Alt+P") << c.what;
    EXPECT_EQ((std::array{r.checkButton, r.unavailable, r.focusable, r.focused, r.pressed, r.checked}),
              (std::array{c.checkButton, c.unavailable, c.focusable, c.focused, c.pressed, c.checked}))
        << c.what << " (check button, unavailable, focusable, focused, pressed, checked)";
  }
}

}  // namespace
}  // namespace mw::button
