// The window-system seam: every operation the program needs from the desktop
// it runs on, in the window system's own terms. Two desktops implement it:
// platform/win32 (the real one) and platform/sim (a simulated one with a
// virtual clock). The program reaches the desktop only through Desk().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mw::platform {

using Hwnd = std::uintptr_t;     // 0: no window
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;
using ProcessId = std::uint32_t;  // 0: unknown

// A window procedure of the program. Text is UTF-8 throughout the program:
// in window messages (WM_SETTEXT, WM_GETTEXT, and WM_GETTEXTLENGTH in bytes),
// captions, boxes, the clipboard and the tray. Each desktop converts it to
// and from what the window system and other programs keep.
using WndProc = LResult (*)(Hwnd, std::uint32_t msg, WParam, LParam);
// A window's previous procedure, opaque to the program: hand it back to
// CallWindowProc.
using PrevProc = std::uintptr_t;

// What WM_COPYDATA's lParam points to (same layout as the system's record).
struct CopyDataRecord {
  std::uintptr_t dwData;
  std::uint32_t cbData;
  const void* lpData;
};

// How long the desktop waits for another program's window to answer before it
// counts the window as hung.
inline constexpr unsigned kPeerTimeoutMs = 200;

// A call into another program that the window system makes wait without a
// limit of its own (the notification area's requests, say) is waited for
// kPeerTimeoutMs at most, and not at all behind an earlier one that is still
// waiting: at most this many wait behind the one in progress, the oldest
// giving way.
inline constexpr std::size_t kMaxWaitingPeerCalls = 8;

// The message a window that asked the program something is posted once the
// answer is there (HandOverAnswer).
inline constexpr const char* kQueryAnsweredName = "Melowisp.QueryAnswered";

// The window classes of the program's two windows on every desktop; the
// registration line names the main window's.
inline constexpr const char* kMainWindowClass = "MelowispForm1";
inline constexpr const char* kSettingsWindowClass = "MelowispForm2";

// The notification-area record, in the fields of the system's record; the
// tip is UTF-8 ended by a zero byte.
struct TrayIconRecord {
  std::uint32_t cbSize = 0;
  Hwnd hWnd = 0;
  std::uint32_t uID = 0;
  std::uint32_t uFlags = 0;
  std::uint32_t uCallbackMessage = 0;
  std::uintptr_t hIcon = 0;
  char szTip[64] = {};
};
inline constexpr std::uint32_t kNimAdd = 0, kNimModify = 1, kNimDelete = 2;

// The system colour of a field's text marked captionColour (ControlSpec): the
// active caption's, or the button text's while the system's high-contrast
// setting is on, since the active caption's colour is no readable pair of the
// window's background in a high-contrast scheme (nor, on Windows 10 and 11,
// the colour of any caption).
inline constexpr int kSysColorActiveCaption = 2, kSysColorBtnText = 18;
inline constexpr int CaptionFieldColor(bool highContrast) {
  return highContrast ? kSysColorBtnText : kSysColorActiveCaption;
}

// Twips (1/1440 inch) to pixels at dpi, to the nearest pixel.
inline constexpr int TwipsToPixels(int twips, int dpi) { return (twips * dpi + 720) / 1440; }

// A top-level window's outer rectangle in screen pixels, right and bottom
// excluded (the layout of the system's RECT).
struct WindowRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// A control of one of the program's windows, in pixels of the window's client
// area. Buttons and clickable fields tell their window of a click with
// WM_COMMAND (low word: the id, high word 0).
enum class ControlKind { Frame, Field, ClickableField, Edit, Button };
struct ControlSpec {
  ControlKind kind;
  int id;
  int x, y, width, height;
  std::string text;
  bool captionColour = false;  // the text in the system's active-caption colour (CaptionFieldColor)
  std::string storedSettings;  // a button's stored settings: it is a facetButton
};

// --- The system's media sessions: what a program without a player window
// (a music app, a browser tab) reports playing to the window system. The
// desktop keeps a snapshot of the current session, refreshed away from the
// program's thread; reading it never waits for the session's program.
enum MediaControl : unsigned {
  kMediaPlay = 1,
  kMediaPause = 2,
  kMediaStop = 4,
  kMediaNext = 8,
  kMediaPrevious = 16,
  kMediaSeek = 32,
  kMediaShuffle = 64,
  kMediaToggle = 128,  // the play/pause toggle, which an app may offer apart from pause
};
enum class MediaStatus : std::int32_t { Closed = 0, Opened, Changing, Stopped, Playing, Paused };
struct MediaSession {
  bool present = false;  // the system has a current session
  // What the session's program reports: empty while it has not answered
  // within kMediaCallTimeoutMs.
  std::string app;
  std::string title;
  std::string artist;
  std::int32_t trackNumber = 0;
  MediaStatus status = MediaStatus::Closed;
  // The position from the track's start, as last reported, and when it was
  // reported (MonotonicSeconds()); while playing, it has moved on since. An
  // app that reports no timeline at all is at 0, reported now.
  std::int64_t positionMs = 0;
  double positionReportedAt = 0;
  std::int64_t lengthMs = 0;  // 0: unknown
  bool shuffle = false;
  unsigned controls = 0;  // MediaControl bits: the controls it offers now
};
// What a session that has not answered keeps: the rest of the snapshot comes
// from calls that need no answer from its program.
inline void ForgetMediaProperties(MediaSession& session) {
  session.title.clear();
  session.artist.clear();
  session.trackNumber = 0;
}
enum class MediaRequest { Play, TogglePlayPause, Stop, Next, Previous, Seek, Shuffle, Pause };
// A call into a session that has not answered by then is given up.
inline constexpr unsigned kMediaCallTimeoutMs = 1000;
// The session manager's activation may take longer (a cold start of the
// system's media service). One that fails is tried again after
// kMediaFirstRetryMs the first time, after kMediaRetryMs from then on.
inline constexpr unsigned kMediaActivationTimeoutMs = 5000;
inline constexpr unsigned kMediaFirstRetryMs = 1000;
inline constexpr unsigned kMediaRetryMs = 10000;

// --- A DDE server (the window system's dynamic data exchange): another
// program connects to a service and a topic, pokes data to an item of it,
// and disconnects. The window system runs the handlers on the program's
// thread, between its other events; they must not wait for the partner.
struct DdePoke {
  std::uintptr_t conversation = 0;  // the same for every transaction of one conversation
  std::string item;
  bool text = false;  // the data came as text (CF_TEXT in the system code page, or CF_UNICODETEXT)
  std::string data;   // that text, as UTF-8, up to its first zero character
  Hwnd partner = 0;   // the window at the conversation's other end
};
// True: the poke is taken (DDE_FACK); false: refused (DDE_FNOTPROCESSED).
using DdePokeHandler = bool (*)(const DdePoke&);
// The conversation has ended: its partner disconnected. Called inside the
// window system's handling of it; the partner is told only once it returns.
using DdeEndHandler = void (*)(std::uintptr_t conversation);

// --- Named shared memory (a file mapping on the paging file, zero-filled):
// a message can name a block of text that another program reads, and
// writes its answer into.
struct SharedBlock {
  std::uintptr_t handle = 0;  // 0: none
  char* data = nullptr;       // `size` bytes, the program's view of the block
  std::size_t size = 0;
};
enum class SharedBlockMade { Made, NameInUse, Failed };

class Desktop {
 public:
  virtual ~Desktop() = default;

  // --- windows
  virtual Hwnd FindWindow(std::string_view className) = 0;
  virtual Hwnd FindChild(Hwnd parent, Hwnd after, std::string_view className) = 0;
  virtual LResult SendMessage(Hwnd, std::uint32_t msg, WParam, LParam) = 0;
  // As SendMessage, but gives up after timeoutMs (a hung receiver): false.
  virtual bool SendMessageTimeout(Hwnd, std::uint32_t msg, WParam, LParam,
                                  unsigned timeoutMs, LResult* result) = 0;
  // False when the window system refuses the post.
  virtual bool PostMessage(Hwnd, std::uint32_t msg, WParam, LParam) = 0;
  // Enables or disables a window. The window is told (WM_ENABLE) and answers
  // before this returns; a window of another program that does not answer
  // within kPeerTimeoutMs is left as it is, so that a hung peer cannot hold
  // the program, and one that stops answering after that is changed once it
  // answers again, the program waiting for it kPeerTimeoutMs at most.
  virtual void EnableWindow(Hwnd, bool enable) = 0;
  virtual ProcessId WindowProcess(Hwnd) = 0;
  // The next top-level window of that class after `after` (0: the first), in
  // the window system's order; 0 after the last.
  virtual Hwnd NextWindow(Hwnd after, std::string_view className) = 0;
  virtual std::string ClassName(Hwnd, std::size_t bufferSize) = 0;
  // The caption the window system keeps for a top-level window, at most
  // bufferSize - 1 UTF-16 units, cut between two characters; never waits for
  // the window's program.
  virtual std::string WindowCaption(Hwnd, std::size_t bufferSize) = 0;
  // Text another program wrote in the system's 8-bit code page (the
  // extension channel's payload), as UTF-8.
  virtual std::string FromSystemCodePage(std::string_view bytes) = 0;

  // --- input and the foreground
  // Brings the top-level window with this exact title to the foreground.
  virtual bool ActivateByTitle(std::string_view title) = 0;
  virtual Hwnd ForegroundWindow() = 0;
  // One Enter key stroke (down and up) to this window of another program. It
  // reaches that window alone: a window that has taken the foreground in the
  // meantime never gets it.
  virtual void PressEnter(Hwnd target) = 0;

  // --- the program's own windows
  // Each window's client area is given in twips (1/1440 inch) and made that
  // size at the window's own scale (WindowDpi).
  virtual Hwnd CreateMainWindow(std::string_view caption, int widthTwips, int heightTwips, WndProc proc) = 0;
  // The settings window: created hidden.
  virtual Hwnd CreateSettingsWindow(std::string_view caption, int widthTwips, int heightTwips, WndProc proc) = 0;
  // Controls are created in tab order, their text in the font for the
  // window's scale (WindowDpi).
  virtual Hwnd CreateControl(Hwnd window, const ControlSpec& spec) = 0;
  // The control of the window with this identifier; 0 when there is none.
  virtual Hwnd Control(Hwnd window, int id) = 0;
  // Dots per inch of the monitor the window is on: its own scale.
  virtual int WindowDpi(Hwnd window) = 0;
  // A control moved and sized in its window's client area (pixels), its
  // text given the font for `dpi`; a facetButton runs its resize steps.
  virtual void PlaceControl(Hwnd control, int x, int y, int width, int height, int dpi) = 0;
  // A top-level window moved and sized (its outer rectangle).
  virtual void MoveWindow(Hwnd window, const WindowRect& outer) = 0;
  virtual void DestroyWindow(Hwnd) = 0;
  virtual PrevProc ReplaceWindowProc(Hwnd, WndProc proc) = 0;
  virtual LResult CallWindowProc(PrevProc, Hwnd, std::uint32_t msg, WParam, LParam) = 0;
  virtual LResult DefWindowProc(Hwnd, std::uint32_t msg, WParam, LParam) = 0;
  virtual std::uint32_t RegisterWindowMessage(std::string_view name) = 0;
  // The window takes this message also from programs running at a lower
  // integrity level than the program's (the shell's broadcasts, when the
  // program runs elevated). Only "TaskbarCreated" is let through so: no
  // query, nothing that makes the program work for another program.
  virtual void AllowMessage(Hwnd window, std::uint32_t msg) = 0;
  // Another program asked one of the program's windows something (the state
  // query), naming its window `asker` and tagging the query `tag`: the
  // answer is handed over where the asker reads it in its own time, and
  // `asker` is posted kQueryAnsweredName (wParam the tag, lParam the
  // answer's size). Nothing in it waits on the asker, whatever it does.
  // Nothing is handed over for no window or a window of the program's own,
  // nor, on Windows, to an asker that has made no room for the answer
  // (platform/win32/query_answer.h).
  virtual void HandOverAnswer(Hwnd asker, std::uint32_t tag, std::string_view answer) = 0;
  virtual void MakeTopmost(Hwnd) = 0;
  // Showing makes the window visible and activates it.
  virtual void ShowWindow(Hwnd, bool show) = 0;
  virtual bool IsWindowVisible(Hwnd) = 0;

  // --- the keyboard focus. Only the active window's controls hold it: a
  // window that is deactivated loses it (WM_KILLFOCUS), one that is
  // activated decides where it goes (WM_ACTIVATE).
  // The window of the program that has the focus; 0 when none has.
  virtual Hwnd Focus() = 0;
  virtual void SetFocus(Hwnd) = 0;
  // The control of `window` after `from` (before it, backward) at which Tab
  // stops: visible, enabled, a tab stop, in the order of creation, around
  // from the last to the first. From 0: the first (the last, backward). 0 when
  // the window has none.
  virtual Hwnd NextTabStop(Hwnd window, Hwnd from, bool backward) = 0;
  // A modal box with one OK button and no icon; returns when dismissed.
  virtual void MessageBox(Hwnd owner, std::string_view text, std::string_view title) = 0;

  // --- shell: the notification area (NIM_ADD, NIM_MODIFY, NIM_DELETE) and
  // the clipboard. The icon of a record that holds ProgramIcon() is shown at
  // the notification area's small-icon size for the scale of the monitor the
  // notification area is on, as it is at each request. The notification
  // area's answer is waited for kPeerTimeoutMs at most, and not at all while
  // it has not yet answered a request before this one (false then: the
  // request is made once it has); requests are made in order.
  virtual bool NotifyIcon(std::uint32_t message, const TrayIconRecord& record) = 0;
  virtual std::uintptr_t ProgramIcon() = 0;
  // Opens the clipboard with `owner` (the window that owns what goes on it),
  // empties it and puts the text on it; false, with nothing done, when
  // another program holds the clipboard open. Emptying it waits
  // kPeerTimeoutMs at most for the clipboard's last owner to let it go (on
  // Windows, its WM_DESTROYCLIPBOARD), and not at all while it has not let
  // go for the copy before this one (true then: the copy is handed over,
  // and made once it has, so a caller that tries again adds none).
  virtual bool SetClipboardText(Hwnd owner, std::string_view text) = 0;

  // --- timers: WM_TIMER with wParam = id reaches the window's procedure.
  virtual void SetTimer(Hwnd, unsigned id, unsigned intervalMs) = 0;
  virtual void KillTimer(Hwnd, unsigned id) = 0;

  // --- media sessions
  // The current session as last seen; present is false when there is none,
  // or when the window system has no media sessions.
  virtual MediaSession CurrentMediaSession() = 0;
  // Waits at most `seconds` for the first look at the sessions to end (at
  // start-up, before saying that no player is there).
  virtual void AwaitMediaSessions(double seconds) = 0;
  // Hands a request to the current session and returns at once. value: for
  // Seek the position in ms from the track's start, for Shuffle 1 (on) or 0.
  virtual void RequestMediaSession(MediaRequest request, std::int64_t value) = 0;

  // --- the DDE server: serves `service` and `topic` (a connection to any
  // other topic is refused), the handlers called for each poke and each
  // conversation's end. False when the window system cannot serve it.
  virtual bool StartDdeServer(std::string_view service, std::string_view topic, DdePokeHandler onPoke,
                              DdeEndHandler onEnd) = 0;
  // No new conversation from now on; those open now still end as usual,
  // and their end handler is still called.
  virtual void StopDdeServer() = 0;

  // --- named shared memory: a new block of `size` bytes under `name`, or
  // NameInUse when a block of that name exists already (another program's:
  // the program's own is left untouched), or Failed.
  virtual SharedBlockMade CreateSharedBlock(std::string_view name, std::size_t size, SharedBlock* block) = 0;
  virtual void CloseSharedBlock(const SharedBlock& block) = 0;

  // --- time and events
  virtual double MonotonicSeconds() = 0;
  virtual double SecondsSinceMidnight() = 0;
  // Handles the events pending now, one after another, and stops early once
  // the monotonic clock has reached `until`: a wait whose time has come
  // returns even while long handlers keep new events coming. Never blocks.
  virtual void PumpEvents(double until) = 0;
  // Blocks until an event is pending or the monotonic clock reaches deadline.
  virtual void WaitForEvents(double deadline) = 0;
  // Ends the program's event loop.
  virtual void Quit() = 0;
};

// The desktop the program runs on; set once by the program's entry point.
Desktop& Desk();
void SetDesk(Desktop* desktop);

}  // namespace mw::platform
