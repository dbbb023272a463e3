/*
 * Holds the fixed table of transcript kinds and writes transcript lines. Emit and EmitAt look the
 * kind up through Listed, which ends the run on an unknown one. They then drop kinds hidden by the
 * verbose or timing switches. Write formats and outputs one line under the mutex. Emit stamps the
 * line with the clock given to SetClock, while EmitAt uses a time the caller supplies.
 */
#include "desks/scenario/transcript.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace mw::scenario {
namespace {

using Shown = TranscriptKind::Shown;

// In the order of the kind table of docs/scenarios.md (a new kind goes
// beside those of its peer or directive, or else just before "enter"; the
// order is the doc's, not behaviour).
constexpr TranscriptKind kKinds[] = {
    {"chat"},
    {"extend"},
    {"ex"},
    {"box"},
    {"state"},
    {"player command"},
    {"player closed"},
    {"session command"},
    {"mirc alias"},
    {"mirc ex"},
    {"mirc echo"},
    {"mirc say"},
    {"mirc action"},
    {"mirc away"},
    {"mirc back"},
    {"mirc server"},
    {"mirc evaluated"},
    {"vox left"},
    {"vox right"},
    {"vox enable"},
    {"window"},
    {"tray"},
    {"clipboard"},
    {"event"},
    {"face"},
    {"focus"},
    {"decoy key"},
    {"frozen"},
    {"resources"},
    {"focused"},
    {"accessible"},
    {"exit"},
    {"enter", Shown::Verbose},
    {"player query", Shown::Verbose},
    {"session refused", Shown::Verbose},
    {"tray modify", Shown::Verbose},
    {"started", Shown::Timing},
};

// The kind as listed; an unlisted one is a fault of the desk that reports it.
const TranscriptKind& Listed(std::string_view kind) {
  // Looked up before the verbose and timing filters, so even a kind that would be hidden must be
  // listed.
  if (const TranscriptKind* listed = FindTranscriptKind(kind)) return *listed;
  std::fprintf(stderr,
               "transcript: the kind \"%.*s\" is not listed: add it to kKinds in desks/scenario/transcript.cpp "
               "and to the kind table of docs/scenarios.md (desks/scenario/README.md, \"Adding a kind of transcript "
               "line\")\n",
               static_cast<int>(kind.size()), kind.data());
  // Aborts instead of returning, so no line of an unknown kind is ever written.
  std::abort();
}

}  // namespace

std::span<const TranscriptKind> TranscriptKinds() { return kKinds; }

const TranscriptKind* FindTranscriptKind(std::string_view kind) {
  // A linear search by exact name; the first match wins.
  const auto* found =
      std::find_if(std::begin(kKinds), std::end(kKinds), [&](const TranscriptKind& k) { return k.kind == kind; });
  return found == std::end(kKinds) ? nullptr : found;
}

void Transcript::Emit(std::string_view kind, std::string_view text) {
  const Shown shown = Listed(kind).shown;
  // Filtered before taking the lock, reading only flags fixed at construction.
  if ((!verbose_ && shown == Shown::Verbose) || (!timing_ && shown == Shown::Timing)) return;
  const std::lock_guard<std::mutex> lock(mutex_);
  // Without a clock, every line is stamped 0.000.
  Write(clock_ ? clock_() : 0.0, kind, text);
}

void Transcript::EmitAt(double at, std::string_view kind, std::string_view text) {
  const Shown shown = Listed(kind).shown;
  if ((!verbose_ && shown == Shown::Verbose) || (!timing_ && shown == Shown::Timing)) return;
  const std::lock_guard<std::mutex> lock(mutex_);
  Write(at, kind, text);
}

void Transcript::Write(double at, std::string_view kind, std::string_view text) {
  char seconds[32];
  // Three decimals: 1.5 seconds becomes 1.500.
  std::snprintf(seconds, sizeof seconds, "%.3f", at);
  std::string line = seconds;
  line += ' ';
  line += kind;
  line += ' ';
  // Escaping CR and LF keeps each event on exactly one output line.
  for (char c : text) {
    if (c == '\r')
      line += "\\r";
    else if (c == '\n')
      line += "\\n";
    else
      line += c;
  }
  line += '\n';
  // The line is built whole and written in one insertion, then flushed. It reaches the stream at
  // once and, under the caller's lock, never interleaves with another thread's line.
  out_ << line << std::flush;
}

}  // namespace mw::scenario
