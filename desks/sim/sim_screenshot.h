// A picture of one of the program's windows on the simulated desktop, drawn
// on the software canvas: frame, caption bar, and the controls in their
// places (frames, fields, edit boxes, and the buttons' own surfaces).
#pragma once

#include <optional>
#include <string>

#include "platform/canvas_pixels.h"
#include "platform/sim/sim_desktop.h"

namespace mw::sim {

// Where a window's client area starts in its picture.
inline constexpr int kPictureClientLeft = 3, kPictureClientTop = 3 + 18;
// The window's own colour, which shows wherever no control paints.
inline constexpr platform::Rgb kPictureFace = 0xD8E9EC;

// The picture; nullopt for no window or one without a size (or a build
// without the software canvas).
std::optional<platform::Image> DrawWindowPicture(SimDesktop& desk, Hwnd window);

// Writes the picture as a PNG file; false with a reason when it cannot.
bool SaveWindowPicture(SimDesktop& desk, Hwnd window, const std::string& path, std::string& error);

}  // namespace mw::sim
