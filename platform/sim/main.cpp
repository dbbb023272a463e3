// melowisp-sim: Melowisp on the simulated desktop.
//   melowisp-sim [--verbose] SCENARIO   run a scenario file on the virtual clock
//   melowisp-sim [--verbose]            interactive on a terminal (real time);
//                                       otherwise the bundled demo scenario
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/sim/gallery.h"
#include "platform/sim/sim_run.h"
#include "scenario/script.h"
#include "scenario/transcript.h"

namespace mw::sim {
// The bundled scenario text that main runs when no file is named and standard input is not a
// terminal.
extern const char* const kDemoScenario;
}

namespace {

using namespace mw;

// The whole script is parsed before any step runs, so a bad line anywhere runs nothing and exits
// with status 2; otherwise every step plays and the result is 0.
int RunSteps(std::istream& in, bool verbose) {
  std::string error;
  const auto steps = scenario::ParseScript(in, &error);
  if (!steps) {
    std::cerr << "melowisp-sim: scenario line " << error << "\n";
    return 2;
  }
  scenario::Transcript transcript(std::cout, verbose);
  sim::SimRun run(transcript);
  run.RunScript(*steps);
  return 0;
}

// Real time: the virtual clock follows the wall clock; each line typed is a
// directive, or else text the user types into the chat client.
int RunInteractive(bool verbose) {
  std::cerr << "Melowisp on the simulated desktop. Type directives (start, host open, register,\n"
               "state, quit, ...); any other line is typed into the chat client and entered.\n";
  scenario::Transcript transcript(std::cout, verbose);
  sim::SimRun run(transcript);
  const auto begin = std::chrono::steady_clock::now();
  // Microseconds since the session began, the unit RunUntil and NextEventTime work in, so the
  // virtual clock tracks the wall clock.
  auto elapsed = [&] {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin).count();
  };
  // The run is started and a host opened before any input is read.
  run.Execute(scenario::Start{});
  run.Execute(scenario::HostOpen{"YahELite"});
  std::string line;
  for (;;) {
    run.Desk().RunUntil(elapsed());
    // Wait at most 100 ms, less when an event falls due sooner: an event 30500 µs ahead gives 30
    // ms, and an overdue one gives 0, so it runs at once.
    int timeoutMs = 100;
    if (auto next = run.Desk().NextEventTime())
      timeoutMs = static_cast<int>(std::clamp<long long>((*next - elapsed()) / 1000, 0, 100));
    pollfd in{STDIN_FILENO, POLLIN, 0};
    // A timeout or a poll failure loops back to run the events that have fallen due.
    if (::poll(&in, 1, timeoutMs) <= 0) continue;
    if (!std::getline(std::cin, line)) break;
    std::string error;
    std::optional<scenario::Action> action = scenario::ParseLine(line, &error);
    // A line rejected with no error text is skipped; one with an error is typed into the chat
    // client instead.
    if (!action && error.empty()) continue;
    if (!action) action = scenario::User{line};
    // An action that Execute reports false for ends the session.
    if (!run.Execute(*action)) break;
  }
  run.Finish();
  // One more virtual second runs after Finish, so the events it scheduled still happen.
  run.Desk().RunUntil(run.Desk().Now() + 1000000);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool verbose = false;
  std::string file;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--verbose") {
      verbose = true;
    } else if (arg == "--gallery" && i + 1 < argc) {
      return mw::sim::DrawGallery(argv[i + 1]);
    } else if (arg == "--help" || arg == "-h") {
      std::cout << "usage: melowisp-sim [--verbose] [SCENARIO]\n"
                   "       melowisp-sim --gallery FILE.png\n";
      return 0;
    } else if (file.empty()) {
      file = arg;
    } else {
      std::cerr << "melowisp-sim: one scenario file at most\n";
      return 2;
    }
  }
  if (!file.empty()) {
    std::ifstream in(file);
    if (!in) {
      std::cerr << "melowisp-sim: cannot read " << file << "\n";
      return 2;
    }
    return RunSteps(in, verbose);
  }
  // Piped input is never read; it runs the bundled demo.
  if (::isatty(STDIN_FILENO)) return RunInteractive(verbose);
  std::istringstream demo(mw::sim::kDemoScenario);
  return RunSteps(demo, verbose);
}
