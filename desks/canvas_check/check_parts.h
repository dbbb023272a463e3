// The parts of melowisp-canvas-check: each Check... function prints one line
// a case ("same", "differs" for cases that may differ, "DIFFERENT" for exact
// cases that do not match) and returns how many exact cases failed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "button/picture.h"
#include "platform/canvas.h"

namespace mw::canvascheck {

// One case: the same drawing on a w x h software canvas and GDI canvas, both
// cleared to one colour first. Exact cases must match pixel for pixel.
struct DrawCase {
  std::string name;
  bool exact;
  int w, h;
  std::function<void(platform::Canvas&)> draw;
};
// Draws and compares the cases; returns how many exact ones differ.
int RunCases(const std::vector<DrawCase>& cases);

// Drawing primitives, bevels, focus rectangles, pixel blocks and pictures,
// drawn on both canvases and compared.
int CheckDrawing();
// The faces of every button type in every look, without a caption (text
// and the oval and corner diagonals are only reported).
int CheckFaces();
// The button's shapes as GDI regions, and the parent's pixels behind a
// Transparent button in a real window.
int CheckShapes();
int CheckCaptureBackground();
// The same faces under the high-contrast setting, in the black scheme.
int CheckContrastFaces();
// Captions in UTF-8 (Latin-1 letters, CJK, an emoji, bytes that are not
// UTF-8) on the GDI canvas, against the wide GDI call given the same text in
// UTF-16 (and an ASCII caption against the 8-bit call); and buttons
// painted with them.
int CheckUnicodeText();
// Bitmap and icon files, and the hand cursor.
int CheckPicturesAndCursor();
// Prints the time of a full 75 x 23 repaint on each canvas.
void ReportRepaintTimes();
// Repaints a button of every type `repaints` times on the GDI canvas, and
// those that draw pictures `pictureRepaints` times with pictures, and
// compares the process's GDI and USER object counts before and after;
// returns the runs whose counts grew (1 when nothing can be counted).
int CheckRepaintLeaks(int repaints, int pictureRepaints);

// A 5 x 3 picture (rows of 15 bytes padded to 16) with one mask-coloured pixel.
button::PictureRef Picture5x3();

}  // namespace mw::canvascheck
