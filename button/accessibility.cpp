/*
 * Derives what a screen reader is told from a button's caption and state. The caption, stripped of
 * its markers, becomes the name; the access key becomes an "Alt+" shortcut; and ReadAccessible
 * gathers both with the role and the state flags into one reading.
 */
#include "button/accessibility.h"

#include "button/access_key.h"
#include "button/facet_button.h"
#include "platform/text.h"

namespace mw::button {

std::string AccessibleName(std::string_view caption) {
  std::string name;
  for (std::size_t i = 0; i < caption.size();) {
    if (caption[i] != '&') {
      // A byte that is not UTF-8 is shown, and read, as U+FFFD.
      platform::text::AppendUtf8(name, platform::text::NextCodePoint(caption, i));
      continue;
    }
    // "&&" adds one "&" and skips both bytes, while a lone "&" is dropped, so "Set &Post" reads
    // "Set Post" and "A&&B" reads "A&B".
    if (i + 1 < caption.size() && caption[i + 1] == '&') name += '&';
    i += i + 1 < caption.size() && caption[i + 1] == '&' ? 2 : 1;
  }
  return name;
}

std::string AccessibleShortcut(std::string_view caption) {
  const char32_t key = AccessKeyOf(caption);
  if (key == 0) return {};
  std::string shortcut = "Alt+";
  platform::text::AppendUtf8(shortcut, CapitalOfAccessKey(key));
  return shortcut;
}

AccessibleReading ReadAccessible(const FacetButton& button) {
  AccessibleReading r;
  r.checkButton = button.CheckBoxBehaviour();
  r.name = AccessibleName(button.Caption());
  r.shortcut = AccessibleShortcut(button.Caption());
  r.unavailable = !button.Enabled();
  r.focusable = button.Enabled();
  r.focused = button.State().hasFocus;
  // The role decides which flag can be set: a push button reports its down face as pressed, a
  // check button reports its Value as checked, and neither reports both.
  r.pressed = !r.checkButton && button.State().lastState == kStateDown;
  r.checked = r.checkButton && button.Value();
  return r;
}

}  // namespace mw::button
