// The program's buttons on the simulated desktop: a button with stored
// settings is a facetButton on a software canvas; the common input rules
// turn a click into the Click event, which is told to the button's window as
// WM_COMMAND with the button's identifier.
#pragma once

#include "button/facet_button.h"
#include "button/window_input.h"
#include "platform/sim/sim_desktop.h"

namespace mw::sim {

// From now on the desktop makes facetButtons for the program (when this
// build has the button).
void InstallFacetButtons(SimDesktop& desk);

// The facetButton of one of the program's button windows; null for any
// other window.
const button::FacetButton* SimFacetButton(Hwnd window);

// The user's double-click settings for a window of the desktop, its
// rectangle at the window's scale.
button::DoubleClickLimits SimDoubleClick(SimDesktop& desk, Hwnd window);

}  // namespace mw::sim
