/*
 * Checks that a timer whose handler pumps events through Delay is never re-entered by its own
 * ticks arriving during that delay, that those due ticks are dropped rather than run afterwards,
 * and that disabling the timer stops further runs.
 */
#include <gtest/gtest.h>

#include "host/chat_output.h"
#include "platform/messages.h"
#include "platform/sim/sim_desktop.h"
#include "windows/timer.h"
#include "platform/lifetime.h"

namespace mw {
namespace {

// The window procedure reaches the timer only through this pointer; the test clears it before
// returning.
Timer* theTimer = nullptr;

platform::LResult TimerWindow(platform::Hwnd, std::uint32_t msg, platform::WParam, platform::LParam) {
  if (msg == wm::Timer && theTimer) theTimer->Tick();
  return 0;
}

TEST(Timer, TickHandlerNeverRunsNestedAndItsDueTicksAreDropped) {
  sim::SimDesktop desk;
  platform::SetDesk(&desk);
  platform::BeginLifetime();  // not after an earlier test's shutdown
  Timer timer(7, 10, true);
  theTimer = &timer;
  int runs = 0, depth = 0, deepest = 0;
  timer.SetHandler([&] {
    ++runs;
    deepest = std::max(deepest, ++depth);
    Delay(0.1);  // handles events, among them this timer's own ticks
    --depth;
  });
  timer.Attach(desk.CreateMainWindow("t", 1440, 1440, TimerWindow));
  // Each run spends 0.1 s in Delay, so about ten fit into one simulated second.
  desk.RunUntil(1000000);
  EXPECT_EQ(deepest, 1);
  EXPECT_GE(runs, 8);
  EXPECT_LE(runs, 10);
  timer.SetEnabled(false);
  const int stopped = runs;
  desk.RunUntil(2000000);
  EXPECT_EQ(runs, stopped);
  theTimer = nullptr;
  platform::SetDesk(nullptr);
}

}  // namespace
}  // namespace mw
