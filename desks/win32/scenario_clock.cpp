/*
 * Keeps the scenario's clock on the performance counter. Now gives real seconds. ScenarioNow
 * subtracts the start and the real time spent staging. A Staging object freezes ScenarioNow at its
 * value when the outermost one was made; when the outermost one ends, the real time it lived is
 * added to that total. One mutex guards all the state, so any thread may read or stage.
 */
#include "desks/win32/scenario_clock.h"

#include "platform/win32/windows_api.h"

namespace mw::desk {

ScenarioClock::ScenarioClock() {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  ticksPerSecond_ = static_cast<double>(frequency.QuadPart);
  start_ = Now();
}

double ScenarioClock::Now() const {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerSecond_;
}

void ScenarioClock::Begin() {
  const std::lock_guard<std::mutex> lock(mutex_);
  start_ = Now();
}

double ScenarioClock::ScenarioNow() {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Example: Begin at 100 s real, then a staging from 103 s to 105 s, and a read at 110 s: 110 -
  // 100 - 2 gives 8.
  return stagingDepth_ > 0 ? stagingClock_ : Now() - start_ - staged_;
}

void ScenarioClock::CountAfterAll(double seconds) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Only time already staged can be handed back, so staged_ never drops below zero.
  if (seconds > 0 && seconds <= staged_) staged_ -= seconds;
}

ScenarioClock::Staging::Staging(ScenarioClock& clock) : clock_(clock) {
  // Read before the lock is taken, because ScenarioNow takes the same mutex, which is not
  // recursive.
  const double scenarioNow = clock_.ScenarioNow();
  const std::lock_guard<std::mutex> lock(clock_.mutex_);
  if (clock_.stagingDepth_++ == 0) {
    clock_.stagingClock_ = scenarioNow;
    clock_.stagingSince_ = clock_.Now();
  }
}

ScenarioClock::Staging::~Staging() {
  const std::lock_guard<std::mutex> lock(clock_.mutex_);
  if (--clock_.stagingDepth_ == 0) clock_.staged_ += clock_.Now() - clock_.stagingSince_;
}

}  // namespace mw::desk
