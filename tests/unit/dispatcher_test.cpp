#include <gtest/gtest.h>

#include "commands/dispatcher.h"

namespace mw {
namespace {

TEST(WordMatches, OnlyTheWordAndItsCapitalisedForm) {
  EXPECT_TRUE(WordMatches("play", "play"));
  EXPECT_TRUE(WordMatches("Play", "play"));
  EXPECT_FALSE(WordMatches("PLAY", "play"));
}

}  // namespace
}  // namespace mw
