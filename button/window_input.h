// What the window system and the control runtime do between raw input and
// the button's window-event handlers, the same on every desktop: a disabled
// window takes no input; a press captures the mouse until every button is
// up; a left press and release on the window is a click; a second left press
// soon after and close to the first is a double click; keys reach the button
// only while it has the focus, and a key that types a character also gives
// a key press.
#pragma once

#include <cstdint>

#include "button/facet_button.h"

namespace mw::button {

class ButtonWindowInput {
 public:
  // The window system's double-click limits.
  static constexpr double kDoubleClickSeconds = 0.5;
  static constexpr int kDoubleClickDistance = 2;  // pixels either way

  explicit ButtonWindowInput(FacetButton& button) : button_(button) {}

  // The mouse at (x, y) in the button's client pixels; `overWindow`: the
  // button's window is the one under it. `seconds` is the desktop clock.
  void PointerMoved(int x, int y, bool overWindow, std::int16_t shift = 0);
  void ButtonPressed(std::int16_t which, int x, int y, bool overWindow, double seconds, std::int16_t shift = 0);
  void ButtonReleased(std::int16_t which, int x, int y, bool overWindow, std::int16_t shift = 0);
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

  bool Captured() const { return captured_; }
  bool Focused() const { return focused_; }
  std::int16_t HeldButtons() const { return held_; }

  // The character a key types without modifiers other than shift; 0: none.
  static std::int16_t CharacterOf(std::int16_t code, std::int16_t shift);

 private:
  bool Accepts() const { return button_.Enabled(); }

  FacetButton& button_;
  std::int16_t held_ = 0;  // buttons down, a bit each
  bool captured_ = false, focused_ = false;
  bool leftPressInside_ = false, doubleClickPress_ = false;
  bool lastLeftPress_ = false;  // a left press that may start a double click
  double lastLeftSeconds_ = 0;
  int lastLeftX_ = 0, lastLeftY_ = 0;
};

}  // namespace mw::button
