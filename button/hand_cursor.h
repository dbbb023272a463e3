// The hand-shaped mouse pointer used by HandPointer, drawn by the program
// itself so that it is always there.
#pragma once

#include "button/picture.h"
#include "platform/canvas_region.h"

namespace mw::button {

// 32 x 32 icon: black outline, white inside, see-through elsewhere.
PictureRef HandCursor();
// The pixel that points: the tip of the index finger.
constexpr platform::Point kHandHotspot{5, 0};

}  // namespace mw::button
