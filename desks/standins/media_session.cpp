/*
 * Models one media app's session on a clock the caller supplies. The position is kept as
 * positionMs_ as of clock time anchor_ and grows with the clock while playing. Update runs before
 * every read or change and advances past songs whose end has passed. Take reports each request
 * and, unless the session is hung, applies it through Carry, gated by the control bits.
 * MediaSessions keeps its sessions with the most recent last, dropping the oldest once kMost is
 * reached.
 */
#include "desks/standins/media_session.h"

#include <algorithm>
#include <cmath>

#include "desks/peers/protocol.h"

namespace mw::standins {

MediaSession::MediaSession(Reporter report, std::function<double()> clock)
    : report_(std::move(report)), clock_(std::move(clock)) {}

double MediaSession::LengthMs() const {
  // A length of 0 seconds counts as no length.
  return songs_.empty() ? 0.0 : static_cast<double>(songs_[current_].seconds) * 1000.0;
}

// A song without a length goes on for as long as it plays.
double MediaSession::PositionMs() const {
  // While playing, position is positionMs_ plus elapsed time: 2000 ms anchored at 10.0 s, read at
  // 13.5 s, gives 5500 ms.
  const double ms = state_ == State::Playing ? positionMs_ + (clock_() - anchor_) * 1000.0 : positionMs_;
  return LengthMs() > 0 ? std::min(ms, LengthMs()) : ms;
}

void MediaSession::Seek(double ms) {
  // A negative target clamps to 0 and one past the end clamps to the length. Re-anchoring at now
  // makes playing time count from here.
  positionMs_ = std::max(ms, 0.0);
  if (LengthMs() > 0) positionMs_ = std::min(positionMs_, LengthMs());
  anchor_ = clock_();
  Changed();
}

void MediaSession::Open(std::string app) {
  *this = MediaSession(report_, clock_);
  open_ = true;
  app_ = std::move(app);
  Changed();
}

void MediaSession::Close() { *this = MediaSession(report_, clock_); }

void MediaSession::AddSong(std::string artist, std::string title, std::int64_t seconds, std::int32_t track) {
  // Update runs first, so a queue that has already played out is marked playedOut_ before the new
  // song is checked.
  Update();
  songs_.push_back(Song{std::move(artist), std::move(title), seconds, track});
  if (songs_.size() == 1) {
    Seek(0);
  } else if (playedOut_) {  // the queue had played out: go on with the new song
    playedOut_ = false;
    current_ = songs_.size() - 1;
    state_ = State::Playing;
    Seek(0);
  }
}

void MediaSession::Play() {
  Update();
  // A second Play does not re-anchor, so the elapsed play time is kept.
  if (state_ == State::Playing) return;
  state_ = State::Playing;
  playedOut_ = false;
  // Seeking to the stored position only re-anchors at now, so play resumes from where it was
  // paused.
  Seek(positionMs_);
}

void MediaSession::Pause() {
  Update();
  if (state_ != State::Playing) return;
  // The extrapolated position has to be frozen before leaving Playing; otherwise the time elapsed
  // since the anchor would be lost.
  positionMs_ = PositionMs();
  state_ = State::Paused;
  Changed();
}

void MediaSession::Stop() {
  Update();
  state_ = State::Stopped;
  Seek(0);
}

void MediaSession::SetPosition(std::int64_t ms) {
  Update();
  // The target is on the app's clock: with startMs_ 60000, SetPosition(65000) puts the song at
  // 5000 ms.
  Seek(static_cast<double>(ms) - startMs_);
}

void MediaSession::SetUpdates(double seconds) {
  Update();
  updates_ = std::max(seconds, 0.0);
  Changed();
}

// The song stays where it is in itself; only the app's clock moves.
void MediaSession::SetStart(std::int64_t ms) {
  Update();
  startMs_ = static_cast<double>(ms);
  Changed();
}

void MediaSession::SetTimeline(bool reported) {
  Update();
  timeline_ = reported;
  Changed();
}

void MediaSession::SetHang(bool on) {
  // The hang time is stamped only on entering the hang, so repeated SetHang(true) keeps the first
  // time.
  if (on && !hang_) hungSince_ = clock_();
  hang_ = on;
}

void MediaSession::Update() {
  // The loop steps over several songs that ended within one gap. For example, at anchor 10 a 3 s
  // song ends at 13 and a following 3 s song ends at 16. A song without a length never ends here.
  while (state_ == State::Playing && !songs_.empty() && LengthMs() > 0) {
    const double endsAt = anchor_ + (LengthMs() - positionMs_) / 1000.0;
    if (clock_() < endsAt) return;
    changedAt_ = endsAt;
    // At the end of the queue the session stops at 0, and playedOut_ lets AddSong resume with the
    // next song added.
    if (current_ + 1 >= songs_.size()) {  // the end of the queue: stop there
      state_ = State::Stopped;
      positionMs_ = 0;
      anchor_ = endsAt;
      playedOut_ = true;
      return;
    }
    ++current_;
    positionMs_ = 0;
    anchor_ = endsAt;
  }
}

MediaSession::Properties MediaSession::Media() {
  Update();
  Properties p;
  p.app = app_;
  if (songs_.empty()) return p;
  const Song& song = songs_[current_];
  p.artist = song.artist;
  p.title = song.title;
  p.track = song.track;
  return p;
}

// An app that updates its timeline only every so often reports the position
// it had at its last update, with the time of that update.
MediaSession::Timeline MediaSession::TimelineNow() {
  Update();
  Timeline t;
  if (!timeline_) {
    t.reported = false;
    return t;
  }
  const double length = LengthMs();
  t.startMs = static_cast<std::int64_t>(startMs_);
  t.endMs = length > 0 ? static_cast<std::int64_t>(startMs_ + length) : 0;
  const double now = clock_();
  double at = now;
  // Time rounds down to the last periodic update: with changedAt_ 10, updates_ 2 and now 15.3, at
  // = 10 + floor(2.65)*2 = 14.
  if (updates_ > 0 && now > changedAt_) at = changedAt_ + std::floor((now - changedAt_) / updates_) * updates_;
  double ms = state_ == State::Playing ? positionMs_ + (at - anchor_) * 1000.0 : positionMs_;
  ms = std::max(ms, 0.0);
  if (length > 0) ms = std::min(ms, length);
  t.positionMs = static_cast<std::int64_t>(std::floor(startMs_ + ms));
  t.updatedAt = at;
  return t;
}

int MediaSession::Status() {
  Update();
  namespace s = peers::session;
  // A closed session reports kClosed whatever its play state.
  if (!open_) return s::kClosed;
  switch (state_) {
    case State::Playing: return s::kPlaying;
    case State::Paused: return s::kPaused;
    default: return s::kStopped;
  }
}

std::string MediaSession::Describe(Request request, std::int64_t value) {
  switch (request) {
    case Request::Play: return "play";
    case Request::Toggle: return "toggle";
    case Request::Stop: return "stop";
    case Request::Next: return "next";
    case Request::Prev: return "prev";
    case Request::Seek: return "seek " + std::to_string(value);
    case Request::Shuffle: return value ? "shuffle on" : "shuffle off";
    case Request::Pause: return "pause";
  }
  return "?";
}

MediaSession::Answer MediaSession::Take(Request request, std::int64_t value) {
  Update();
  report_("session command", Describe(request, value));
  // A hung session has the command reported but neither applies it nor answers it.
  if (hang_) return Answer::Never;
  const bool done = Carry(request, value);
  if (!done) report_("session refused", Describe(request, value));
  return done ? Answer::Yes : Answer::No;
}

bool MediaSession::Carry(Request request, std::int64_t value) {
  if (!open_) return false;
  auto allowed = [&](unsigned control) { return (controls_ & control) != 0; };
  switch (request) {
    case Request::Play:
      if (!allowed(kPlay)) return false;
      Play();
      return true;
    case Request::Pause:
      if (!allowed(kPause)) return false;
      Pause();
      return true;
    case Request::Toggle:
      if (!allowed(kToggle)) return false;
      if (state_ == State::Playing)
        Pause();
      else
        Play();
      return true;
    case Request::Stop:
      if (!allowed(kStop)) return false;
      Stop();
      return true;
    case Request::Next:
    case Request::Prev: {
      // Next on the last song, or Prev on the first, stays on that song but restarts it at 0. The
      // play state is unchanged.
      if (!allowed(request == Request::Next ? kNext : kPrev) || songs_.empty()) return false;
      if (request == Request::Next && current_ + 1 < songs_.size()) ++current_;
      if (request == Request::Prev && current_ > 0) --current_;
      playedOut_ = false;
      Seek(0);
      return true;
    }
    case Request::Seek:
      if (!allowed(kSeek)) return false;
      Seek(static_cast<double>(value) - startMs_);
      return true;
    case Request::Shuffle:
      if (!allowed(kShuffle)) return false;
      shuffle_ = value != 0;
      Changed();
      return true;
  }
  return false;
}

// --- the window system's sessions

void MediaSessions::Open(const std::string& app) {
  // Reopening an app moves its existing session to the end with its state kept, without calling
  // Open again.
  auto found = std::find_if(order_.begin(), order_.end(), [&](const auto& s) { return s->App() == app; });
  std::unique_ptr<MediaSession> session;
  if (found != order_.end()) {
    session = std::move(*found);
    order_.erase(found);
  } else {
    // At capacity the oldest session, at the front, is dropped first.
    if (order_.size() >= kMost) order_.erase(order_.begin());
    session = std::make_unique<MediaSession>(report_, clock_);
    session->Open(app);
  }
  order_.push_back(std::move(session));
}

void MediaSessions::CloseCurrent() {
  // The current session is the last one, so this closes the most recently opened or reopened
  // session.
  if (!order_.empty()) order_.pop_back();
}

MediaSession* MediaSessions::Find(std::string_view app) {
  for (const auto& session : order_)
    if (session->App() == app) return session.get();
  return nullptr;
}

}  // namespace mw::standins
