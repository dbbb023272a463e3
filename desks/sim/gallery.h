// The gallery: every ButtonType in every look, drawn on the software canvas.
#pragma once

#include <string>

#include "platform/sim/canvas/soft_canvas.h"

namespace mw::sim {

// Writes the gallery as a PNG file, drawn under the system colours' scheme;
// 0 on success.
int DrawGallery(const std::string& pngPath, platform::SystemScheme scheme = platform::SystemScheme::Classic);

}  // namespace mw::sim
