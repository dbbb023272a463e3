// The picture query: whoever tests the program (the test desk) asks one of
// its windows for a picture of itself, frame and all, as the window's own
// pixels hold it. Taken in the window's own process, the picture shows the
// window whole even where another window lies over it on the screen (under
// Wine, without a window manager, the screen stacks windows in an order of
// its own). The registered message kPictureQueryName goes to the window,
// and is answered as every query is (query_answer.h: wParam the asker's
// window, lParam its tag): the answer is a PictureHeader and then the
// pixels, 24-bit rows (blue, green, red) padded to 4 bytes, the top row
// first.
#pragma once

#include <cstdint>

namespace mw::win32 {

inline constexpr const char* kPictureQueryName = "Melowisp.PictureQuery";

struct PictureHeader {
  std::int32_t width = 0, height = 0;
};

}  // namespace mw::win32
