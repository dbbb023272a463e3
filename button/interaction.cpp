// How the button follows the mouse, the keyboard and the focus, and the
// events it raises. Every visual change is a repaint request; an event raised
// to the container comes first, and the button then acts on the arguments as
// the container's handler left them.
#include "button/access_key.h"
#include "button/facet_button.h"

namespace mw::button {
namespace {

constexpr std::int16_t kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

// A byte field takes a 16-bit value a handler may have set to anything:
// values outside 0..255 count as none.
std::uint8_t AsByte(std::int16_t value) { return value >= 0 && value <= 255 ? static_cast<std::uint8_t>(value) : 0; }

}  // namespace

void FacetButton::SetOverTimer(bool enabled) {
  in_.overTimer = enabled;
  site_->SetOverTimer(enabled);
}

void FacetButton::OnMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
  site_->MouseMove(button, shift, x, y);
  if (button != 0 && button != kLeftButton) return;  // moves with other buttons held change nothing
  if (!IsMouseOverButton()) {
    // Outside while captured during a press: the face comes up.
    RedrawButton(kStateUp, false);
    return;
  }
  if (button == 0 && !st_.isOver) {
    // The mouse has just come in.
    SetOverTimer(true);
    st_.isOver = true;
    RedrawButton(kStateUp, true);
    site_->MouseOver();
  } else if (button == kLeftButton) {
    // Left held over the button: the face follows the cursor. Afterwards
    // isOver is false, so the next plain move starts the hover again.
    st_.isOver = true;
    RedrawButton(kStateDown, false);
    st_.isOver = false;
  }
}

void FacetButton::OnOverTimer() {
  if (IsMouseOverButton()) return;
  SetOverTimer(false);
  st_.isOver = false;
  RedrawButton(kStateUp, true);
  site_->MouseOut();
}

void FacetButton::OnMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
  site_->MouseDown(button, shift, x, y);
  in_.lastMouseButton = AsByte(button);
  if (button != kRightButton) RedrawButton(kStateDown, false);
}

void FacetButton::OnMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
  site_->MouseUp(button, shift, x, y);
  if (button != kRightButton) RedrawButton(kStateUp, false);
}

void FacetButton::ClickSteps(bool forceRepaint) {
  // A click toggles a check box without reporting a change of stored
  // settings, and the new face is on the screen before any handler runs.
  if (s_.checkBoxBehaviour) s_.value = !s_.value;
  RedrawButton(kStateUp, forceRepaint);
  site_->RefreshSurface();
  site_->Click();
}

void FacetButton::OnClick() {
  if (in_.lastMouseButton == kLeftButton && s_.enabled) ClickSteps(true);
}

void FacetButton::OnDblClick() {
  if (in_.lastMouseButton != kLeftButton) return;
  OnMouseDown(kLeftButton, 0, 0.0f, 0.0f);
  site_->CaptureMouse();
}

void FacetButton::OnKeyDown(std::int16_t keyCode, std::int16_t shift) {
  site_->KeyDown(keyCode, shift);
  in_.lastKeyCode = AsByte(keyCode);
  switch (keyCode) {
    case kSpace: RedrawButton(kStateDown, false); break;
    // The arrows move the focus through the window's tab order.
    case kLeft:
    case kUp: site_->MoveFocus(false); break;
    case kRight:
    case kDown: site_->MoveFocus(true); break;
    default: break;
  }
}

void FacetButton::OnKeyPress(std::int16_t keyAscii) { site_->KeyPress(keyAscii); }

void FacetButton::OnKeyUp(std::int16_t keyCode, std::int16_t shift) {
  site_->KeyUp(keyCode, shift);
  if (in_.lastKeyCode == kSpace && keyCode == kSpace) ClickSteps(false);
}

void FacetButton::OnAccessKey() {
  in_.lastMouseButton = kLeftButton;
  OnClick();
}

void FacetButton::OnCaptureLost() { RedrawButton(kStateUp, true); }

void FacetButton::OnScaleChanged(int width, int height) {
  ApplyFont(surface_.font);
  MeasurePicture();
  Resize(width, height);
}

bool FacetButton::IsAccessKeyOf(char32_t typed) const { return IsAccessKey(st_.accessKey, typed); }

void FacetButton::OnGotFocus() {
  st_.hasFocus = true;
  RedrawButton(st_.lastState, true);
}

void FacetButton::OnLostFocus() {
  st_.hasFocus = false;
  RedrawButton(st_.lastState, true);
}

void FacetButton::OnAmbientChanged() {
  // Under high contrast, and when it has just been turned off, the face
  // follows the system's colours whatever the scheme.
  const bool followsSystem = ReadHighContrast();
  if (s_.colorScheme == CustomColors && !followsSystem) return;
  if (s_.colorScheme != CustomColors) ApplyColorScheme();
  RedrawButton(st_.lastState, true);
}

void FacetButton::OnCreated() { st_.redrawEnabled = true; }

void FacetButton::OnDestroyed() {
  // The background surface goes with the button; the shape stays with the
  // window. A hover timer still running goes too.
  st_.redrawEnabled = false;
  st_.background.reset();
  if (in_.overTimer) SetOverTimer(false);
}

}  // namespace mw::button
