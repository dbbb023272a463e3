// Pictures from bitmap (.bmp) and icon (.ico) files on Windows.
#pragma once

#include <string>

#include "button/picture.h"

namespace mw::platform {

// Null with `error` set when the file is missing or not a bitmap or icon.
button::PictureRef LoadPictureFile(const std::string& path, std::string& error);

}  // namespace mw::platform
