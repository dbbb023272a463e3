/*
 * Draws the button gallery onto a software canvas under the given colour scheme and saves it as a
 * PNG file. Returns 0 on success, and 1 on a write failure or in a build without PNG support.
 */
#include "desks/sim/gallery.h"

#include <iostream>

#if MELOWISP_HAVE_PNG
#include "button/gallery.h"
#include "platform/sim/canvas/png_io.h"
#include "platform/sim/canvas/soft_canvas.h"
#endif

namespace mw::sim {

int DrawGallery(const std::string& pngPath, platform::SystemScheme scheme) {
#if MELOWISP_HAVE_PNG
  platform::SoftCanvas sheet;
  platform::SetSimSystemScheme(scheme);
  button::DrawGallerySheet(sheet, [] { return std::make_unique<platform::SoftCanvas>(); });
  // Sets the scheme back to Classic, not to whatever scheme was set before the call.
  platform::SetSimSystemScheme(platform::SystemScheme::Classic);
  std::string error;
  if (!platform::SavePng(pngPath, sheet.Pixels(), error)) {
    std::cerr << "melowisp-sim: gallery not written: " << error << "\n";
    return 1;
  }
  std::cout << "gallery written to " << pngPath << " (" << sheet.Width() << " x " << sheet.Height() << ")\n";
  return 0;
#else
  (void)scheme;
  std::cerr << "melowisp-sim: this build draws no gallery (" << pngPath << ")\n";
  return 1;
#endif
}

}  // namespace mw::sim
