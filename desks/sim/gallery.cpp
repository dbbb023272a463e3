#include "desks/sim/gallery.h"

#include <iostream>

#if MELOWISP_HAVE_PNG
#include "button/gallery.h"
#include "platform/sim/canvas/png_io.h"
#include "platform/sim/canvas/soft_canvas.h"
#endif

namespace mw::sim {

int DrawGallery(const std::string& pngPath) {
#if MELOWISP_HAVE_PNG
  platform::SoftCanvas sheet;
  button::DrawGallerySheet(sheet, [] { return std::make_unique<platform::SoftCanvas>(); });
  std::string error;
  if (!platform::SavePng(pngPath, sheet.Pixels(), error)) {
    std::cerr << "melowisp-sim: gallery not written: " << error << "\n";
    return 1;
  }
  std::cout << "gallery written to " << pngPath << " (" << sheet.Width() << " x " << sheet.Height() << ")\n";
  return 0;
#else
  std::cerr << "melowisp-sim: this build draws no gallery (" << pngPath << ")\n";
  return 1;
#endif
}

}  // namespace mw::sim
