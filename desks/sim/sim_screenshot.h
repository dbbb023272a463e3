// A picture of one of the program's windows on the simulated desktop, as
// its screen shows it: what the window system drew of it at its last paint
// (frame, caption bar, frames, fields and edit boxes, on the software
// canvas), and over that what each of its buttons put on the screen at its
// own last paint (not the button's surface as it stands now: a surface that
// changed without asking for a paint is not on the screen yet).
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

// The window system's drawing of a top-level window at its paint: the frame
// and caption bar, and the controls it draws itself; nullopt for no window
// or one without a size (the desktop's drawWindow).
std::optional<platform::Image> DrawWindow(SimDesktop& desk, Hwnd window);

// The picture, once the paints that wait are done; nullopt for no window or
// one never painted.
std::optional<platform::Image> DrawWindowPicture(SimDesktop& desk, Hwnd window);

// Writes the picture as a PNG file; false with a reason when it cannot.
bool SaveWindowPicture(SimDesktop& desk, Hwnd window, const std::string& path, std::string& error);

}  // namespace mw::sim
