// Pictures from bitmap (.bmp) and icon (.ico) files on Windows.
#pragma once

#include <string>

#include "button/facet_button.h"
#include "button/picture.h"

namespace mw::platform {

// Null with `error` set when the file is missing or not a bitmap or icon.
button::PictureRef LoadPictureFile(const std::string& path, std::string& error);

// Loads a picture named in stored settings from `folder` (an absolute name
// as it is).
button::PictureLoader FilePictureLoader(std::string folder);

}  // namespace mw::platform
