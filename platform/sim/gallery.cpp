#include "platform/sim/gallery.h"

#include <iostream>

namespace mw::sim {

// Writes a message naming the given PNG path to standard error and returns 1.
int DrawGallery(const std::string& pngPath) {
  std::cerr << "melowisp-sim: the gallery is not drawn yet (" << pngPath << ")\n";
  return 1;
}

}  // namespace mw::sim
