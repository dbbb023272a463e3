// melowisp-canvas-check: draws a fixed set of cases with the software canvas
// and with the GDI canvas and compares them pixel by pixel. Rectangles,
// straight lines, pixels, bevels, the focus rectangle, pixel blocks,
// pictures, window shapes and the faces under high contrast must match
// exactly; diagonals, ellipses and
// text are only reported (their rasterisation and font differ); captions in
// UTF-8 are checked on the GDI canvas alone, against the wide call. It also
// checks picture files, the hand cursor and the capture of the parent's
// pixels. "--bench" also reports the time of full repaints. "--leaks [N [P]]"
// only repaints every button type N times (100,000 by default), and with
// pictures P times (10,000), and checks that the process's GDI objects do
// not grow.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "desks/canvas_check/check_parts.h"

int main(int argc, char** argv) {
  using namespace mw::canvascheck;
  if (argc > 1 && std::strcmp(argv[1], "--leaks") == 0) {
    const int repaints = argc > 2 ? std::atoi(argv[2]) : 0, pictures = argc > 3 ? std::atoi(argv[3]) : 0;
    const int grew = CheckRepaintLeaks(repaints > 0 ? repaints : 100'000, pictures > 0 ? pictures : 10'000);
    std::printf("%d leak check(s) failed\n", grew);
    return grew == 0 ? 0 : 1;
  }
  const bool bench = argc > 1 && std::strcmp(argv[1], "--bench") == 0;
  int failures = CheckDrawing();
  failures += CheckFaces();
  failures += CheckContrastFaces();
  failures += CheckShapes();
  failures += CheckCaptureBackground();
  failures += CheckUnicodeText();
  failures += CheckPicturesAndCursor();
  if (bench) ReportRepaintTimes();
  std::printf("%d exact case(s) differ\n", failures);
  return failures == 0 ? 0 : 1;
}
