/*
 * Returns a loader that resolves a picture name against the captured folder, reads that PNG, and
 * gives null on failure, otherwise a picture keeping the name.
 */
#include "platform/sim/canvas/png_picture.h"

#include "platform/sim/canvas/png_io.h"

namespace mw::platform {

button::PictureLoader PngPictureLoader(std::string folder) {
  return [folder = std::move(folder)](const std::string& name, std::string& error) -> button::PictureRef {
    const std::string path = !name.empty() && name[0] == '/' ? name : folder + "/" + name;
    Image image;
    if (!LoadPng(path, image, error)) return nullptr;
    return button::MakePicture(std::move(image), name);
  };
}

}  // namespace mw::platform
