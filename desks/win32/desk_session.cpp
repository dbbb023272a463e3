#include "desks/win32/desk_session.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "desks/scenario/session_directives.h"
#include "desks/win32/desk_window.h"

namespace mw::desk {

namespace {

std::int64_t SystemTime100ns() {
  FILETIME ft;
  GetSystemTimeAsFileTime(&ft);
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
}

void CopyText(wchar_t (&to)[session_channel::kTextUnits], const std::string& utf8) {
  const std::wstring wide = Wide(utf8);
  const std::size_t units = std::min(wide.size(), session_channel::kTextUnits - 1);
  std::copy_n(wide.begin(), units, to);
  to[units] = L'\0';
}

}  // namespace

DeskSession::DeskSession(standins::Reporter report, ScenarioClock& clock)
    : clock_(clock), logic_(std::move(report), [&clock] { return clock.ScenarioNow(); }) {
  ready_ = channel_.Make();
}

void DeskSession::Apply(const scenario::SessionAction& action) {
  staged_ = true;
  scenario::ApplyToSession(logic_, action);
  Publish(true);
}

// Requests are taken as soon as they come; otherwise the block is brought up
// to date ten times a second, often enough for a track's end (what the
// session reports between its changes the program works out for itself).
// Every look into the block under its lock is a call to the wineserver, so
// a scenario without a session leaves it alone.
void DeskSession::Serve() {
  if (!staged_ || !ready_) return;
  const double now = clock_.Now();
  if (!channel_.RequestsWaiting() && now < publishedAt_ + 0.1) return;
  std::vector<session_channel::Block::Request> taken;
  {
    session_channel::Channel::Held block(channel_);
    if (!block) return;
    for (; block->requestsRead != block->requestsWritten; ++block->requestsRead)
      taken.push_back(block->requests[block->requestsRead % session_channel::kRequestSlots]);
  }
  for (const auto& request : taken)
    if (logic_.IsOpen()) logic_.Take(static_cast<standins::MediaSession::Request>(request.kind), request.value);
  Publish(false);
}

// The timeline's time of report is on the scenario's clock; the program
// reads it as a time of the system clock, as an app's report would be.
void DeskSession::Publish(bool changed) {
  publishedAt_ = clock_.Now();
  session_channel::Channel::Held block(channel_);
  if (!block) return;
  if (changed) ++block->generation;
  block->open = logic_.IsOpen();
  block->hang = logic_.Hung();
  block->status = logic_.Status();
  block->controls = logic_.Controls();
  block->shuffle = logic_.Shuffle();
  const standins::MediaSession::Properties media = logic_.Media();
  CopyText(block->app, media.app);
  CopyText(block->title, media.title);
  CopyText(block->artist, media.artist);
  block->track = media.track;
  const standins::MediaSession::Timeline timeline = logic_.TimelineNow();
  block->startTime = timeline.startMs * 10000;
  block->endTime = timeline.endMs * 10000;
  block->position = timeline.positionMs * 10000;
  const double age = std::max(clock_.ScenarioNow() - timeline.updatedAt, 0.0);
  block->lastUpdated = SystemTime100ns() - std::llround(age * 1e7);
}

bool DeskSession::Seen() {
  session_channel::Channel::Held block(channel_);
  if (!block) return true;
  if (block->seenSession != block->generation) return false;
  return !block->open || block->hang || block->seenMedia == block->generation;
}

}  // namespace mw::desk
