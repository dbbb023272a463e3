// The gallery drawn with GDI: every ButtonType in every look.
#pragma once

#include <string>

namespace mw::desk {

// Writes the gallery to a file; 0 on success.
int DrawGallery(const std::string& path);

}  // namespace mw::desk
