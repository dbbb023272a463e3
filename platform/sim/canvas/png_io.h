// PNG files on the simulated desktop, read and written through libpng.
#pragma once

#include <string>

#include "platform/canvas_pixels.h"

namespace mw::platform {

// Reads a PNG file. A picture with see-through pixels (alpha below 128) comes
// back with `opaque` filled; a fully opaque one as a plain bitmap. On failure
// (missing file, corrupt data, more than 4096 pixels on a side) returns
// false, leaves `out` empty and says why in `error`.
bool LoadPng(const std::string& path, Image& out, std::string& error);

// Writes an image as an 8-bit RGB PNG file; false with `error` on failure.
bool SavePng(const std::string& path, const Image& image, std::string& error);

}  // namespace mw::platform
