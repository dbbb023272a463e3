// What a screen reader reads of a facetButton window. The window answers
// WM_GETOBJECT for its client area with an IAccessible of its own, written
// here by hand: what the system makes of a window of its own class is an
// anonymous client area, with no button role, no pressed state and no
// default action, and its proxy for custom controls that resemble a button
// (CreateStdAccessibleProxy) is missing from Wine, where calling it ends the
// process. The reading itself is the button's (button/accessibility.h).
//
// The accessibility libraries (oleacc, ole32, oleaut32) are loaded when the
// first question arrives, never before, so the program imports none of them
// and starts where they are missing; without them the window answers as any
// window does.
#pragma once

#include <optional>

#include "button/accessibility.h"
#include "platform/win32/windows_api.h"

namespace mw::button {
class FacetButton;
}

namespace mw::win32 {

class AccessibleButton;

// One per button window, living as long as the window.
class ButtonAccessibility {
 public:
  ButtonAccessibility(HWND hwnd, const button::FacetButton& button);
  // Cuts the object off from the button: a reader that still holds it gets
  // CO_E_OBJNOTCONNECTED, and one in another process RPC_E_DISCONNECTED.
  ~ButtonAccessibility();
  ButtonAccessibility(const ButtonAccessibility&) = delete;
  ButtonAccessibility& operator=(const ButtonAccessibility&) = delete;

  // The answer to WM_GETOBJECT: the object for OBJID_CLIENT; nullopt for
  // any other object, or when the libraries cannot be had, and the window
  // then passes the message on to DefWindowProc.
  std::optional<LRESULT> Answer(WPARAM w, LPARAM l);

  // After each message the window handled: readers that listen hear of a
  // change of name (the caption) or of the states since the last look.
  void Notice();

 private:
  HWND hwnd_;
  const button::FacetButton& button_;
  AccessibleButton* object_ = nullptr;  // made at the first question; one reference is ours
  bool apartment_ = false;              // COM is ready on this window's thread
  std::optional<button::AccessibleReading> last_;
};

// What the object's default action ("Press") posts to its window, so that
// the click steps run after the reader's call has returned, never inside
// it (a click may open a message box): the window then runs the access-key
// steps of the button.
UINT AccessiblePressMessage();

}  // namespace mw::win32
