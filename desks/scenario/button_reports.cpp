/*
 * Prints a mouse event's point with %g, so 12.0 appears as "12". The face is chosen in order:
 * disabled first, then down from the last drawn state, then hover or up.
 */
#include "desks/scenario/button_reports.h"

#include <cstdio>

namespace mw::scenario {

std::string MouseEventArgs(std::int16_t button, std::int16_t shift, float x, float y) {
  char text[80];
  std::snprintf(text, sizeof text, "%d %d %g %g", button, shift, static_cast<double>(x), static_cast<double>(y));
  return text;
}

std::string FaceOf(const button::FacetButton& button) {
  if (!button.Enabled()) return "disabled";
  if (button.State().lastState == button::kStateDown) return "down";
  return button.State().isOver ? "hover" : "up";
}

}  // namespace mw::scenario
