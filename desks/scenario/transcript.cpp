#include "desks/scenario/transcript.h"

#include <cstdio>
#include <string>

namespace mw::scenario {

bool IsVerboseKind(std::string_view kind) {
  return kind == "enter" || kind == "player query" || kind == "session refused";
}
bool IsTimingKind(std::string_view kind) { return kind == "started"; }

void Transcript::Emit(std::string_view kind, std::string_view text) {
  if ((!verbose_ && IsVerboseKind(kind)) || (!timing_ && IsTimingKind(kind))) return;
  const std::lock_guard<std::mutex> lock(mutex_);
  Write(clock_ ? clock_() : 0.0, kind, text);
}

void Transcript::EmitAt(double at, std::string_view kind, std::string_view text) {
  if ((!verbose_ && IsVerboseKind(kind)) || (!timing_ && IsTimingKind(kind))) return;
  const std::lock_guard<std::mutex> lock(mutex_);
  Write(at, kind, text);
}

void Transcript::Write(double at, std::string_view kind, std::string_view text) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", at);
  std::string line = seconds;
  line += ' ';
  line += kind;
  line += ' ';
  for (char c : text) {
    if (c == '\r')
      line += "\\r";
    else if (c == '\n')
      line += "\\n";
    else
      line += c;
  }
  line += '\n';
  out_ << line << std::flush;
}

}  // namespace mw::scenario
