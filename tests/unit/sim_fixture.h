// A simulated desktop with Melowisp loaded and the stand-in chat client open,
// its transcript collected as "kind text" lines.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "desks/sim/sim_run.h"
#include "desks/scenario/transcript.h"
#include "platform/lifetime.h"

namespace mw::testing {

class SimFixture : public ::testing::Test {
 protected:
  // The program's lifetime is one per process; each test is a world of its
  // own, so no earlier test's shutdown may carry over into it.
  SimFixture() : transcript_(out_, true), run_(transcript_) { platform::BeginLifetime(); }

  void StartAll() {
    run_.Execute(scenario::HostOpen{"YahELite"});
    run_.Execute(scenario::Start{});
    ASSERT_NE(run_.RunningProgram(), nullptr);
  }
  sim::SimDesktop& Desk() { return run_.Desk(); }
  Form1& Form() { return run_.RunningProgram()->form(); }
  void RunFor(double seconds) { Desk().RunUntil(Desk().Now() + static_cast<sim::Micros>(seconds * 1e6)); }
  double Now() { return Desk().MonotonicSeconds(); }

  // The transcript lines since the last call, without their times.
  std::vector<std::string> Events(bool withEnters = false) {
    std::vector<std::string> events;
    std::istringstream in(out_.str().substr(consumed_));
    consumed_ = out_.str().size();
    for (std::string line; std::getline(in, line);) {
      std::string event = line.substr(line.find(' ') + 1);
      if (!withEnters && event.starts_with("enter")) continue;
      events.push_back(event);
    }
    return events;
  }

  std::ostringstream out_;
  scenario::Transcript transcript_;
  sim::SimRun run_;
  std::size_t consumed_ = 0;
};

}  // namespace mw::testing
