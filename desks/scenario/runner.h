// The scenario runner of both desktops: it walks a script and carries out
// each directive. What a directive means, which directives cannot act yet,
// how the user clicks a control and what WM_COPYDATA carries are decided
// here, once. A desktop implements DeskActions with what it does its own way:
// starting the program, finding, using and messaging windows, letting time
// pass, taking pictures, failing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "button/accessibility.h"
#include "desks/scenario/peers.h"
#include "desks/scenario/script.h"
#include "platform/desktop.h"

namespace mw::scenario {

// Every virtual here is implemented by the simulated desk (desks/sim/sim_run),
// the test desk (desks/win32/desk_run) and the runner test's desk
// (tests/unit/runner_test.cpp). A desk that lacks a new one is of an abstract
// type: the compiler's note points to the virtual, and it goes into the
// desk it names (desks/scenario/README.md, "Adding a directive", step 3).
class DeskActions {
 public:
  virtual ~DeskActions() = default;

  // --- The program and its windows
  virtual bool ProgramRunning() = 0;
  virtual void StartProgram() = 0;
  // Its state lines, as it answers the state query.
  virtual std::vector<std::string> ProgramState() = 0;
  // Its main window, or its settings window; 0 while it has none.
  virtual platform::Hwnd ProgramWindow(bool settings) = 0;
  // One of the window's controls by its identifier; 0 when it has none.
  virtual platform::Hwnd Control(platform::Hwnd window, int id) = 0;
  virtual bool IsVisible(platform::Hwnd window) = 0;
  // Input queued for a window, as the mouse and the close box queue it.
  virtual void Post(platform::Hwnd window, std::uint32_t msg, platform::WParam w) = 0;
  // A field's new text, set by the time this returns.
  virtual void SetText(platform::Hwnd control, const std::string& text) = 0;
  // A picture of the window, written to a file; false, with the reason, when
  // it cannot be.
  virtual bool Screenshot(platform::Hwnd window, const std::string& file, std::string& error) = 0;
  virtual std::uint32_t RegisterMessage(const char* name) = 0;
  // WM_COPYDATA to the main window from the chat client's main window.
  virtual void SendCopyData(const platform::CopyDataRecord& record) = 0;
  // The directive's WM_COPYDATA from a window of another program, naming
  // itself as the sender or (claimsHost) the chat client's main window.
  virtual void ForgeCopyData(const CopyData& data) = 0;

  // --- The stand-in player (the chat client, voice window and decoy are the
  // runner's PeerDirectives)
  virtual bool PlayerOpen() = 0;
  virtual void OpenPlayer() = 0;
  virtual void ClosePlayer() = 0;
  // Any other player directive, for the open player.
  virtual void ToPlayer(const PlayerAction& action) = 0;

  // --- The stand-in mIRC (scenario/mirc_directives.h)
  virtual bool MircOpen() = 0;
  // It runs, its status window active.
  virtual void OpenMirc() = 0;
  virtual void CloseMirc() = 0;
  // It stops handling messages (and takes nothing the user types), or
  // handles them again.
  virtual void HangMirc(bool on) = 0;
  // Any other mirc directive, for the open mIRC.
  virtual void ToMirc(const MircAction& action) = 0;
  // A window of another program pokes Melowisp's DDE service with the text.
  virtual void ForgeDdePoke(const std::string& text) = 0;

  // --- The stand-in media session (scenario/session_directives.h)
  virtual void ToSession(const SessionAction& action) = 0;

  // --- The keyboard, screen readers, the monitor's scale, the system colours
  // The window (one of the program's, or 0 for the standalone button's) is
  // brought to the front as a click on its title bar would, then the key is
  // pressed and released with its modifiers; the program handles them
  // before the next step.
  virtual void PressKeys(platform::Hwnd window, const KeysAction& keys) = 0;
  // The user's pointer moves over the centre of a control of one of the
  // program's windows, or (control 0) away from the program's windows; the
  // left button goes down or up where it is. Each goes in as the mouse
  // gives it; the program handles it before the next step.
  virtual void MovePointer(platform::Hwnd control) = 0;
  virtual void PressPointer(bool down) = 0;
  // Which window and control have the keyboard focus.
  struct FocusPlace {
    enum Where { None, Program, Button } where = None;
    platform::Hwnd window = 0;   // Program: the program's window
    platform::Hwnd control = 0;  // Program: its control (0: the window itself); Button: 0 for the button itself
  };
  virtual FocusPlace FocusNow() = 0;
  // What a screen reader reads of one of the program's buttons (0: the
  // standalone button); nullopt, with the reason, when it cannot be read.
  virtual std::optional<button::AccessibleReading> ReadAccessible(platform::Hwnd control, std::string& error) = 0;
  // What a screen reader reads of one of the program's edit boxes through
  // the system's proxy for it: its states, and the windows before it in the
  // z-order, nearest first, as the proxy looks at them for its name
  // (FieldName); nullopt, with the reason, when it cannot be read.
  struct WindowBefore {
    bool visible = false;
    bool label = false;  // a static control or a group box (WM_GETDLGCODE answers DLGC_STATIC)
    bool stop = false;   // a tab stop, or the first control of a group
    std::string text;
  };
  struct FieldReading {
    bool unavailable = false, focusable = false, focused = false;
    std::vector<WindowBefore> before;
  };
  virtual std::optional<FieldReading> ReadField(platform::Hwnd control, std::string& error) = 0;
  // The window's monitor changes scale to dpi, with the outer rectangle the
  // system would suggest.
  virtual void ChangeDpi(platform::Hwnd window, int dpi) = 0;
  // The system colours become a high-contrast scheme (which turns the
  // high-contrast setting on), or the usual one; before start too, so that
  // the program starts in the scheme.
  virtual void SetSystemColors(SysColors::Scheme scheme) = 0;
  // The notification area starts again: its icons are gone, and every
  // top-level window is told ("TaskbarCreated").
  virtual void RestartTray() = 0;
  // The notification area stops answering requests, which wait, or answers
  // again, the requests that waited first.
  virtual void HangTray(bool on) = 0;
  // The display's scale changes: the icons stay, and every top-level window
  // is told ("TaskbarCreated"), as Explorer tells them.
  virtual void RescaleTray() = 0;
  // Another program holds the clipboard open for that long from now.
  virtual void HoldClipboard(double seconds) = 0;
  // The user's double-click time, in ms.
  virtual void SetDoubleClickTime(int ms) = 0;
  // A program of the desk's own begins to ask the program's main window for
  // its state (and, where there is one, the picture query) every
  // kFloodIntervalSeconds for the flood's time, from now on, beside
  // whatever the script goes on to do.
  virtual void FloodQueries(const QueryFlood& flood) = 0;
  // A window's client size and scale, and where each of its controls is
  // (pixels of the client area), by identifier.
  struct ControlBox {
    int id = 0;
    int x = 0, y = 0, width = 0, height = 0;
  };
  struct Geometry {
    int width = 0, height = 0, dpi = 0;
    std::vector<ControlBox> controls;
  };
  virtual std::optional<Geometry> WindowGeometry(platform::Hwnd window) = 0;

  // --- What only one desktop can do; the other says so
  virtual void UseButton(const ButtonAction& action) = 0;
  virtual void SetWallClock(int secondsSinceMidnight) = 0;
  virtual void ReportResources() = 0;

  virtual void Report(std::string_view kind, std::string_view text) = 0;

  // --- Time between the steps of a script. Each returns true when the time
  // has passed by its return, false when the desk calls Runner::Walk() itself
  // once it has (a virtual clock runs the rest of the script as one of its
  // own events).
  // The script waits.
  virtual bool Wait(double seconds) = 0;
  // The step queued input for the program, which handles it before the next
  // step.
  virtual bool HandOver() = 0;
  // Around each step of a script, whatever it does.
  virtual void StepBegins(const Action&) {}
  virtual void StepEnds() {}

  // --- Failing. `what` begins "line N: " for a step of a script.
  // A step that cannot act now (see CannotAct): the script ends here.
  virtual void Refused(const std::string& what) = 0;
  // Something the desk could not do: true when the run goes on, to fail at
  // its end; false when it ends here.
  virtual bool Fail(const std::string& what) = 0;
};

// What a screen reader reads, as the `accessible` line shows it.
std::string DescribeAccessible(const button::AccessibleReading& reading);
std::string DescribeField(const DeskActions::FieldReading& reading);
// The name the system's proxy gives an edit box: the text of the first
// visible static control or group box before it in the z-order, its marking
// "&" left out, unless a visible tab stop (or the first control of a group)
// comes first; empty when there is none.
std::string FieldName(const std::vector<DeskActions::WindowBefore>& before);

class Runner {
 public:
  Runner(DeskActions& desk, PeerDirectives& peers) : desk_(desk), peers_(peers) {}

  // The script to walk, from its first step. It must outlive the walk.
  void Load(const std::vector<Step>& steps);
  // Carries out the script's steps from the next one on. True once the walk
  // is over (the last step done, a quit, or a step that ended the script);
  // false when the desk took a pause in hand and calls Walk() again after it.
  bool Walk();
  // One directive now, outside a script (interactive use: time passes as the
  // caller lets it). False when it could not act or ended the run (quit).
  bool Execute(const Action& action);

 private:
  enum class Then { Next, Later, Stop };
  Then Carry(const Action& action);
  Then UseWindow(const WindowAction& action);
  Then PressKeys(const KeysAction& action);
  Then UsePointer(const PointerAction& action);
  void ReportState(const State& state);
  void ReportFocus();
  void ReportAccessible(const AccessibleQuery& query);
  std::vector<std::string> GeometryLines(bool settings);
  void UsePlayer(const PlayerAction& action);
  void UseMirc(const MircAction& action);
  void EnterRegistration();
  // The pauses between steps: the desk's to take in a script; outside one,
  // time passes as the caller lets it.
  Then LetTimePass(double seconds);
  Then HandOver();
  Then Fail(const std::string& what);
  std::string Where() const;

  DeskActions& desk_;
  PeerDirectives& peers_;
  const std::vector<Step>* steps_ = nullptr;
  std::size_t next_ = 0;
  const Step* step_ = nullptr;  // the script's step being carried out
  bool scaled_ = false;         // a window's scale has changed: `state` shows the windows' sizes
};

}  // namespace mw::scenario
