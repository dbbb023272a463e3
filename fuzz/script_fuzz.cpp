// The scenario reader on arbitrary bytes: the input is a scenario file.
// Checked after each input:
//   - a refused scenario names its line, and its error is short and
//     printable: well-formed UTF-8 without control characters (a bad line is
//     echoed cut, with control characters and stray bytes escaped);
//   - every number of an accepted scenario lies within its stated range.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <variant>

#include "fuzz/fuzz_check.h"
#include "desks/scenario/script.h"
#include "desks/standins/media_session.h"
#include "platform/text.h"

namespace {

using namespace mw::scenario;

// At most one of the blocks below runs, since the variant holds one alternative and get_if yields
// null for every other; an alternative without a block has no range to check.
void CheckRanges(const Action& action) {
  if (const auto* w = std::get_if<Wait>(&action))
    FUZZ_CHECK(w->seconds >= 0 && w->seconds <= kMaxWaitSeconds, "a wait outside its range");
  if (const auto* p = std::get_if<PlayerAction>(&action)) {
    if (p->kind == PlayerAction::Add)
      FUZZ_CHECK(p->number >= 1 && p->number <= kMaxSongSeconds, "a song length outside its range");
    if (p->kind == PlayerAction::Version || p->kind == PlayerAction::Position || p->kind == PlayerAction::Length)
      FUZZ_CHECK(p->number >= kMinPlayerAnswer && p->number <= kMaxPlayerAnswer, "a player answer outside its range");
  }
  if (const auto* m = std::get_if<SessionAction>(&action)) {
    if (m->kind == SessionAction::Song) {
      // A session song's lower bound is kMinSessionSongSeconds rather than the 1 that a player's
      // Add allows, while both share kMaxSongSeconds as the upper bound.
      FUZZ_CHECK(m->number >= kMinSessionSongSeconds && m->number <= kMaxSongSeconds,
                 "a session song's length outside its range");
      FUZZ_CHECK(m->track >= 0, "a negative track number");
    }
    if (m->kind == SessionAction::Position || m->kind == SessionAction::Start)
      FUZZ_CHECK(m->number >= 0 && m->number <= kMaxPlayerAnswer, "a session position outside its range");
    if (m->kind == SessionAction::Updates || m->kind == SessionAction::Activation)
      FUZZ_CHECK(m->seconds >= 0 && m->seconds <= kMaxWaitSeconds, "session seconds outside their range");
    if (m->kind == SessionAction::Open) FUZZ_CHECK(!m->text.empty(), "a session without an app");
    // Checked for every session action, whatever its kind: any value above MediaSession::kAll
    // counts as a control without a name.
    FUZZ_CHECK(m->controls <= mw::standins::MediaSession::kAll, "a control that has no name");
  }
  if (const auto* h = std::get_if<HostEnters>(&action))
    FUZZ_CHECK(h->n >= 1 && h->n <= 1000000000, "host enters outside its range");
  // The day is half-open, so 86399 is the last accepted second and 86400 is refused.
  if (const auto* c = std::get_if<Clock>(&action))
    FUZZ_CHECK(c->secondsSinceMidnight >= 0 && c->secondsSinceMidnight < 86400, "a clock outside the day");
  // An empty field passes; any other field must be one that IsStateField knows.
  if (const auto* s = std::get_if<State>(&action))
    FUZZ_CHECK(s->field.empty() || IsStateField(s->field), "state with an unknown field");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The bytes are copied into a std::string of the given size, so the stream reads the whole
  // input, NUL bytes included.
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  const auto steps = ParseScript(in, &error);
  if (!steps) {
    // A refused scenario's error must open with its line number, so that number starts at 1 and
    // has no leading zero.
    FUZZ_CHECK(!error.empty() && error[0] >= '1' && error[0] <= '9', "a refused scenario without its line");
    FUZZ_CHECK(error.size() < 500, "an error too long to read");
    for (std::size_t i = 0; i < error.size();) {
      const std::size_t start = i;
      // NextCodePoint advances i past each code point, and start..i are the bytes it took; the
      // replacement character passes only when those bytes are U+FFFD itself in UTF-8, so that a
      // stray byte decoded to it fails.
      const char32_t c = mw::platform::text::NextCodePoint(error, i);
      FUZZ_CHECK(c != mw::platform::text::kReplacement || error.substr(start, i - start) == "\xEF\xBF\xBD",
                 "a byte in an error that is not UTF-8");
      // Accepts only code points a reader can see: the C0 controls below 0x20, DEL (0x7F) and the
      // C1 range 0x80 to 0x9F all break the property.
      FUZZ_CHECK(c >= 0x20 && c != 0x7F && (c < 0x80 || c >= 0xA0), "a control character in an error");
    }
    return 0;
  }
  // Only an accepted scenario has its numbers checked, one step at a time.
  for (const Step& step : *steps) CheckRanges(step.action);
  return 0;
}
