#include "desks/sim/sim_session.h"

#include <cmath>

#include "desks/peers/protocol.h"
#include "desks/scenario/session_directives.h"

namespace mw::sim {

using Stand = standins::MediaSession;

SimSession::SimSession(SimDesktop& desk, standins::Reporter report)
    : desk_(desk), logic_(std::move(report), [&desk] { return desk.MonotonicSeconds(); }) {
  desk_.mediaSessions = [this] { return Current(); };
  desk_.onMediaRequest = [this](platform::MediaRequest r, std::int64_t v) { Take(r, v); };
}

SimSession::~SimSession() {
  desk_.mediaSessions = nullptr;
  desk_.onMediaRequest = nullptr;
}

void SimSession::Apply(const scenario::SessionAction& action) { scenario::ApplyToSession(logic_, action); }

SimDesktop::MediaSource SimSession::Current() {
  SimDesktop::MediaSource source;
  if (!logic_.IsOpen()) return source;
  platform::MediaSession& s = source.session;
  s.present = true;
  const Stand::Properties media = logic_.Media();
  s.app = media.app;
  s.title = media.title;
  s.artist = media.artist;
  s.trackNumber = media.track;
  const Stand::Timeline timeline = logic_.TimelineNow();
  s.positionMs = timeline.positionMs - timeline.startMs;
  s.positionReportedAt = timeline.updatedAt;
  s.lengthMs = timeline.endMs - timeline.startMs;
  s.status = static_cast<platform::MediaStatus>(logic_.Status());
  s.shuffle = logic_.Shuffle();
  const unsigned c = logic_.Controls();
  struct Pair {
    unsigned stand, seam;
  };
  for (const Pair& p : {Pair{Stand::kPlay, platform::kMediaPlay}, Pair{Stand::kPause, platform::kMediaPause},
                        Pair{Stand::kStop, platform::kMediaStop}, Pair{Stand::kNext, platform::kMediaNext},
                        Pair{Stand::kPrev, platform::kMediaPrevious}, Pair{Stand::kSeek, platform::kMediaSeek},
                        Pair{Stand::kShuffle, platform::kMediaShuffle}})
    if (c & p.stand) s.controls |= p.seam;
  if (logic_.Hung()) source.hungSince = static_cast<Micros>(std::llround(logic_.HungSince() * 1e6));
  return source;
}

void SimSession::Take(platform::MediaRequest request, std::int64_t value) {
  using R = platform::MediaRequest;
  Stand::Request r = Stand::Request::Play;
  switch (request) {
    case R::Play: r = Stand::Request::Play; break;
    case R::TogglePlayPause: r = Stand::Request::Toggle; break;
    case R::Stop: r = Stand::Request::Stop; break;
    case R::Next: r = Stand::Request::Next; break;
    case R::Previous: r = Stand::Request::Prev; break;
    case R::Seek: r = Stand::Request::Seek; break;
    case R::Shuffle: r = Stand::Request::Shuffle; break;
  }
  if (logic_.IsOpen()) logic_.Take(r, value);
}

}  // namespace mw::sim
