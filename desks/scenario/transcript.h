// The transcript: one event a line, "<seconds> <kind> <text>", seconds since
// the scenario began with three decimals; a carriage return or line feed in
// the text is written as \r or \n.
#pragma once

#include <functional>
#include <mutex>
#include <ostream>
#include <string_view>

namespace mw::scenario {

class Transcript {
 public:
  Transcript(std::ostream& out, bool verbose) : out_(out), verbose_(verbose) {}

  // Seconds since the scenario began.
  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }
  void Emit(std::string_view kind, std::string_view text);
  // An event seen late, at the time it happened.
  void EmitAt(double seconds, std::string_view kind, std::string_view text);

 private:
  void Write(double at, std::string_view kind, std::string_view text);

  std::ostream& out_;
  bool verbose_;
  std::function<double()> clock_;
  std::mutex mutex_;  // the test desk reports from more than one thread
};

// Kinds written only with --verbose: keys pressed, the player's queries, and
// how long the real program took to start.
bool IsVerboseKind(std::string_view kind);

}  // namespace mw::scenario
