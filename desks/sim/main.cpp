// melowisp-sim: Melowisp on the simulated desktop.
//   melowisp-sim [--verbose] SCENARIO   run a scenario file on the virtual clock
//   melowisp-sim [--verbose] [--empty]  interactive on a terminal (real time),
//                                       on a ready desktop unless --empty;
//                                       otherwise the bundled demo scenario
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <iostream>
#include <sstream>
#include <string>

#include "desks/sim/gallery.h"
#include "desks/sim/sim_run.h"
#include "desks/scenario/script.h"
#include "desks/scenario/transcript.h"

namespace mw::sim {
// The bundled demo scenario text, run when no file is given and standard input is not a terminal.
extern const char* const kDemoScenario;
}

namespace {

using namespace mw;

int RunSteps(std::istream& in, bool verbose) {
  std::string error;
  const auto steps = scenario::ParseScript(in, &error);
  if (!steps) {
    std::cerr << "melowisp-sim: scenario line " << error << "\n";
    return 2;
  }
  // The transcript goes to standard output; diagnostics go to standard error.
  scenario::Transcript transcript(std::cout, verbose);
  sim::SimRun run(transcript);
  if (!run.RunScript(*steps)) {
    std::cerr << "melowisp-sim: scenario " << run.Error() << "\n";
    return 2;
  }
  return 0;
}

// What the interactive session sets up unless told to start empty: the
// player playing a short playlist, the chat client, Melowisp started and
// registered.
constexpr const char* kReadyDesktop[] = {
    "player open", "player add Artist One - First Song 200", "player add Artist Two - Second Song 180",
    "player add Artist Three - Third Song 240", "player play", "host open", "start", "register"};

// Real time: the virtual clock follows the wall clock; each line typed is a
// directive, or else text the user types into the chat client.
int RunInteractive(bool verbose, bool empty) {
  std::cerr << "Melowisp on the simulated desktop, in real time.\n";
  if (empty)
    std::cerr << "The desktop is empty: stage it with player open, player add TITLE SECONDS, player play,\n"
                 "host open, start and register.\n";
  else
    std::cerr << "The player is playing, the chat client is open, Melowisp is started and registered.\n";
  std::cerr << "Try: /ex play, /ex stats, /ex auto (any line that is not a directive is typed into the\n"
               "chat client). `user TEXT` types TEXT even when it starts with a directive's word.\n"
               "The directives are listed in docs/scenarios.md (the table under \"Directives\");\n"
               "quit ends the session.\n";
  scenario::Transcript transcript(std::cout, verbose);
  sim::SimRun run(transcript);
  const auto begin = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    // Counted in microseconds, the unit this function feeds to RunUntil and compares with
    // NextEventTime.
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin).count();
  };
  // Real time passes: wait works as it reads.
  auto runFor = [&](double seconds) {
    // The deadline is in microseconds: wait 0.25 gives 250000 past now.
    const long long until = elapsed() + static_cast<long long>(seconds * 1e6);
    while (elapsed() < until) {
      run.Desk().RunUntil(elapsed());
      // Lets the desk catch up every 5 ms, so timed events fire close to their time during a wait.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  if (!empty)
    for (const char* directive : kReadyDesktop) {
      std::string error;
      // A ready-desktop line that fails to parse is skipped, and Execute's result is not checked.
      if (auto action = scenario::ParseLine(directive, &error)) run.Execute(*action);
      // A short real pause after each step lets the desk handle its consequences before the next
      // step.
      runFor(0.05);
    }
  std::string line;
  for (;;) {
    run.Desk().RunUntil(elapsed());
    int timeoutMs = 100;
    if (auto next = run.Desk().NextEventTime())
      timeoutMs = static_cast<int>(std::clamp<long long>((*next - elapsed()) / 1000, 0, 100));
    pollfd in{STDIN_FILENO, POLLIN, 0};
    // On timeout or a poll error, the loop runs the desk again instead of reading.
    if (::poll(&in, 1, timeoutMs) <= 0) continue;
    // End of input ends the session.
    if (!std::getline(std::cin, line)) break;
    std::string error;
    std::optional<scenario::Action> action = scenario::ParseLine(line, &error);
    // Blank and comment lines are ignored.
    if (!action && error.empty()) continue;
    // A line whose first word is a directive but which did not parse is reported, not typed into
    // the chat client.
    if (!action && scenario::StartsWithDirective(line)) {
      std::cerr << "melowisp-sim: " << error << " (not typed; `user TEXT` types a line as it is)\n";
      continue;
    }
    if (!action) action = scenario::User{line};
    // Wait is served here in real time, not by Execute, so the desk keeps running while the wall
    // clock passes.
    if (const auto* wait = std::get_if<scenario::Wait>(&*action)) {
      runFor(wait->seconds);
      continue;
    }
    if (!run.Execute(*action)) {
      // A false result with no error ends the session; one with an error is printed and the
      // session goes on.
      if (run.Error().empty()) break;
      std::cerr << "melowisp-sim: " << run.Error() << "\n";
    }
  }
  run.Finish();
  // One more simulated second after Finish lets pending events reach the transcript.
  run.Desk().RunUntil(run.Desk().Now() + 1000000);
  return 0;
}

}  // namespace

// What --help shows, and a command line the program cannot read.
constexpr const char* kUsage =
    "usage: melowisp-sim [--verbose] [SCENARIO]\n"
    "       melowisp-sim [--verbose] [--empty]      (interactive, on a terminal)\n"
    "       melowisp-sim --gallery FILE.png [contrast|contrast-white|normal]\n";
constexpr const char* kOptions = "--verbose, --empty, --gallery FILE.png [contrast|contrast-white|normal] and --help";

// Options are read left to right. --gallery and --help act at once and return, ignoring any
// arguments after them.
int main(int argc, char** argv) {
  bool verbose = false, empty = false;
  std::string file;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--verbose") {
      verbose = true;
    } else if (arg == "--empty") {
      empty = true;
    } else if (arg == "--gallery") {
      if (i + 1 == argc) {
        std::cerr << "melowisp-sim: --gallery needs the picture's file, FILE.png\n" << kUsage;
        return 2;
      }
      // After the file, the system colours' scheme, as syscolors names it.
      const std::string scheme = i + 2 < argc ? argv[i + 2] : "normal";
      if (scheme == "contrast") return mw::sim::DrawGallery(argv[i + 1], mw::platform::SystemScheme::HighContrastBlack);
      if (scheme == "contrast-white")
        return mw::sim::DrawGallery(argv[i + 1], mw::platform::SystemScheme::HighContrastWhite);
      if (scheme == "normal") return mw::sim::DrawGallery(argv[i + 1], mw::platform::SystemScheme::Classic);
      std::cerr << "melowisp-sim: --gallery FILE.png takes contrast, contrast-white or normal after it\n";
      return 2;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg.starts_with("-")) {
      std::cerr << "melowisp-sim: unknown option " << arg << "; the options are " << kOptions << "\n" << kUsage;
      return 2;
    } else if (file.empty()) {
      file = arg;
    } else {
      std::cerr << "melowisp-sim: one scenario file at most (" << file << " and " << arg << " given)\n" << kUsage;
      return 2;
    }
  }
  if (!file.empty()) {
    std::error_code ignored;
    // The ignored error_code keeps is_directory from throwing. On failure it yields false, and the
    // open below then reports the file.
    if (std::filesystem::is_directory(file, ignored)) {
      std::cerr << "melowisp-sim: " << file << " is a directory, not a scenario file\n";
      return 2;
    }
    std::ifstream in(file);
    if (!in) {
      std::cerr << "melowisp-sim: cannot read " << file << "\n";
      return 2;
    }
    return RunSteps(in, verbose);
  }
  // Runs interactively only on a terminal; otherwise the demo runs and --empty has no effect.
  if (::isatty(STDIN_FILENO)) return RunInteractive(verbose, empty);
  std::istringstream demo(mw::sim::kDemoScenario);
  return RunSteps(demo, verbose);
}
