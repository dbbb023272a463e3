/*
 * Turns raw window-system input into the button's events. Presses and releases set and clear one
 * bit each in held_ and switch the capture flag. The time and position of the last left press
 * decide whether the next one is a double click or a plain press. When the last button comes up,
 * the window's capture is let go before OnMouseUp and OnClick are raised. MousePressed and
 * MouseReleased wrap the plain press and release with the window's focus and capture, and
 * CaptureLost resets every piece of press state. Keys pass through only while the button is
 * enabled and focused.
 */
#include "button/window_input.h"

#include <cstdlib>

namespace mw::button {

void ButtonWindowInput::PointerMoved(int x, int y, bool overWindow, std::int16_t shift) {
  // Moves outside the window still reach the button while a press holds the capture; held_ tells
  // it which buttons are down.
  if (!Accepts() || (!captured_ && !overWindow)) return;
  button_.OnMouseMove(held_, shift, static_cast<float>(x), static_cast<float>(y));
}

void ButtonWindowInput::ButtonPressed(std::int16_t which, int x, int y, bool overWindow, double seconds,
                                      std::int16_t shift) {
  // A second press of a button already held is dropped, so each bit of held_ is set by one press
  // and cleared by one release.
  if (!Accepts() || (!captured_ && !overWindow) || (held_ & which)) return;
  held_ = static_cast<std::int16_t>(held_ | which);
  captured_ = true;
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (which != kLeftButton) {
    button_.OnMouseDown(which, shift, fx, fy);
    return;
  }
  const DoubleClickLimits limits = doubleClick_ ? doubleClick_() : DoubleClickLimits{};
  // Inside a rectangle of exactly width x height pixels around the first.
  auto within = [](int offset, int side) { return offset >= -(side / 2) && offset < side - side / 2; };
  // Example with width 4: offsets -2 to 1 are inside, so a press 2 pixels left of the first counts
  // and one 2 pixels right does not. lastLeftPress_ false, after a double click or a lost capture,
  // makes this a plain press.
  const bool isDouble = lastLeftPress_ && seconds - lastLeftSeconds_ <= limits.seconds &&
                        within(x - lastLeftX_, limits.width) && within(y - lastLeftY_, limits.height);
  // A third press starts over.
  lastLeftPress_ = !isDouble;
  lastLeftSeconds_ = seconds;
  lastLeftX_ = x;
  lastLeftY_ = y;
  // Kept for the release: only a left press that began over the window and was not a double
  // click's second press gives OnClick.
  leftPressInside_ = overWindow;
  doubleClickPress_ = isDouble;
  if (isDouble) {
    button_.OnDblClick();
  } else {
    button_.OnMouseDown(which, shift, fx, fy);
  }
}

void ButtonWindowInput::MousePressed(std::int16_t which, int x, int y, bool overWindow, double seconds,
                                     std::int16_t shift) {
  // Only a press that finds nothing held and no capture taken, over an enabled button, takes the
  // focus and the capture.
  if (window_ && held_ == 0 && !windowCaptured_ && Accepts() && overWindow) {
    window_->TakeFocus();
    window_->TakeCapture();
    windowCaptured_ = true;
  }
  ButtonPressed(which, x, y, overWindow, seconds, shift);
}

void ButtonWindowInput::MouseReleased(std::int16_t which, int x, int y, bool overWindow, std::int16_t shift) {
  ButtonReleased(which, x, y, overWindow, shift);
  if (held_ == 0) LetCaptureGo();  // a release of no press the button took
}

void ButtonWindowInput::LetCaptureGo() {
  if (!windowCaptured_) return;
  windowCaptured_ = false;
  if (window_) window_->ReleaseCapture();
}

void ButtonWindowInput::ButtonReleased(std::int16_t which, int x, int y, bool overWindow, std::int16_t shift) {
  // The release of a button not held, after CaptureLost or of a press that was refused, raises
  // nothing.
  if (!(held_ & which)) return;
  held_ = static_cast<std::int16_t>(held_ & ~which);
  if (held_ == 0) {
    captured_ = false;
    // Told to the window as a lost capture, which finds nothing held now.
    LetCaptureGo();
  }
  // held_ and the capture are cleared even when the button is disabled, so a button disabled
  // mid-press still comes up; only its events are withheld.
  if (!Accepts()) return;
  button_.OnMouseUp(which, shift, static_cast<float>(x), static_cast<float>(y));
  // Example: a left press inside and a release outside raise OnMouseUp but no OnClick.
  if (which == kLeftButton && leftPressInside_ && overWindow && !doubleClickPress_) button_.OnClick();
}

void ButtonWindowInput::CaptureLost() {
  windowCaptured_ = false;
  // With nothing held and no capture, the loss belongs to the window alone, and the button hears
  // nothing.
  if (held_ == 0 && !captured_) return;
  held_ = 0;
  captured_ = false;
  leftPressInside_ = doubleClickPress_ = false;
  lastLeftPress_ = false;  // a cancelled press starts no double click
  button_.OnCaptureLost();
}

// Codes 8, 9, 13, 27 and 32 type themselves, and so do digits. Letter codes come in upper case, so
// 'A' (65) types 'a' (97) unless shift is held. Ctrl or Alt types nothing.
std::int16_t ButtonWindowInput::CharacterOf(std::int16_t code, std::int16_t shift) {
  if (shift & (kCtrlKey | kAltKey)) return 0;
  if (code == 8 || code == 9 || code == 13 || code == 27 || code == 32) return code;
  if (code >= '0' && code <= '9') return code;
  if (code >= 'A' && code <= 'Z') return (shift & kShiftKey) ? code : static_cast<std::int16_t>(code + 32);
  return 0;
}

void ButtonWindowInput::KeyPressed(std::int16_t code, std::int16_t shift) {
  if (!Accepts() || !focused_) return;
  // focused_ is tested again after OnKeyDown, because the handler may have moved the focus away;
  // then no OnKeyPress follows.
  button_.OnKeyDown(code, shift);
  // The character is typed from the key as it was pressed.
  if (const std::int16_t ch = CharacterOf(code, shift); ch != 0 && focused_) button_.OnKeyPress(ch);
}

void ButtonWindowInput::KeyReleased(std::int16_t code, std::int16_t shift) {
  if (!Accepts() || !focused_) return;
  button_.OnKeyUp(code, shift);
}

void ButtonWindowInput::FocusGained() {
  // A repeated gain is dropped, so OnGotFocus and OnLostFocus alternate; a loss is told even while
  // the button is disabled.
  if (!Accepts() || focused_) return;
  focused_ = true;
  button_.OnGotFocus();
}

void ButtonWindowInput::FocusLost() {
  if (!focused_) return;
  focused_ = false;
  button_.OnLostFocus();
}

}  // namespace mw::button
