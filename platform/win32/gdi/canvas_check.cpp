// melowisp-canvas-check: draws a fixed set of cases with the software canvas
// and with the GDI canvas and compares them pixel by pixel. Rectangles,
// straight lines, pixels, bevels, the focus rectangle, pixel blocks,
// pictures and window shapes must match exactly; diagonals, ellipses and
// text are only reported (their rasterisation and font differ). It also
// checks picture files, the hand cursor and the capture of the parent's
// pixels. "--bench" also reports the time of full repaints.
#include <cstdio>
#include <cstring>

#include "platform/win32/gdi/check_parts.h"

int main(int argc, char** argv) {
  using namespace mw::canvascheck;
  const bool bench = argc > 1 && std::strcmp(argv[1], "--bench") == 0;
  int failures = CheckDrawing();
  failures += CheckFaces();
  failures += CheckShapes();
  failures += CheckCaptureBackground();
  failures += CheckPicturesAndCursor();
  if (bench) ReportRepaintTimes();
  std::printf("%d exact case(s) differ\n", failures);
  return failures == 0 ? 0 : 1;
}
