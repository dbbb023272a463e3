#include "desks/sim/sim_session.h"

#include <algorithm>
#include <cmath>

#include "desks/peers/protocol.h"
#include "desks/scenario/session_directives.h"

namespace mw::sim {

using Stand = standins::MediaSession;

SimSession::SimSession(SimDesktop& desk, standins::Reporter report)
    : desk_(desk), sessions_(std::move(report), [&desk] { return desk.MonotonicSeconds(); }) {
  desk_.mediaSessions = [this] { return Current(); };
  desk_.onMediaRequest = [this](platform::MediaRequest r, std::int64_t v) { Take(r, v); };
}

SimSession::~SimSession() {
  desk_.mediaSessions = nullptr;
  desk_.onMediaRequest = nullptr;
}

void SimSession::Apply(const scenario::SessionAction& action) {
  scenario::ApplyToSessions(sessions_, action);
  if (action.kind == scenario::SessionAction::Activation)
    desk_.SetMediaActivation(static_cast<Micros>(std::llround(sessions_.Activation() * 1e6)));
}

// The app's timeline is from the track's start in the snapshot; an app that
// reports none is at 0 now, with no length.
SimDesktop::MediaSource SimSession::Current() {
  SimDesktop::MediaSource source;
  Stand* session = sessions_.Current();
  // With no current session, or a closed one, the source goes back with present left unset.
  if (!session || !session->IsOpen()) return source;
  platform::MediaSession& s = source.session;
  s.present = true;
  const Stand::Properties media = session->Media();
  s.app = media.app;
  s.title = media.title;
  s.artist = media.artist;
  s.trackNumber = media.track;
  const Stand::Timeline timeline = session->TimelineNow();
  // Both values are counted from the track's start and clamped at 0. For example, an app position
  // of 65000 with a start of 60000 gives 5000.
  s.positionMs = std::max<std::int64_t>(timeline.positionMs - timeline.startMs, 0);
  // A reported timeline carries the time of the app's last update, which can lag behind now when
  // the app updates only every so often.
  s.positionReportedAt = timeline.reported ? timeline.updatedAt : desk_.MonotonicSeconds();
  s.lengthMs = std::max<std::int64_t>(timeline.endMs - timeline.startMs, 0);
  // Status() returns the peers::session codes, and they are cast straight across, so those codes
  // and MediaStatus must keep the same numbering.
  s.status = static_cast<platform::MediaStatus>(session->Status());
  s.shuffle = session->Shuffle();
  const unsigned c = session->Controls();
  struct Pair {
    unsigned stand, seam;
  };
  for (const Pair& p : {Pair{Stand::kPlay, platform::kMediaPlay}, Pair{Stand::kPause, platform::kMediaPause},
                        Pair{Stand::kStop, platform::kMediaStop}, Pair{Stand::kNext, platform::kMediaNext},
                        Pair{Stand::kPrev, platform::kMediaPrevious}, Pair{Stand::kSeek, platform::kMediaSeek},
                        Pair{Stand::kShuffle, platform::kMediaShuffle}, Pair{Stand::kToggle, platform::kMediaToggle}})
    if (c & p.stand) s.controls |= p.seam;
  if (session->Hung()) source.hungSince = static_cast<Micros>(std::llround(session->HungSince() * 1e6));
  return source;
}

void SimSession::Take(platform::MediaRequest request, std::int64_t value) {
  using R = platform::MediaRequest;
  // Play is only the initial value here; the switch sets r for each of the eight requests.
  Stand::Request r = Stand::Request::Play;
  switch (request) {
    case R::Play: r = Stand::Request::Play; break;
    case R::TogglePlayPause: r = Stand::Request::Toggle; break;
    case R::Stop: r = Stand::Request::Stop; break;
    case R::Next: r = Stand::Request::Next; break;
    case R::Previous: r = Stand::Request::Prev; break;
    case R::Seek: r = Stand::Request::Seek; break;
    case R::Shuffle: r = Stand::Request::Shuffle; break;
    case R::Pause: r = Stand::Request::Pause; break;
  }
  Stand* session = sessions_.Current();
  // A request that arrives with no open current session is dropped without any report.
  if (!session || !session->IsOpen()) return;
  // A seek from the track's start lands where the app's timeline says.
  if (request == R::Seek) value += session->TimelineNow().startMs;
  session->Take(r, value);
}

}  // namespace mw::sim
