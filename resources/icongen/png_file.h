// A minimal PNG writer (RGBA, 8 bits per channel, stored deflate blocks) for
// looking at the icon's pictures without any library.
#pragma once

#include "bytes.h"
#include "image.h"

namespace icongen {

Bytes EncodePng(const Image& image);

}  // namespace icongen
