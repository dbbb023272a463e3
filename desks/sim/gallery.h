// The gallery: every ButtonType in every look, drawn on the software canvas.
#pragma once

#include <string>

namespace mw::sim {

// Writes the gallery as a PNG file; 0 on success.
int DrawGallery(const std::string& pngPath);

}  // namespace mw::sim
