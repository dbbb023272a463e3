// The scenario directives that act on a standalone button: what they read,
// and bad arguments refused with a message.
#include <gtest/gtest.h>

#include "desks/scenario/button_action.h"

namespace mw::scenario {
namespace {

// Each row gives a word and argument and the fields expected back. A null caption means no caption
// is expected.
TEST(ButtonDirectives, ReadTheirArguments) {
  using A = ButtonAction;
  const struct {
    const char *word, *arg;
    A::Kind kind;
    int type, x, y, button, code;
    const char* caption = nullptr;  // none given
  } cases[] = {
      {"button", "GradientFramed 75x23", A::Place, 14, 75, 23, 0, 0},
      {"button", "2 1x1000", A::Place, 2, 1, 1000, 0, 0},
      {"button", "99 40x20", A::Place, 99, 40, 20, 0, 0},
      {"button", "14 97x25 Set &Post", A::Place, 14, 97, 25, 0, 0, "Set &Post"},
      {"button", "14 97x25  two  blanks ", A::Place, 14, 97, 25, 0, 0, " two  blanks "},
      {"button", "14 97x25 ", A::Place, 14, 97, 25, 0, 0, ""},
      {"mouse", "move -3 30", A::MouseMove, 0, -3, 30, 0, 0},
      {"mouse", "down left", A::MouseDown, 0, 0, 0, 1, 0},
      {"mouse", "up right", A::MouseUp, 0, 0, 0, 2, 0},
      {"mouse", "down middle", A::MouseDown, 0, 0, 0, 4, 0},
      {"mouse", "capture lost", A::CaptureLost, 0, 0, 0, 0, 0},
      {"key", "down 32", A::KeyDown, 0, 0, 0, 0, 32},
      {"key", "up 255", A::KeyUp, 0, 0, 0, 0, 255},
      {"focus", "", A::Focus, 0, 0, 0, 0, 0},
      {"blur", "", A::Blur, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto a = ParseButtonAction(c.word, c.arg, &error);
    // ASSERT ends the test on the first parse failure, since the checks after it read through a.
    ASSERT_TRUE(a) << c.word << " " << c.arg << ": " << error;
    EXPECT_EQ(a->kind, c.kind) << c.arg;
    EXPECT_EQ(a->type, c.type) << c.arg;
    EXPECT_EQ(a->x, c.x) << c.arg;
    EXPECT_EQ(a->y, c.y) << c.arg;
    EXPECT_EQ(a->button, c.button) << c.arg;
    EXPECT_EQ(a->code, c.code) << c.arg;
    // A caption must be present exactly when the row gives one, even when that caption is empty.
    EXPECT_EQ(a->caption.has_value(), c.caption != nullptr) << c.arg;
    if (c.caption && a->caption) {
      EXPECT_EQ(*a->caption, c.caption) << c.arg;
    }
  }
}

// Every pair must be refused and must leave a non-empty message. Together with the accepted rows,
// these fix the limits: heights up to 1000, key codes 0 to 255.
TEST(ButtonDirectives, RefuseBadArguments) {
  const std::pair<const char*, const char*> bad[] = {
      {"button", ""},           {"button", "Round 75x23"}, {"button", "2 75"},      {"button", "2 0x23"},
      {"button", "2 75x1001"},  {"button", "2 75x23x4 more"}, {"mouse", "move 1"},    {"mouse", "move x 1"},
      {"mouse", "down"},        {"mouse", "down both"},    {"mouse", "click left"}, {"key", "down 256"},
      {"key", "down -1"},       {"key", "press 32"},       {"key", "down"},         {"focus", "now"},
      {"mouse", "move 1 99999999999"},
      {"mouse", "capture"},     {"mouse", "capture found"}, {"mouse", "capture lost now"}, {"mouse", "lost"},
  };
  for (const auto& [word, arg] : bad) {
    std::string error;
    EXPECT_FALSE(ParseButtonAction(word, arg, &error)) << word << " " << arg;
    EXPECT_FALSE(error.empty()) << word << " " << arg;
  }
}

}  // namespace
}  // namespace mw::scenario
