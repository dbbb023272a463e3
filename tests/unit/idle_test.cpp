#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sim_fixture.h"
#include "tests/support/alloc_counter.h"

namespace mw {
namespace {

// The dispatcher polls the mailbox a hundred times a second all day long:
// a poll with nothing to do must not touch the heap.
using IdleTest = testing::SimFixture;

TEST_F(IdleTest, Timer1TickWithNothingToDoAllocatesNothing) {
  StartAll();
  {
    const std::size_t before = mw::testing::AllocationCount();
    auto probe = std::make_unique<std::string>(100, 'x');
    ASSERT_GT(mw::testing::AllocationCount(), before) << "the counter must see allocations";
  }
  for (const char* text : {"Dialog", "", "not a word", "PLAY"}) {
    Form().Edit1 = text;
    const std::size_t before = mw::testing::AllocationCount();
    for (int i = 0; i < 100; ++i) Form().Timer1.Tick();
    EXPECT_EQ(mw::testing::AllocationCount(), before) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace mw
