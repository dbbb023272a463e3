// The simulated desktop: windows with classes, texts, children and handlers,
// a foreground window, timers and posted messages, all on a virtual clock that
// jumps from one due event to the next. Everything runs on the caller's
// thread and is deterministic: the same events in the same order every run.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/proc_chain.h"
#include "platform/sim/canvas/soft_canvas.h"

namespace mw::sim {

using platform::Hwnd;
using platform::LParam;
using platform::LResult;
using platform::ProcessId;
using platform::WParam;

using Micros = std::int64_t;

// Process ids of the programs on the simulated desktop.
inline constexpr ProcessId kProgramProcess = 1;
inline constexpr ProcessId kChatClientProcess = 2;
inline constexpr ProcessId kStrangerProcess = 3;

// A stand-in window's handler: a result, or nullopt for the default handling.
using Handler = std::function<std::optional<LResult>(Hwnd, std::uint32_t, WParam, LParam)>;

struct SimWindow {
  std::string windowClass;
  std::string text;  // UTF-8, as the window system keeps it
  // The window keeps its text in the desktop's 8-bit code page
  // (Windows-1252): a character the code page lacks is stored as "?".
  bool ansi = false;
  Hwnd parent = 0;
  std::vector<Hwnd> children;
  ProcessId process = 0;
  bool visible = false;
  bool enabled = true;
  bool topmost = false;
  Hwnd focus = 0;                          // top-level: the child that receives keys (0: the window itself)
  bool tabStop = false;                    // a control Tab stops at
  // Top-level: its program's message loop routes the dialog keys (Tab,
  // Enter, Esc and Alt with a character) as the program's loop does.
  bool routesDialogKeys = false;
  int dpi = 96;                            // the window's scale (a control: its font's)
  // An edit box's selection, bytes of its text (the caret at its end), and
  // the first half of a character typed into it that is still to come whole.
  std::size_t selectionStart = 0, selectionEnd = 0;
  char16_t typedHalf = 0;
  // A control placed anew: its new size and scale.
  std::function<void(int width, int height, int dpi)> placed;
  // A facetButton: presses itself and answers true when a character typed
  // with Alt is its access key.
  std::function<bool(char32_t typed)> accessKey;
  int id = 0;                              // a control's identifier
  int x = 0, y = 0, width = 0, height = 0;  // a control's place in its window
  std::optional<platform::ProcChain> procs;  // the program's own windows
  Handler handler;                         // stand-in windows
  bool refusePosts = false;                // the window system refuses posts to it
  bool hung = false;                       // it answers no message
  std::vector<std::function<void()>> heldPosts;  // posted while hung
  std::shared_ptr<void> attachment;        // what lives as long as the window
  bool captionColour = false;              // a field in the active-caption colour
  // A control that draws itself: its pixels, row by row, 0xBBGGRR each.
  std::function<std::vector<std::uint32_t>()> surface;
  // What the screen shows of the window: its pixels as it last painted them
  // (a window that paints itself) or as the window system last drew it,
  // frame and controls (a top-level window); empty until its first paint.
  // They change at a paint only, and a window paints only after part of it
  // was invalidated.
  platform::Image screen;
  bool paintsItself = false;  // its paint (WM_PAINT) puts its own pixels on the screen
  bool invalid = false;       // part of it waits to be painted again
  bool paintQueued = false;   // its paint is among the events
  // A control with a window shape: whether its pixel (x, y) belongs to it
  // (none: every pixel does).
  std::function<bool(int x, int y)> shape;
  // The mouse passes through it to the window behind (a frame, a field that
  // takes no clicks), as the system's own do.
  bool mouseTransparent = false;
};

class SimDesktop final : public platform::Desktop {
 public:
  SimDesktop();

  // --- the world around the program
  Hwnd CreateSimWindow(std::string windowClass, std::string text, Hwnd parent, ProcessId process,
                       Handler handler);
  SimWindow* Window(Hwnd hwnd);
  // From now on the window keeps its text in the code page, its present
  // text included.
  void MakeAnsi(Hwnd hwnd);
  // The window's text, as setting it by WM_SETTEXT would leave it.
  void SetWindowText(Hwnd hwnd, std::string_view utf8);
  void SetForeground(Hwnd hwnd) { foreground_ = hwnd; }
  // A window that takes the foreground back at once whenever another window
  // gets it (0: none).
  void SetForegroundHolder(Hwnd hwnd) {
    holder_ = hwnd;
    if (hwnd) foreground_ = hwnd;
  }
  // Activation by title takes effect this long after it was asked for, as on
  // a real desktop that hands the foreground over to another program
  // asynchronously (0: at once).
  Micros activationDelay = 0;
  // A hung window answers nothing; what is posted to it waits until it
  // answers again.
  void SetHung(Hwnd hwnd, bool hung);
  // Runs fn when the virtual clock reaches at (after the events already due then).
  void At(Micros at, std::function<void()> fn);
  Micros Now() const { return now_; }
  // Handles every event up to the time t, then leaves the clock at t.
  void RunUntil(Micros t);
  // Hands the window, now, what was posted to it and is due: as a window of
  // another program would have taken it by the time a later message of the
  // program's reaches a third.
  void DeliverPosted(Hwnd hwnd);
  // The time of the next event, if any.
  std::optional<Micros> NextEventTime() const;
  void SetWallClock(int secondsSinceMidnight);
  // Called with title and text of each message box (answered at once).
  std::function<void(std::string_view title, std::string_view text)> onMessageBox;
  // Makes the program's buttons that have stored settings (facetButtons).
  std::function<Hwnd(Hwnd window, const platform::ControlSpec& spec)> makeFacetButton;
  // Called when one of the program's windows is shown, hidden or closed.
  std::function<void(Hwnd, std::string_view windowClass, std::string_view change)> onProgramWindow;
  // Called for each request to the notification area, with its outcome.
  std::function<void(std::uint32_t message, std::string_view tip, bool ok)> onTray;
  std::function<void(std::string_view text)> onClipboard;
  const std::string& Clipboard() const { return clipboard_; }
  // Another program holds the clipboard open for that long from now: no
  // program can open it meanwhile.
  void HoldClipboard(Micros howLong) { clipboardHeldUntil_ = now_ + howLong; }
  std::size_t TrayIcons() const { return tray_.size(); }
  // The notification area starts again (Explorer restarted): every icon is
  // gone, and every top-level window is posted the registered message
  // "TaskbarCreated". After a change of the display's scale Explorer posts it
  // too, every icon still there (iconsGone false).
  void RestartTray(bool iconsGone);
  // The notification area stops answering, or answers again: the requests
  // that waited meanwhile are then taken in their order, but for those of a
  // window that has gone (its program ended, and with it the wait).
  void SetTrayHung(bool hung);
  // The user's double-click time (the system's default: 500 ms).
  void SetDoubleClickTime(unsigned ms) { doubleClickMs_ = ms; }
  unsigned DoubleClickTime() const { return doubleClickMs_; }
  // The side of the double-click rectangle at a scale: 4 pixels at 96 dots
  // per inch, as the system scales it.
  static int DoubleClickSize(int dpi) { return (4 * dpi + 48) / 96; }
  // The messages the window takes also from programs at a lower integrity
  // level (AllowMessage), in the order they were allowed.
  std::vector<std::uint32_t> AllowedMessages(Hwnd window) const {
    const auto it = allowed_.find(window);
    return it == allowed_.end() ? std::vector<std::uint32_t>{} : it->second;
  }
  // The last answer handed over for the window's queries, with its tag.
  struct HandedAnswer {
    std::uint32_t tag = 0;
    std::string text;
  };
  std::optional<HandedAnswer> AnswerFor(Hwnd asker) const {
    const auto it = answers_.find(asker);
    return it == answers_.end() ? std::nullopt : std::optional<HandedAnswer>(it->second);
  }
  // Called when a message without a time limit is sent to a hung window: on a
  // real desktop the sender would wait until the window answers again.
  std::function<void(Hwnd)> onFrozen;
  // The window system's media sessions, as whoever stages them sets them:
  // the current session (present false: none), and since when its program
  // has stopped answering, if it has.
  struct MediaSource {
    platform::MediaSession session;
    std::optional<Micros> hungSince;
  };
  std::function<MediaSource()> mediaSessions;
  // A request reaches the current session after the handler that made it.
  std::function<void(platform::MediaRequest, std::int64_t value)> onMediaRequest;
  // How long the session manager takes to come up, for each activation that
  // begins from now on (0: at once). The program's link activates it when
  // it is first used, and sees no session until it is up; as on Windows,
  // an activation is given up after kMediaActivationTimeoutMs and tried
  // again.
  void SetMediaActivation(Micros takes);
  // --- DDE, as a program on the desktop uses it: it connects to a service
  // and topic, pokes text to an item and disconnects. The poke is taken or
  // refused by the program's server at once; the disconnect comes as an
  // event of its own right after it (the server hears of it, then `ended`
  // runs), as the window system tells a server after its partner has gone
  // on from the poke.
  enum class DdeOutcome { Taken, Refused, NoServer };
  DdeOutcome PokeDde(Hwnd client, std::string_view service, std::string_view topic, std::string_view item,
                     bool text, std::string_view data, std::function<void()> ended);
  // The shared block of that name, as a program that opens it by name sees
  // it; null when there is none.
  std::vector<char>* SharedBlockNamed(std::string_view name);
  // Called after each outermost event has been handled.
  std::function<void()> onEventDone;
  bool QuitRequested() const { return quit_; }

  // --- the screen
  // Part of the window must be painted again (InvalidateRect): its paint
  // comes as an event of its own, after what is queued now. A control the
  // window system draws is drawn with its top-level window, which is
  // invalidated in its place.
  void Invalidate(Hwnd hwnd);
  // A paint the window waits for is done now (UpdateWindow).
  void UpdateWindow(Hwnd hwnd);
  // Every paint that waits is done now, as a real desktop does them at once
  // when nothing else is queued.
  void FinishPaints();
  // In a window's paint: what the screen shows of it from now on.
  void PutOnScreen(Hwnd hwnd, const platform::Image& pixels);
  // The window system's drawing of a top-level window at its paint: frame,
  // caption bar and the controls it draws itself (the desk that stages the
  // desktop supplies it); nullopt: nothing shows.
  std::function<std::optional<platform::Image>(Hwnd)> drawWindow;
  // The window and every window within it are invalidated, as the window
  // system does when it shows them again (a new scheme, say).
  void InvalidateAll(Hwnd hwnd);

  // --- the mouse, as the user's pointer and left button reach the windows
  // The pointer moves to (x, y) of the window's client area, or away from
  // every window the desktop places (window 0). The window that holds the
  // capture, or else the window under the pointer, takes the move, as an
  // event of its own.
  void MovePointer(Hwnd window, int x, int y);
  // The left button goes down or up where the pointer is. A press on a
  // window of a program that is not in front activates that window first,
  // as a click does.
  void PressPointer(bool down);
  // The window under the pointer: the topmost shown window whose place holds
  // it, then the first of its controls (in z-order) that holds it within its
  // shape and lets the mouse through to nothing behind; 0 when away.
  Hwnd WindowUnderPointer();
  // The mouse capture: the window that takes every mouse message until it
  // lets go, each change told to the window that had it (WM_CAPTURECHANGED).
  void SetCapture(Hwnd hwnd);
  void ReleaseCapture();
  Hwnd Capture() const { return capture_; }
  // When the message being handled was made: a mouse message's time is when
  // the user moved or pressed; any other's, the clock now.
  double MessageSeconds() const;

  // --- the keyboard, as the user's keys reach it
  struct KeyStroke {
    bool shift = false, control = false, alt = false;
    std::uint32_t key = 0;   // the key's code; 0: a character without a key of its own
    char32_t character = 0;  // what it types (with shift as given); 0: nothing
  };
  // The window is brought to the front, as a click on its title bar would,
  // then the key goes down and up with its modifiers. Each message is an
  // event of its own, in the order the window system gives them.
  void PressKeys(Hwnd window, const KeyStroke& stroke);
  // The window that has the keyboard focus, whoever's it is; 0 when none.
  Hwnd FocusedWindow();
  // The modifiers held now (1 shift, 2 control, 4 alt), as a key message's
  // receiver reads them.
  std::int16_t ShiftState() const { return shiftState_; }
  // The foreground window is activated anew.
  void ActivateWindow(Hwnd hwnd) { Activate(hwnd); }
  // The system colours change to another scheme (a high-contrast one turns
  // the high-contrast setting on, the classic one off); every top-level
  // window is told.
  void SetSystemScheme(platform::SystemScheme scheme);
  // The window's monitor changes scale, with the outer rectangle the system
  // would suggest for it.
  void ChangeDpi(Hwnd window, int dpi);

  // --- Desktop
  Hwnd FindWindow(std::string_view className) override;
  Hwnd FindChild(Hwnd parent, Hwnd after, std::string_view className) override;
  LResult SendMessage(Hwnd, std::uint32_t msg, WParam, LParam) override;
  bool SendMessageTimeout(Hwnd, std::uint32_t msg, WParam, LParam, unsigned timeoutMs,
                          LResult* result) override;
  bool PostMessage(Hwnd, std::uint32_t msg, WParam, LParam) override;
  void EnableWindow(Hwnd, bool enable) override;
  ProcessId WindowProcess(Hwnd) override;
  Hwnd NextWindow(Hwnd after, std::string_view className) override;
  std::string ClassName(Hwnd, std::size_t bufferSize) override;
  std::string WindowCaption(Hwnd, std::size_t bufferSize) override;
  std::string FromSystemCodePage(std::string_view bytes) override;
  bool ActivateByTitle(std::string_view title) override;
  Hwnd ForegroundWindow() override { return Window(foreground_) ? foreground_ : 0; }
  void PressEnter(Hwnd target) override;
  Hwnd CreateMainWindow(std::string_view caption, int widthTwips, int heightTwips, platform::WndProc proc) override;
  Hwnd CreateSettingsWindow(std::string_view caption, int widthTwips, int heightTwips,
                            platform::WndProc proc) override;
  Hwnd CreateControl(Hwnd window, const platform::ControlSpec& spec) override;
  Hwnd Control(Hwnd window, int id) override;
  int WindowDpi(Hwnd window) override;
  void PlaceControl(Hwnd control, int x, int y, int width, int height, int dpi) override;
  void MoveWindow(Hwnd window, const platform::WindowRect& outer) override;
  Hwnd Focus() override;
  void SetFocus(Hwnd hwnd) override;
  Hwnd NextTabStop(Hwnd window, Hwnd from, bool backward) override;
  void DestroyWindow(Hwnd) override;
  platform::PrevProc ReplaceWindowProc(Hwnd, platform::WndProc proc) override;
  LResult CallWindowProc(platform::PrevProc, Hwnd, std::uint32_t msg, WParam, LParam) override;
  LResult DefWindowProc(Hwnd, std::uint32_t msg, WParam, LParam) override;
  std::uint32_t RegisterWindowMessage(std::string_view name) override;
  // Every program runs at the same level here; what a window would take
  // from a lower one is kept for the tests to read (AllowedMessages).
  void AllowMessage(Hwnd window, std::uint32_t msg) override { allowed_[window].push_back(msg); }
  // The answer is kept for the asker (the last one for each window) and the
  // asker's window is posted the notice, as on Windows.
  void HandOverAnswer(Hwnd asker, std::uint32_t tag, std::string_view answer) override;
  void MakeTopmost(Hwnd) override;
  void ShowWindow(Hwnd, bool show) override;
  bool IsWindowVisible(Hwnd) override;
  void MessageBox(Hwnd owner, std::string_view text, std::string_view title) override;
  bool NotifyIcon(std::uint32_t message, const platform::TrayIconRecord& record) override;
  std::uintptr_t ProgramIcon() override { return 0x1C0; }
  bool SetClipboardText(Hwnd owner, std::string_view text) override;
  void SetTimer(Hwnd, unsigned id, unsigned intervalMs) override;
  void KillTimer(Hwnd, unsigned id) override;
  platform::MediaSession CurrentMediaSession() override;
  // The first look takes no time: it sees what is up at once.
  void AwaitMediaSessions(double) override { MediaManagerUp(); }
  void RequestMediaSession(platform::MediaRequest request, std::int64_t value) override;
  bool StartDdeServer(std::string_view service, std::string_view topic, platform::DdePokeHandler onPoke,
                      platform::DdeEndHandler onEnd) override;
  void StopDdeServer() override {
    if (ddeServer_) ddeServer_->stopped = true;
  }
  platform::SharedBlockMade CreateSharedBlock(std::string_view name, std::size_t size,
                                              platform::SharedBlock* block) override;
  void CloseSharedBlock(const platform::SharedBlock& block) override;
  double MonotonicSeconds() override { return static_cast<double>(now_) / 1e6; }
  double SecondsSinceMidnight() override;
  void PumpEvents(double until) override;
  void WaitForEvents(double deadline) override;
  void Quit() override { quit_ = true; }

  // Timers deliver at most once per this interval, as on the real desktop.
  static constexpr unsigned kTimerMinimumMs = 10;

 private:
  struct TimerSlot {
    unsigned intervalMs;
    std::uint64_t generation;
  };
  void ScheduleTimer(Hwnd hwnd, unsigned id, std::uint64_t generation, unsigned intervalMs);
  // Whether the session manager is up now; the first call asks for it.
  bool MediaManagerUp();
  LResult Dispatch(Hwnd, std::uint32_t msg, WParam, LParam);
  // The window and all its parents are shown.
  bool Showing(Hwnd hwnd);
  // The window's paint, if it still waits for one and is shown.
  void Paint(Hwnd hwnd);
  void RunFirstEvent();
  Hwnd Root(Hwnd hwnd);
  Hwnd CreateProgramWindow(const char* windowClass, std::string_view caption, int widthTwips, int heightTwips,
                           platform::WndProc proc);
  // One key message as the window system hands it to the focused window's
  // program, which routes the dialog keys when its loop does.
  void DeliverKey(Hwnd top, std::uint32_t msg, WParam w, std::int16_t shift);
  std::uint32_t DialogCode(Hwnd control);
  // A character typed into an edit box (one UTF-16 unit of it).
  void TypeInto(Hwnd edit, char16_t unit);
  void MakeFocus(Hwnd top, Hwnd focus);
  std::int16_t shiftState_ = 0;
  char16_t highSurrogate_ = 0;  // the first half of a character typed with Alt
  // A mouse message for the window under the pointer (or the capture), made now.
  void QueueMouse(std::uint32_t msg);
  // The pointer on the screen: the client areas of the top-level windows
  // stand at their places (x, y); away, it is over no window of the desktop.
  bool pointerAway_ = true;
  int pointerX_ = 0, pointerY_ = 0;
  bool leftDown_ = false;
  Hwnd capture_ = 0;
  std::optional<Micros> inputTime_;  // the time of the mouse message being handled

  Micros now_ = 0;
  double wallAtZero_ = 12 * 3600.0;
  std::uint64_t sequence_ = 0;
  std::map<std::pair<Micros, std::uint64_t>, std::function<void()>> events_;
  std::map<std::pair<Micros, std::uint64_t>, Hwnd> posted_;  // the events that deliver a posted message, by target
  std::map<Hwnd, SimWindow> windows_;
  Hwnd nextHwnd_ = 0x100;
  Hwnd foreground_ = 0;
  Hwnd holder_ = 0;
  // A holder takes the foreground back as soon as events are handled.
  void Activate(Hwnd hwnd);
  std::map<std::pair<Hwnd, unsigned>, TimerSlot> timers_;
  std::uint64_t timerGeneration_ = 0;
  std::map<std::string, std::uint32_t, std::less<>> registered_;
  std::map<Hwnd, std::vector<std::uint32_t>> allowed_;
  std::map<Hwnd, HandedAnswer> answers_;
  std::map<std::pair<Hwnd, std::uint32_t>, std::string> tray_;
  bool TrayRequest(std::uint32_t message, const platform::TrayIconRecord& record);
  bool trayHung_ = false;
  // The requests a hung notification area has not taken, the first the one
  // it is being asked.
  std::vector<std::pair<std::uint32_t, platform::TrayIconRecord>> trayWaiting_;
  unsigned doubleClickMs_ = 500;
  std::string clipboard_;
  Micros clipboardHeldUntil_ = 0;
  struct MediaManager {
    bool asked = false, up = false;
    Micros attemptAt = 0;                // when the present activation began, or begins
    std::optional<Micros> attemptTakes;  // what it takes, once it has begun
    int failures = 0;
    Micros takes = 0;  // what an activation beginning now takes
  } mediaManager_;
  struct DdeServer {
    std::string service, topic;
    platform::DdePokeHandler onPoke = nullptr;
    platform::DdeEndHandler onEnd = nullptr;
    bool stopped = false;  // it takes no new conversation
    std::uint64_t generation = 0;
  };
  std::optional<DdeServer> ddeServer_;
  std::uintptr_t lastConversation_ = 0;
  std::uint64_t ddeGeneration_ = 0;
  // The shared blocks, by name, and the names of the handles given out.
  std::map<std::string, std::vector<char>, std::less<>> blocks_;
  std::map<std::uintptr_t, std::string> blockHandles_;
  std::uintptr_t lastBlockHandle_ = 0;
  int depth_ = 0;
  bool quit_ = false;
};

}  // namespace mw::sim
