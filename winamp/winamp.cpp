/*
 * Links the program's operations to a player: every call finds the player anew through FindPlayer,
 * which takes the window of class kWinampClass first and the desktop's current media session
 * otherwise. A window gets its queries as WM_USER sent with a timeout and its commands as posted
 * WM_COMMAND, one per post. A session gets a single request built by SessionCommandFor from all
 * the posts. A refused post keeps the caller in an event loop for a bounded time, and commands
 * stop once platform::MayAct reports false.
 */
#include "winamp/winamp.h"

#include <algorithm>
#include <cmath>

#include "platform/lifetime.h"
#include "platform/messages.h"
#include "winamp/media_session.h"

namespace mw {

using platform::Desk;

platform::Hwnd FindWinampWindow() { return Desk().FindWindow(kWinampClass); }

Player FindPlayer() {
  Player player;
  player.window = FindWinampWindow();
  // With a window found, the session is not looked at, even if one exists.
  if (player.window) return player;
  // A snapshot with `present` false counts as no session.
  if (platform::MediaSession session = Desk().CurrentMediaSession(); session.present)
    player.session = std::move(session);
  return player;
}

bool IsWinampRunning() { return FindWinampWindow() != 0; }

bool IsPlayerThere() {
  if (IsWinampRunning()) return true;
  // This wait happens only when no window is there, and it is bounded by kFirstSessionLookSeconds.
  Desk().AwaitMediaSessions(kFirstSessionLookSeconds);
  return FindPlayer().IsThere();
}

std::int32_t QueryWinamp(std::int32_t id, std::int32_t data) {
  const Player player = FindPlayer();
  // A session is answered from its snapshot and the monotonic clock, without any message.
  if (player.session) return SessionQuery(*player.session, Desk().MonotonicSeconds(), id, data);
  platform::LResult answer = 0;
  // No window, or a send that fails or runs past kQueryTimeoutMs, answers 0.
  if (!player.window ||
      !Desk().SendMessageTimeout(player.window, wm::User, static_cast<platform::WParam>(data),
                                 static_cast<platform::LParam>(id), kQueryTimeoutMs, &answer))
    return 0;
  // Example: an answer of 0x100000005 reads as 5.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(answer));  // the low 32 bits
}

void SendWinampCommand(std::int32_t id, std::int32_t data) {
  if (!platform::MayAct()) return;  // the program has closed
  const platform::Hwnd window = FindWinampWindow();
  // The start is the time of day rounded to the whole second.
  const double startSecond = std::nearbyint(Desk().SecondsSinceMidnight());
  if (Desk().PostMessage(window, wm::Command, static_cast<platform::WParam>(id),
                         static_cast<platform::LParam>(data)))
    return;
  // Refused: keep the program running for a while, then give up. The clock
  // is the time of day, so the wait also ends when it wraps at midnight.
  const double until = startSecond + kRefusedPostWaitSeconds;
  auto left = [&] {
    const double now = Desk().SecondsSinceMidnight();
    // Example: started at 86395, so `until` is 86405; at 86399 it is min(6, 1) = 1, ending at
    // midnight; once the clock has wrapped to 0.5, below 10, it is 0.
    if (now >= until || now < kRefusedPostWaitSeconds) return 0.0;
    return std::min(until - now, 86400.0 - now);
  };
  for (;;) {
    // Handles the events already waiting, then checks again, since handling them can take time or
    // close the program.
    Desk().PumpEvents(Desk().MonotonicSeconds() + left());
    const double rest = left();
    if (rest <= 0 || !platform::MayAct()) return;
    // Blocks until an event arrives or the time left runs out, then loops to handle it.
    Desk().WaitForEvents(Desk().MonotonicSeconds() + rest);
  }
}

namespace {
// The posts of one operation go to the player's window; without one, the
// session gets what they ask of it together, as one request.
void Post(std::int32_t id, int times) {
  if (const Player player = FindPlayer(); player.session) {
    if (!platform::MayAct()) return;
    // No command means the session has no such control, or has it turned off: nothing is
    // requested.
    if (const auto command = SessionCommandFor(id, times, *player.session, Desk().MonotonicSeconds()))
      Desk().RequestMediaSession(command->request, command->value);
    return;
  }
  // Each post may wait on its own after a refusal, so five refused posts can each hold the caller.
  for (int i = 0; i < times; ++i) SendWinampCommand(id, 0);
}
}  // namespace

void PreviousTrack() { Post(kPreviousTrack, 1); }
void PlayTrack() { Post(kPlayTrack, 1); }
void PauseTrack() { Post(kPauseTrack, 1); }
void StopTrack() { Post(kStopTrack, 1); }
void NextTrack() { Post(kNextTrack, 1); }
void CloseWinamp() { Post(kCloseWinamp, 1); }
void ToggleShuffle() { Post(kToggleShuffle, 1); }
void OpenAddFileDialog() { Post(kOpenAddFileDialog, 1); }
void OpenFileInfo() { Post(kOpenFileInfo, 1); }
void VolumeUp() { Post(kVolumeUp, 5); }
void VolumeDown() { Post(kVolumeDown, 5); }
void FastForward() { Post(kFastForward, 6); }
void Rewind() { Post(kRewind, 6); }
void JumpToPlaylistStart() { Post(kJumpToPlaylistStart, 1); }
void JumpToPlaylistEnd() { Post(kJumpToPlaylistEnd, 1); }

}  // namespace mw
