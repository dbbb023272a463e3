// A facetButton in a real window: its surface is a GDI canvas, the window
// system's input reaches it through the common input rules, and a click is
// told to the parent window as WM_COMMAND with the control's identifier.
#pragma once

#include <functional>
#include <string_view>

#include "button/facet_button.h"
#include "platform/desktop.h"
#include "platform/win32/windows_api.h"

namespace mw::win32 {

// The window class of the program's buttons.
inline constexpr const char* kFacetButtonClass = "facetButton";

// Creates the button from its stored settings, at its window's scale; 0 when
// it cannot.
platform::Hwnd CreateFacetButtonWindow(platform::Hwnd parent, const platform::ControlSpec& spec);

// Who hears a button made apart from the program's windows (the test desk's
// standalone button), beside its parent: every event it raises, and when its
// face may have changed.
class ButtonWatcher : public button::ButtonEvents {
 public:
  // The button's window has handled a message or an access key, or put its
  // surface on the screen.
  virtual void Handled(const button::FacetButton& /*button*/) {}
  // The arrow keys move the focus on from the button, forward or back.
  virtual void FocusMoves(bool /*forward*/) {}
};

// A button set up by `setup` instead of stored settings, sized, created and
// shown as a stored one is; `watcher` must outlive the window. Null when it
// cannot be made.
HWND CreateWatchedButtonWindow(HWND parent, int id, const RECT& place,
                               const std::function<void(button::FacetButton&)>& setup, ButtonWatcher& watcher);

// The facetButton of one of this program's button windows; null for any
// other window.
button::FacetButton* FacetButtonOf(HWND window);
// The button's window was moved and sized to width x height at a new scale:
// its canvas takes the scale, then the button runs its resize steps. False
// when the window is not a facetButton.
bool PlaceFacetButton(HWND window, int width, int height, int dpi);
// A character typed with Alt, offered to the button: true when it is the
// button's access key, which then clicks.
bool OfferAccessKey(HWND window, char32_t typed);

}  // namespace mw::win32
