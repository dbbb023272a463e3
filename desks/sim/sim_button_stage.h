// A standalone button on the simulated desktop, driven by the scenario's
// button, mouse, key, focus and blur directives. It reports each event the
// button raises as "event NAME ARGS", each change of the look it shows as
// "face up|hover|down|disabled", and each move of the keyboard focus away
// from it by the arrow keys as "focus next control|previous control", as the
// test desk's stage does (desks/scenario/button_reports.h).
//
// The button sits in a parent window beside one other control (the rest of
// the tab order); mouse positions are pixels of the button's client area.
#pragma once

#include <memory>

#include "button/facet_button.h"
#include "platform/sim/sim_desktop.h"
#include "desks/scenario/button_action.h"
#include "desks/standins/chat_client.h"

namespace mw::sim {

class SimButtonStage {
 public:
  SimButtonStage(SimDesktop& desk, standins::Reporter report);
  ~SimButtonStage();
  void Apply(const scenario::ButtonAction& action);
  // The stage's window and its button (0 and null before the first button).
  Hwnd Window() const;
  Hwnd Button() const;
  const button::FacetButton* FacetButton() const;

  struct Placed;  // the button with its windows, canvas and input

 private:
  SimDesktop& desk_;
  standins::Reporter report_;
  std::unique_ptr<Placed> placed_;
};

}  // namespace mw::sim
