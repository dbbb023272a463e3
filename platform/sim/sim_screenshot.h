// A picture of one of the program's windows on the simulated desktop, drawn
// on the software canvas: frame, caption bar, and the controls in their
// places (frames, fields, edit boxes, and the buttons' own surfaces).
#pragma once

#include <string>

#include "platform/sim/sim_desktop.h"

namespace mw::sim {

// Writes the picture as a PNG file; false with a reason when it cannot.
bool SaveWindowPicture(SimDesktop& desk, Hwnd window, const std::string& path, std::string& error);

}  // namespace mw::sim
