// The second player link: the window system's current media session, which
// stands in for the player when no player window is there. It answers the
// player's queries and takes its commands in the same terms, so that
// everything above the link works on either. What each one means for a
// session is decided here, on a snapshot (platform::MediaSession) that the
// desktop keeps; nothing here waits for the session's program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/desktop.h"

namespace mw {

// How far one of the player's fast-forward or rewind posts moves: the six
// posts of "fw" and "rw" together move 30 seconds.
inline constexpr std::int64_t kSessionSeekStepMs = 5000;
// At start-up, how long the first look at the sessions may take before the
// program says that no player is there.
inline constexpr double kFirstSessionLookSeconds = 0.5;

// The position now, in ms from the track's start: the reported one, plus the
// time since it was reported while playing, never past the length (when it
// is known) nor before the start.
std::int64_t SessionPositionMs(const platform::MediaSession& session, double now);
// The player's query (WM_USER: id in lParam, data in wParam) answered from
// the session: version 0, position in ms, length in whole seconds (0 when
// unknown), a playlist of 1. Anything else answers 0, as no player does.
std::int32_t SessionQuery(const platform::MediaSession& session, double now, std::int32_t id, std::int32_t data);
// "Artist - Title", or the title alone without an artist.
std::string SessionTitle(const platform::MediaSession& session);
// The session's track number where it fits the caption's number, else 0.
std::int16_t SessionTrackNumber(const platform::MediaSession& session);

struct SessionCommand {
  platform::MediaRequest request;
  std::int64_t value = 0;
};
// What `posts` posts of the player's command `id` ask of the session, or
// nothing: commands the session has no control for, and controls it has
// turned off, are not requested. Fast forward and rewind become one seek,
// clamped to the track. Pause is the app's play/pause toggle, or where it
// has turned that off, its pause while playing and its play otherwise.
std::optional<SessionCommand> SessionCommandFor(std::int32_t id, int posts, const platform::MediaSession& session,
                                                double now);

}  // namespace mw
