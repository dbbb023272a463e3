// What the window system and the control runtime do between raw input and
// the button's window-event handlers, the same on every desktop: a disabled
// window takes no input; a press captures the mouse until every button is
// up, or until the window system takes the capture away; a left press and
// release on the window is a click; a second left press within the user's
// double-click time and rectangle is a double click; keys reach the button
// only while it has the focus, and a key that types a character also gives
// a key press.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "button/facet_button.h"

namespace mw::button {

// The user's double-click settings as the window system gives them for the
// button's window: a second left press makes a double click when it comes
// within `seconds` of the first and inside a rectangle of exactly width x
// height pixels centred on it (from x - width / 2 to x + width - width / 2,
// the right and bottom edges outside, as a rectangle's are). The defaults
// are the system's at 96 dots per inch.
struct DoubleClickLimits {
  double seconds = 0.5;
  int width = 4, height = 4;
};

// What the button's window asks of the window system for the user's mouse:
// the keyboard focus and the mouse capture.
class MouseWindow {
 public:
  virtual ~MouseWindow() = default;
  virtual void TakeFocus() = 0;
  virtual void TakeCapture() = 0;
  virtual void ReleaseCapture() = 0;
};

class ButtonWindowInput {
 public:
  // `doubleClick` gives the settings at each left press (the user may change
  // them while the program runs); without one, the defaults hold. `window`
  // takes the focus and the capture for the user's mouse (MousePressed).
  explicit ButtonWindowInput(FacetButton& button, std::function<DoubleClickLimits()> doubleClick = {},
                             MouseWindow* window = nullptr)
      : button_(button), doubleClick_(std::move(doubleClick)), window_(window) {}

  // The mouse at (x, y) in the button's client pixels; `overWindow`: the
  // button's window is the one under it. `seconds` is the desktop clock.
  void PointerMoved(int x, int y, bool overWindow, std::int16_t shift = 0);
  void ButtonPressed(std::int16_t which, int x, int y, bool overWindow, double seconds, std::int16_t shift = 0);
  void ButtonReleased(std::int16_t which, int x, int y, bool overWindow, std::int16_t shift = 0);
  // The same for a press of the user's mouse, as the window system hands it
  // over: at the first button down the window takes the focus, then the
  // capture (a change of focus cannot then cost a press that is held its
  // capture); when the last button comes up it lets the capture go before
  // the release's events and the click are raised, as the system's own
  // buttons do, so that nothing a click opens starts under the capture.
  void MousePressed(std::int16_t which, int x, int y, bool overWindow, double seconds, std::int16_t shift = 0);
  void MouseReleased(std::int16_t which, int x, int y, bool overWindow, std::int16_t shift = 0);
  // Key codes as the window system numbers them.
  void KeyPressed(std::int16_t code, std::int16_t shift = 0);
  void KeyReleased(std::int16_t code, std::int16_t shift = 0);
  void FocusGained();
  void FocusLost();
  // The button's window has been asked to capture the mouse (double click):
  // it keeps it until every mouse button is up.
  void Capture() {
    if (held_ != 0) captured_ = true;
  }
  // The window system has taken the capture away in the middle of a press
  // (another window took it, or it cancelled a mode): the buttons held are
  // forgotten and the button comes up, without an event. The release that
  // follows finds nothing held, and the next press starts afresh.
  void CaptureLost();

  bool Captured() const { return captured_; }
  bool Focused() const { return focused_; }
  std::int16_t HeldButtons() const { return held_; }

  // The character a key types without modifiers other than shift; 0: none.
  static std::int16_t CharacterOf(std::int16_t code, std::int16_t shift);

 private:
  bool Accepts() const { return button_.Enabled(); }
  // The window lets go of the capture it took for the user's mouse.
  void LetCaptureGo();

  FacetButton& button_;
  std::function<DoubleClickLimits()> doubleClick_;
  MouseWindow* window_;
  std::int16_t held_ = 0;  // buttons down, a bit each
  bool captured_ = false, focused_ = false;
  bool windowCaptured_ = false;  // the window took the capture for the user's mouse
  bool leftPressInside_ = false, doubleClickPress_ = false;
  bool lastLeftPress_ = false;  // a left press that may start a double click
  double lastLeftSeconds_ = 0;
  int lastLeftX_ = 0, lastLeftY_ = 0;
};

}  // namespace mw::button
