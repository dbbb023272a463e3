// Scenario directives that act on a standalone button of the simulated
// desktop:
//   button TYPE WxH [CAPTION]     place a new button (TYPE a number or a type
//                                 name such as GradientFramed; 1..1000 pixels),
//                                 with the rest of the line as its caption
//   mouse move X Y                the mouse to (X, Y), pixels of the button's
//                                 client area (outside it is allowed)
//   mouse down|up left|right|middle
//   mouse capture lost            the window system takes the mouse capture
//                                 away from the button (another window took
//                                 it, or a mode was cancelled)
//   key down|up CODE              a key by its window-system code (32 space,
//                                 37..40 the arrows, 65..90 the letters)
//   focus, blur                   the button gains or loses the keyboard focus
//   button enabled|visible|checkbox|value on|off
//                                 its Enabled, its window shown, its
//                                 CheckBoxBehaviour, its Value
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mw::scenario {

struct ButtonAction {
  enum Kind {
    Place,
    MouseMove,
    MouseDown,
    MouseUp,
    CaptureLost,
    KeyDown,
    KeyUp,
    Focus,
    Blur,
    Enabled,
    Visible,
    CheckBox,
    Value
  };
  Kind kind = Place;
  int type = 0;           // Place: the ButtonType
  int x = 0, y = 0;       // Place: width, height; MouseMove: the point
  int button = 0;         // MouseDown/Up: 1 left, 2 right, 4 middle
  int code = 0;           // KeyDown/Up: the key code
  std::optional<std::string> caption;  // Place: the caption, when one is given
  bool on = false;        // Enabled, Visible, CheckBox, Value
};

// word: one of the directive words above; nullopt with an error when the
// argument is bad.
std::optional<ButtonAction> ParseButtonAction(std::string_view word, std::string_view arg, std::string* error);

}  // namespace mw::scenario
