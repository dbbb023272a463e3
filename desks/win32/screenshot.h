// A picture of a window, frame and all, written as a PNG file.
#pragma once

#include <string>

#include "platform/canvas_pixels.h"

namespace mw::desk {

bool SavePicture(const platform::PixelRows& picture, const std::string& path);

}  // namespace mw::desk
