// The transcript: one event a line, "<seconds> <kind> <text>", seconds since
// the scenario began with three decimals; a carriage return or line feed in
// the text is written as \r or \n.
#pragma once

#include <functional>
#include <mutex>
#include <ostream>
#include <span>
#include <string_view>

namespace mw::scenario {

class Transcript {
 public:
  Transcript(std::ostream& out, bool verbose, bool timing = false)
      : out_(out), verbose_(verbose), timing_(timing) {}

  // Seconds since the scenario began.
  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }
  void Emit(std::string_view kind, std::string_view text);
  // An event seen late, at the time it happened.
  void EmitAt(double seconds, std::string_view kind, std::string_view text);

 private:
  void Write(double at, std::string_view kind, std::string_view text);

  std::ostream& out_;
  bool verbose_;
  bool timing_;
  std::function<double()> clock_;
  std::mutex mutex_;  // the test desk reports from more than one thread
};

// Every kind a desk reports, written once: the transcript writes no other
// (an unlisted kind stops the run, naming it), and a test holds the kind
// table of docs/scenarios.md to this list.
struct TranscriptKind {
  // Verbose: written only with --verbose (keys pressed, the player's queries,
  // the requests a media session refused). Timing: only with --timing, the
  // real desktop's measurements, which no expected transcript holds.
  enum class Shown { Always, Verbose, Timing };
  std::string_view kind;  // one word or two ("player command")
  Shown shown = Shown::Always;
};
std::span<const TranscriptKind> TranscriptKinds();
// The listed kind of that name, or null.
const TranscriptKind* FindTranscriptKind(std::string_view kind);

}  // namespace mw::scenario
