#include "desks/win32/desk_session.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "desks/scenario/session_directives.h"
#include "desks/win32/desk_window.h"

namespace mw::desk {

namespace {

namespace channel = session_channel;
using Stand = standins::MediaSession;

std::int64_t SystemTime100ns() {
  FILETIME ft;
  GetSystemTimeAsFileTime(&ft);
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
}

void CopyText(wchar_t (&to)[channel::kTextUnits], const std::string& utf8) {
  const std::wstring wide = Wide(utf8);
  const std::size_t units = std::min(wide.size(), channel::kTextUnits - 1);
  std::copy_n(wide.begin(), units, to);
  to[units] = L'\0';
}

}  // namespace

DeskSession::DeskSession(standins::Reporter report, ScenarioClock& clock)
    : clock_(clock), sessions_(std::move(report), [&clock] { return clock.ScenarioNow(); }) {
  ready_ = channel_.Make();
}

bool DeskSession::Apply(const scenario::SessionAction& action) {
  staged_ = true;
  scenario::ApplyToSessions(sessions_, action);
  const bool seen = action.kind != scenario::SessionAction::Activation;
  Publish(seen);
  return seen;
}

std::uint32_t DeskSession::IdOf(const Stand& session) {
  auto [at, added] = ids_.try_emplace(&session, nextId_);
  if (added) ++nextId_;
  return at->second;
}

Stand* DeskSession::SessionOf(std::uint32_t id) {
  for (const auto& session : sessions_.All())
    if (auto at = ids_.find(session.get()); at != ids_.end() && at->second == id) return session.get();
  return nullptr;
}

// Requests are taken as soon as they come, and answered once carried out
// (a session that hangs leaves them unanswered); an activation, as soon as
// it is asked for, completes once its time has come; otherwise the block is
// brought up to date ten times a second, often enough for a track's end
// (what a session reports between its changes the program works out for
// itself). Every look into the block under its lock is a call to the
// wineserver, so a scenario without a session leaves it alone.
void DeskSession::Serve() {
  if (!staged_ || !ready_) return;
  const double now = clock_.Now();
  const bool activationDue = !activations_.empty() && clock_.ScenarioNow() >= activations_.front().second;
  if (!channel_.RequestsWaiting() && !channel_.ActivationsWaiting(activationsSeen_) && !activationDue &&
      now < publishedAt_ + 0.1)
    return;
  std::vector<channel::Block::Request> taken;
  {
    channel::Channel::Held block(channel_);
    if (!block) return;
    for (std::uint32_t n = block->requestsRead; n != block->requestsWritten; ++n)
      taken.push_back(block->requests[n % channel::kRequestSlots]);
    const double scenarioNow = clock_.ScenarioNow();
    for (; activationsSeen_ != block->activationsAsked; ++activationsSeen_)
      activations_.emplace_back(activationsSeen_ + 1, scenarioNow + sessions_.Activation());
    std::sort(activations_.begin(), activations_.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    while (!activations_.empty() && scenarioNow >= activations_.front().second) {
      block->activationsDone = std::max(block->activationsDone, activations_.front().first);
      activations_.pop_front();
    }
  }
  // Carried out outside the lock (each is reported); the slots stay the
  // library's to fill only once their answers are in.
  std::vector<std::int32_t> answers;
  for (const auto& request : taken) {
    Stand* session = SessionOf(request.session);
    const Stand::Answer answer =
        session ? session->Take(static_cast<Stand::Request>(request.kind), request.value) : Stand::Answer::No;
    answers.push_back(answer == Stand::Answer::Yes  ? channel::kAccepted
                      : answer == Stand::Answer::No ? channel::kRefused
                                                    : channel::kUnanswered);
  }
  if (!taken.empty()) {
    channel::Channel::Held block(channel_);
    if (!block) return;
    for (std::size_t i = 0; i < taken.size(); ++i) {
      auto& slot = block->requests[taken[i].number % channel::kRequestSlots];
      if (slot.number == taken[i].number) slot.answer = answers[i];
    }
    block->requestsRead += static_cast<std::uint32_t>(taken.size());
  }
  Publish(false);
}

// The timeline's time of report is on the scenario's clock; the program
// reads it as a time of the system clock, as an app's report would be.
void DeskSession::Publish(bool changed) {
  publishedAt_ = clock_.Now();
  // Forget the sessions that have gone, so that a new one never takes an id.
  std::erase_if(ids_, [this](const auto& entry) {
    const auto& all = sessions_.All();
    return std::none_of(all.begin(), all.end(), [&](const auto& s) { return s.get() == entry.first; });
  });
  channel::Channel::Held block(channel_);
  if (!block) return;
  if (changed) ++block->generation;
  const auto& all = sessions_.All();
  block->count = static_cast<std::uint32_t>(std::min<std::size_t>(all.size(), channel::kSessionSlots));
  for (std::uint32_t i = 0; i < block->count; ++i) {
    Stand& session = *all[i];
    channel::SessionRecord& r = block->sessions[i];
    r.id = IdOf(session);
    r.hang = session.Hung();
    r.status = session.Status();
    r.controls = session.Controls();
    r.shuffle = session.Shuffle();
    const Stand::Properties media = session.Media();
    CopyText(r.app, media.app);
    CopyText(r.title, media.title);
    CopyText(r.artist, media.artist);
    r.track = media.track;
    const Stand::Timeline timeline = session.TimelineNow();
    r.timeline = timeline.reported;
    r.startTime = timeline.startMs * 10000;
    r.endTime = timeline.endMs * 10000;
    r.position = timeline.positionMs * 10000;
    const double age = std::max(clock_.ScenarioNow() - timeline.updatedAt, 0.0);
    r.lastUpdated = timeline.reported ? SystemTime100ns() - std::llround(age * 1e7) : 0;
  }
  block->current = all.empty() ? 0 : IdOf(*all.back());
  block->activationHeld = sessions_.Activation() > 0;
}

bool DeskSession::Seen() {
  channel::Channel::Held block(channel_);
  if (!block) return true;
  if (block->seenSession != block->generation) return false;
  const channel::SessionRecord* current = channel::FindSession(*block, block->current);
  return !current || current->hang || block->seenMedia == block->generation;
}

}  // namespace mw::desk
