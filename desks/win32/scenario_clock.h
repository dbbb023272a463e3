// The Win32 desk's scenario clock: real time since the scenario began, less
// the time spent staging directives other than waits and the final close,
// which the simulated desktop carries out in no time (starting the program,
// opening a stand-in, a state query, a picture...), and the time a program
// took to take an input promptly. It stands still while the desk stages
// one, so the transcript's times are comparable with the simulated
// desktop's. Read from every thread: the stand-ins report from threads of
// their own.
#pragma once

#include <mutex>

namespace mw::desk {

class ScenarioClock {
 public:
  ScenarioClock();

  // Real seconds from a fixed point.
  double Now() const;
  // The scenario begins now.
  void Begin();
  // Seconds on the scenario's clock.
  double ScenarioNow();

  // The last `seconds` of a staging that has just ended count on the clock
  // after all: the clock moves on by them at once.
  void CountAfterAll(double seconds);

  // The clock stands still while one lives (or more, nested).
  class Staging {
   public:
    explicit Staging(ScenarioClock& clock);
    ~Staging();
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

   private:
    ScenarioClock& clock_;
  };

 private:
  double ticksPerSecond_ = 1;
  std::mutex mutex_;
  double start_ = 0;
  double staged_ = 0;  // real seconds spent staging
  int stagingDepth_ = 0;
  double stagingSince_ = 0, stagingClock_ = 0;
};

}  // namespace mw::desk
