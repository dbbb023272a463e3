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

// The whole window as the screen shows it now, frame and all, for the test
// desk's picture: the paints the window already waits for are done first
// (the system would do them at once anyway), nothing is invalidated for the
// picture's sake, and the caret of the calling thread, if one is shown
// blinking, is shown afresh, so that the phase of its blink does not decide
// the picture. Taken in the window's own process (CopyWholeWindowPixels).
PixelRows TakeScreenPicture(HWND window);

// A cursor drawn from a picture (see-through pixels stay see-through); the
// caller destroys it with DestroyCursor. Null for an empty picture.
HCURSOR MakeGdiCursor(const button::Picture& picture, Point hotspot);

}  // namespace mw::platform
