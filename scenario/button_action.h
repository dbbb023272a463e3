// Scenario directives that act on a standalone button of the simulated
// desktop: button TYPE WxH, mouse move X Y, mouse down|up left|right|middle,
// key down|up CODE, focus, blur.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mw::scenario {

struct ButtonAction {
  enum Kind { Place, MouseMove, MouseDown, MouseUp, KeyDown, KeyUp, Focus, Blur };
  Kind kind = Place;
  int type = 0;           // Place: the ButtonType
  int x = 0, y = 0;       // Place: width, height; MouseMove: the point
  int button = 0;         // MouseDown/Up: 1 left, 2 right, 4 middle
  int code = 0;           // KeyDown/Up: the key code
};

// True for the directive words above.
bool IsButtonDirective(std::string_view word);
// nullopt with an error when the argument is bad.
std::optional<ButtonAction> ParseButtonAction(std::string_view word, std::string_view arg, std::string* error);

}  // namespace mw::scenario
