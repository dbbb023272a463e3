// The peers' side of the protocol: the window classes, the message name and
// the numbers that the chat clients and the player answer to, as those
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

// mIRC, the second chat client: its main window's class, and the two
// messages through which another program has it run a line or evaluate an
// identifier. The text travels in a block of shared memory that the sender
// makes under the name "mIRC" followed by the index it puts in lParam ("mIRC"
// alone for index 0); wParam holds the method bits. mIRC answers 1 when it
// did it, 0 when it did not (its interface locked).
namespace mirc {

inline constexpr const char* kMainClass = "mIRC";
inline constexpr unsigned kCommand = 1224;   // WM_MCOMMAND, the user's 1024 + 200
inline constexpr unsigned kEvaluate = 1225;  // WM_MEVALUATE
inline constexpr const char* kBlockName = "mIRC";

enum Method : unsigned {
  kAsTyped = 1,    // as typed in the window's edit box and entered
  kPlainText = 2,  // the same, sent as plain text
  kFlood = 4,      // through the flood protection
  kUtf16 = 8,      // the text is UTF-16, else the system code page
};

// Melowisp's DDE service, as its user's alias names it, and that alias: the
// one line the user (or Melowisp) defines as `ex`, which pokes the window the
// user typed in and the rest of the line.
inline constexpr const char* kMelowispService = "Melowisp";
inline constexpr const char* kMelowispTopic = "command";
inline constexpr const char* kMelowispItem = "word";
inline constexpr const char* kExAlias = "/dde Melowisp command word $window($active).hwnd $unsafe($1-)";

}  // namespace mirc

// The window system's media sessions, as a music app or a browser reports to
// them: the manager's class, which a stand-in registers itself under, and
// the playback states it reports.
namespace session {

inline constexpr const char* kManagerClass =
    "Windows.Media.Control.GlobalSystemMediaTransportControlsSessionManager";

enum Status : int { kClosed = 0, kOpened = 1, kChanging = 2, kStopped = 3, kPlaying = 4, kPaused = 5 };

}  // namespace session

}  // namespace mw::peers
