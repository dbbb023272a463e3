// Pictures named in stored settings, read from PNG files on the simulated
// desktop.
#pragma once

#include <string>

#include "button/facet_button.h"

namespace mw::platform {

// Loads "NAME" as folder/NAME (a name with a leading "/" as it is). A missing
// or corrupt file gives no picture and a message naming the file.
button::PictureLoader PngPictureLoader(std::string folder);

}  // namespace mw::platform
