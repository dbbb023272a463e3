// The parts of melowisp-canvas-check: each Check... function prints one line
// a case ("same", "differs" for cases that may differ, "DIFFERENT" for exact
// cases that do not match) and returns how many exact cases failed.
#pragma once

#include "button/picture.h"
#include "platform/canvas_pixels.h"

namespace mw::canvascheck {

// Drawing primitives, bevels, focus rectangles, pixel blocks and pictures,
// drawn on both canvases and compared.
int CheckDrawing();
// The button's shapes as GDI regions, and the parent's pixels behind a
// Transparent button in a real window.
int CheckShapes();
int CheckCaptureBackground();
// Bitmap and icon files, and the hand cursor.
int CheckPicturesAndCursor();
// Prints the time of a full 75 x 23 repaint on each canvas.
void ReportRepaintTimes();

// A 5 x 3 picture (rows of 15 bytes padded to 16) with one mask-coloured pixel.
button::PictureRef Picture5x3();

}  // namespace mw::canvascheck
