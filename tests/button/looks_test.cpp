// The table of looks: every ButtonType finds its own row, every other value
// the plainest rules, and no row asks for what the button cannot draw.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

#include "button/looks.h"

namespace mw::button {
namespace {

TEST(Looks, EveryTypeFindsItsOwnRowWithAFace) {
  ASSERT_EQ(Looks().size(), static_cast<std::size_t>(kLastButtonType));
  for (std::int32_t type = 1; type <= kLastButtonType; ++type) {
    const ButtonLook& look = LookOf(type);
    EXPECT_NE(&look, &kNoLook) << "type " << type;
    EXPECT_EQ(look.type, type);
    EXPECT_EQ(&look, &Looks()[static_cast<std::size_t>(type - 1)]) << "type " << type;
    EXPECT_NE(look.drawFace, nullptr) << "type " << type << " paints nothing";
  }
  EXPECT_EQ(LookOf(kDefaultButtonType).type, kDefaultButtonType) << "a new button must have a look";
}

TEST(Looks, ValuesWithoutANameHaveNoFaceAndThePlainestRules) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  for (std::int32_t type : {0, -1, kLastButtonType + 1, 99, kMin, kMax}) {
    EXPECT_EQ(&LookOf(type), &kNoLook) << "type " << type;
  }
  EXPECT_EQ(kNoLook.drawFace, nullptr);
  EXPECT_EQ(kNoLook.shape, WindowShape::Rectangle);
  EXPECT_FALSE(kNoLook.seeThrough);
  EXPECT_FALSE(kNoLook.boldInDesign);
}

// Scenarios name a look by its row's name: every name is the value's own and
// names no other row.
TEST(Looks, NamesAreGivenOnce) {
  for (const ButtonLook& look : Looks()) {
    EXPECT_NE(std::string_view(look.name), "") << "type " << look.type;
    for (const ButtonLook& other : Looks()) {
      if (&other != &look) {
        EXPECT_NE(std::string_view(look.name), other.name) << "type " << look.type;
      }
    }
  }
}

// The focus frame lies inside the client area on every size, and a pressed
// picture moves down and right, never up and left.
TEST(Looks, RulesStayInsideTheButton) {
  for (const ButtonLook& look : Looks()) {
    EXPECT_GE(look.focusShift, 0) << "type " << look.type;
    EXPECT_GE(look.focusInset, look.focusShift) << "type " << look.type << ": the frame leaves the client area";
    EXPECT_GE(look.pressedPictureShift, 0) << "type " << look.type;
  }
}

}  // namespace
}  // namespace mw::button
