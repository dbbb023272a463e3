// The peers' side of the protocol: the window classes, the message name and
// the numbers that the chat client and the player answer to, as those
// programs define them. The stand-ins, the fuzzers and the tests take them
// from here.
//
// The program keeps its own copies (host/, winamp/, hostcontrols/). The two
// are written apart on purpose and never share a definition: a name or a
// number mistyped on one side then shows up as a failure against the other,
// where a shared constant would carry the same slip to both.
#pragma once

namespace mw::peers {

// The chat client: its main window, the input inside a combo box, and the
// voice window with its bars.
inline constexpr const char* kChatClientClass = "yahelite:class";
inline constexpr const char* kComboBoxClass = "combobox";
inline constexpr const char* kEditClass = "edit";
inline constexpr const char* kVoiceWindowClass = "yahvox:class";
inline constexpr const char* kVoiceBarClass = "static";
// The registered message whose number tags the extension's WM_COPYDATA.
inline constexpr const char* kExtMessageName = "WM_YahELiteExt";

// The player: its main window takes commands (WM_COMMAND) and answers
// queries (WM_USER, the query's id in lParam and its data in wParam).
inline constexpr const char* kPlayerClass = "Winamp v1.x";

namespace player {

enum Command : int {
  kClose = 40001,
  kShuffle = 40023,
  kAddFile = 40029,
  kPrevious = 40044,
  kPlay = 40045,
  kPause = 40046,
  kStop = 40047,
  kNext = 40048,
  kVolumeUp = 40058,
  kVolumeDown = 40059,
  kRewind = 40144,
  kFastForward = 40148,
  kPlaylistStart = 40154,
  kPlaylistEnd = 40158,
  kFileInfo = 40188,
};

enum Query : int {
  kVersion = 0,
  kTime = 105,  // data 0: position in ms; data 1: length in seconds
  kPlaylistLength = 124,
};

}  // namespace player

// The window system's media sessions, as a music app or a browser reports to
// them: the manager's class, which a stand-in registers itself under, and
// the playback states it reports.
namespace session {

inline constexpr const char* kManagerClass =
    "Windows.Media.Control.GlobalSystemMediaTransportControlsSessionManager";

enum Status : int { kClosed = 0, kOpened = 1, kChanging = 2, kStopped = 3, kPlaying = 4, kPaused = 5 };

}  // namespace session

}  // namespace mw::peers
