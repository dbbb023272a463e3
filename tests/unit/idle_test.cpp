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

// With both automatic modes on, a song far from its end costs a reading of
// the percentage about twice a second, not a hundred times (every reading is
// two queries to the player); the checks of the automatic lines rest until
// the percentage reads 100.
TEST_F(IdleTest, AutomaticModesReadThePlayerSeldomFarFromTheEnd) {
  StartAll();
  using scenario::PlayerAction;
  run_.Execute(PlayerAction{PlayerAction::Open, {}});
  run_.Execute(PlayerAction{PlayerAction::Add, "Artist - Song", 240});
  run_.Execute(PlayerAction{PlayerAction::Play, {}});
  run_.Execute(scenario::Register{});
  RunFor(0.1);
  run_.Execute(scenario::User{"/ex auto"});
  RunFor(1);
  run_.Execute(scenario::User{"/ex autostat"});
  RunFor(1);
  Events();
  RunFor(60);
  int queries = 0;
  for (const std::string& e : Events()) queries += e.starts_with("player query 105");
  EXPECT_GT(queries, 0);
  EXPECT_LE(queries, 2 * 60 * 3) << "at most three readings a second";
  EXPECT_EQ(Form().Text3, "26");  // 62.1 s of 240 s, read within the last half second
}

}  // namespace
}  // namespace mw
