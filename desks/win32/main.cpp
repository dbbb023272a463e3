// melowisp-desk.exe: plays the desktop around melowisp.exe under Wine or
// Windows and prints the same transcript as melowisp-sim.
//   melowisp-desk.exe [--verbose] [--timing] [--program PATH] SCENARIO
// melowisp.exe is looked for next to this program unless --program names it.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "desks/win32/desk_gallery.h"
#include "desks/win32/desk_run.h"
#include "desks/win32/forger.h"
#include "desks/win32/query_flood.h"
#include "desks/scenario/script.h"

namespace {

std::string SelfPath() {
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // n is the length copied, so the string holds the path without its terminating zero.
  return std::string(path, n);
}

constexpr const char* kUsage = "usage: melowisp-desk.exe [--verbose] [--timing] [--program PATH] SCENARIO\n";

}  // namespace

int main(int argc, char** argv) {
  // The second-process modes are checked on argv[1] alone, before any option parsing, so a
  // scenario run never reaches them.
  if (argc >= 2 && (std::strcmp(argv[1], "--forge") == 0 || std::strcmp(argv[1], "--forge-dde") == 0))
    return mw::desk::ForgeMain(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "--flood") == 0) return mw::desk::QueryFloodMain(argc, argv);
  // --gallery takes its argument from argv[2].
  if (argc >= 3 && std::strcmp(argv[1], "--gallery") == 0) return mw::desk::DrawGallery(argv[2]);
  bool verbose = false, timing = false;
  std::string file, program;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--verbose") {
      verbose = true;
    } else if (arg == "--timing") {
      timing = true;
    } else if (arg == "--program" && i + 1 < argc) {
      program = argv[++i];
    } else if (arg.starts_with("-")) {
      std::cerr << "melowisp-desk: "
                << (arg == "--program" ? "--program needs the program's PATH" : "unknown option " + arg)
                << "; the options are --verbose, --timing and --program PATH\n"
                << kUsage;
      return 2;
    } else if (file.empty()) {
      file = arg;
    } else {
      std::cerr << "melowisp-desk: one scenario file at most (" << file << " and " << arg << " given)\n" << kUsage;
      return 2;
    }
  }
  const std::string self = SelfPath();
  // For "C:\tools\melowisp-desk.exe" this gives "C:\tools\melowisp.exe"; with no separator,
  // find_last_of returns npos, npos + 1 wraps to 0, and the name stands alone.
  if (program.empty()) program = self.substr(0, self.find_last_of("\\/") + 1) + "melowisp.exe";
  std::ifstream in(file);
  // A run without a scenario argument also ends here, with an empty name in the message.
  if (file.empty() || !in) {
    std::cerr << "melowisp-desk: cannot read scenario " << file << "\n";
    return 2;
  }
  std::string error;
  const auto steps = mw::scenario::ParseScript(in, &error);
  if (!steps) {
    std::cerr << "melowisp-desk: scenario line " << error << "\n";
    return 2;
  }
  mw::scenario::Transcript transcript(std::cout, verbose, timing);
  mw::desk::DeskRun run(transcript, program, self);
  if (run.RunScript(*steps)) return 0;
  // Exit 0 when the script runs through, 2 for a scenario error as for a usage error, and 1 for
  // any other failure.
  return run.ScenarioError() ? 2 : 1;
}
