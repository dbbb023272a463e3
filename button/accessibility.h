// What a screen reader reads of a facetButton: its role, its name, its
// keyboard shortcut and its states. Worked out here from the button's
// settings and state; each desktop's window only answers the reader's calls
// with it.
#pragma once

#include <string>
#include <string_view>

namespace mw::button {

class FacetButton;

struct AccessibleReading {
  bool checkButton = false;  // the role: a check button (CheckBoxBehaviour), else a push button
  std::string name;          // the caption as shown
  std::string shortcut;      // "Alt+P", or empty without an access key
  bool unavailable = false;  // disabled
  bool focusable = false;    // enabled
  bool focused = false;
  bool pressed = false;  // a push button showing its down face
  bool checked = false;  // a check button whose Value is true
  friend bool operator==(const AccessibleReading&, const AccessibleReading&) = default;
};

// The caption as the button shows it: each marking "&" left out, "&&" shown
// as one "&".
std::string AccessibleName(std::string_view caption);
// "Alt+" and the access key as a capital where it has one ("Set &Post":
// "Alt+P"); empty when the caption marks no key.
std::string AccessibleShortcut(std::string_view caption);

AccessibleReading ReadAccessible(const FacetButton& button);

}  // namespace mw::button
