// The player link: finding the player's window ("Winamp v1.x"), the posted
// command and the synchronous query, and the transport operations. Without a
// player window, the queries and the operations go to the window system's
// current media session instead (winamp/media_session.h); without either,
// queries answer 0 and commands are lost.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/desktop.h"

namespace mw {

inline constexpr const char* kWinampClass = "Winamp v1.x";
// A query gives up after this long and answers 0: a hung player never
// freezes the chat, the timers or the window.
inline constexpr unsigned kQueryTimeoutMs = 200;
// A refused post waits this long (pumping events) before it returns.
inline constexpr int kRefusedPostWaitSeconds = 10;

// The player that answers an operation: the window of class "Winamp v1.x",
// else the window system's current media session, else none. Every operation
// looks again, so a player started, closed or restarted while the program
// runs is picked up by the next one; nothing keeps a handle between them.
struct Player {
  platform::Hwnd window = 0;                       // the player's window, or 0
  std::optional<platform::MediaSession> session;   // without a window: the current session, if any
  bool IsThere() const { return window != 0 || session.has_value(); }
};
Player FindPlayer();

// The player's window alone; 0 when there is none.
platform::Hwnd FindWinampWindow();
bool IsWinampRunning();
// A player window, or else a media session (waiting a bounded time for the
// first look at the sessions).
bool IsPlayerThere();
// WM_USER to the player: wParam = data, lParam = id; its answer, or 0.
std::int32_t QueryWinamp(std::int32_t id, std::int32_t data);
// Posts WM_COMMAND (wParam = id, lParam = data) to the player. A refused post
// pumps events until ten seconds after the start second, or until midnight.
void SendWinampCommand(std::int32_t id, std::int32_t data);

// Command identifiers and their posts.
enum WinampCommand : std::int32_t {
  kCloseWinamp = 40001,
  kToggleShuffle = 40023,
  kOpenAddFileDialog = 40029,
  kPreviousTrack = 40044,
  kPlayTrack = 40045,
  kPauseTrack = 40046,
  kStopTrack = 40047,
  kNextTrack = 40048,
  kVolumeUp = 40058,
  kVolumeDown = 40059,
  kRewind = 40144,
  kFastForward = 40148,
  kJumpToPlaylistStart = 40154,
  kJumpToPlaylistEnd = 40158,
  kOpenFileInfo = 40188,
};

// Query identifiers (lParam) with their argument (wParam).
enum WinampQuery : std::int32_t {
  kQueryVersion = 0,
  kQueryPlayback = 105,  // data 0: position in ms; data 1: length in s
  kQueryPlaylistLength = 124,
};

void PreviousTrack();
void PlayTrack();
void PauseTrack();
void StopTrack();
void NextTrack();
void CloseWinamp();
void ToggleShuffle();
void OpenAddFileDialog();
void OpenFileInfo();
void VolumeUp();     // five posts
void VolumeDown();   // five posts
void FastForward();  // six posts
void Rewind();       // six posts
void JumpToPlaylistStart();
void JumpToPlaylistEnd();

}  // namespace mw
