// A picture of a window, frame and all, as the screen shows it, written as
// a PNG file.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace mw::desk {

bool SaveWindowPicture(HWND window, const std::string& path);

}  // namespace mw::desk
