/*
 * Answers the player's queries and turns its commands into media-session requests, working only on
 * a snapshot of the session and a clock reading passed in by the caller. SessionPositionMs
 * extrapolates the position, and both the position query and the seeks of fast forward and rewind
 * use it, so for one `now` they agree on where the track stands. SessionCommandFor checks each
 * command against the session's control bits before it builds a request; a command without a
 * matching control yields nothing.
 */
#include "winamp/media_session.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "winamp/winamp.h"

namespace mw {

using platform::MediaRequest;
using platform::MediaSession;
using platform::MediaStatus;

std::int64_t SessionPositionMs(const MediaSession& session, double now) {
  // Example: positionMs 10000 reported at 100.0, now 102.3456 while playing gives 10000 +
  // floor(2345.6) = 12345; with lengthMs 12000 the result is 12000.
  double position = static_cast<double>(session.positionMs);
  // A report from the future (clocks of two programs) adds nothing.
  if (session.status == MediaStatus::Playing && now > session.positionReportedAt)
    position += std::floor((now - session.positionReportedAt) * 1000.0);
  if (session.lengthMs > 0) position = std::min(position, static_cast<double>(session.lengthMs));
  // The upper bound 9.0e15 is below 2^53, so the value converts to int64 exactly and never
  // overflows it.
  return static_cast<std::int64_t>(std::clamp(position, 0.0, 9.0e15));
}

namespace {
// Saturates rather than wraps: a position of 3000000000 ms answers INT32_MAX.
std::int32_t Clamp32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

std::int32_t SessionQuery(const MediaSession& session, double now, std::int32_t id, std::int32_t data) {
  switch (id) {
    case kQueryPlayback:
      if (data == 0) return Clamp32(SessionPositionMs(session, now));
      // A negative length counts as unknown and answers 0; the division truncates, so 185999 ms
      // answers 185 s.
      if (data == 1) return Clamp32(std::max<std::int64_t>(session.lengthMs, 0) / 1000);
      return 0;
    // A session is treated as a playlist of exactly one track.
    case kQueryPlaylistLength: return 1;
    default: return 0;  // the version among them: a session has none
  }
}

std::string SessionTitle(const MediaSession& session) {
  if (session.artist.empty()) return session.title;
  return session.artist + " - " + session.title;
}

std::int16_t SessionTrackNumber(const MediaSession& session) {
  // Anything outside 0..32767 gives 0, the same answer as a caption with no number.
  if (session.trackNumber < 0 || session.trackNumber > std::numeric_limits<std::int16_t>::max()) return 0;
  return static_cast<std::int16_t>(session.trackNumber);
}

std::optional<SessionCommand> SessionCommandFor(std::int32_t id, int posts, const MediaSession& session,
                                                double now) {
  // `controls` is a bit set: a command is offered only when its bit is on.
  auto offered = [&](unsigned control) { return (session.controls & control) != 0; };
  auto seek = [&](std::int64_t by) -> std::optional<SessionCommand> {
    if (!offered(platform::kMediaSeek)) return std::nullopt;
    // Example: at 3000 ms, six rewind posts ask 3000 - 30000, clamped to 0; a forward seek past a
    // known length stops at the length.
    std::int64_t target = std::max<std::int64_t>(SessionPositionMs(session, now) + by, 0);
    if (session.lengthMs > 0) target = std::min(target, session.lengthMs);
    return SessionCommand{MediaRequest::Seek, target};
  };
  auto plain = [&](unsigned control, MediaRequest request) -> std::optional<SessionCommand> {
    if (!offered(control)) return std::nullopt;
    return SessionCommand{request, 0};
  };
  switch (id) {
    case kPlayTrack: return plain(platform::kMediaPlay, MediaRequest::Play);
    case kPauseTrack:
      // The player's pause is a toggle. An app may offer pause and play but
      // refuse the toggle itself: then the one the status calls for.
      if (offered(platform::kMediaToggle)) return SessionCommand{MediaRequest::TogglePlayPause, 0};
      if (session.status == MediaStatus::Playing) return plain(platform::kMediaPause, MediaRequest::Pause);
      return plain(platform::kMediaPlay, MediaRequest::Play);
    case kStopTrack: return plain(platform::kMediaStop, MediaRequest::Stop);
    case kNextTrack: return plain(platform::kMediaNext, MediaRequest::Next);
    case kPreviousTrack: return plain(platform::kMediaPrevious, MediaRequest::Previous);
    case kToggleShuffle:
      if (!offered(platform::kMediaShuffle)) return std::nullopt;
      // The value carries the state wanted: 1 turns shuffle on when it is off, 0 turns it off.
      return SessionCommand{MediaRequest::Shuffle, session.shuffle ? 0 : 1};
    case kFastForward: return seek(kSessionSeekStepMs * posts);
    case kRewind: return seek(-kSessionSeekStepMs * posts);
    default: return std::nullopt;  // volume, close, dialogs, playlist ends: no such control
  }
}

}  // namespace mw
