// What the button's window needs from GDI besides the canvas: the parent's
// pixels behind it, and its mouse pointer picture as a cursor.
#pragma once

#include "button/picture.h"
#include "platform/canvas_pixels.h"
#include "platform/canvas_region.h"
#include "platform/win32/gdi/gdi_api.h"

namespace mw::platform {

// The pixels of a window's client area at (x, y), w x h, as they are on the
// screen now (24-bit rows padded to 4 bytes).
PixelRows CopyWindowPixels(HWND window, int x, int y, int w, int h);

// The pixels of a whole window, frame included, as the window's own surface
// holds them: taken in the window's own process they show the window whole,
// whatever lies over it on the screen (24-bit rows padded to 4 bytes).
PixelRows CopyWholeWindowPixels(HWND window);

// A cursor drawn from a picture (see-through pixels stay see-through); the
// caller destroys it with DestroyCursor. Null for an empty picture.
HCURSOR MakeGdiCursor(const button::Picture& picture, Point hotspot);

}  // namespace mw::platform
