/*
 * Builds the hand pointer once from a character grid, where '#' is black, 'o' is white and '.' is
 * see-through, and returns that same picture on every call.
 */
#include "button/hand_cursor.h"

namespace mw::button {
namespace {

// "#" black, "o" white, "." see-through.
constexpr const char* kHand[] = {
    "....##..........",
    "...#oo#.........",
    "...#oo#.........",
    "...#oo#.........",
    "...#oo#.........",
    "...#oo###.......",
    "...#oo#oo###....",
    "...#oo#oo#oo##..",
    ".###oo#oo#oo#o#.",
    "#oo#oooooooo#o#.",
    "#ooooooooooooo#.",
    ".#oooooooooooo#.",
    ".#oooooooooooo#.",
    "..#ooooooooooo#.",
    "..#oooooooooo#..",
    "...#ooooooooo#..",
    "...#oooooooo#...",
    "....#ooooooo#...",
    "....#ooooooo#...",
    "....#########...",
};

}  // namespace

PictureRef HandCursor() {
  // A function-local static, so the grid is turned into a picture on the first call only.
  static const PictureRef hand = [] {
    platform::Image image(32, 32, 0xFFFFFF);
    // All 1024 pixels start see-through. Only grid cells marked '#' or 'o' become opaque, so
    // columns 16..31 and rows 20..31 stay clear.
    image.opaque.assign(32 * 32, 0);
    int y = 0;
    for (const char* row : kHand) {
      for (int x = 0; row[x] != '\0'; ++x) {
        if (row[x] == '.') continue;
        image.Set(x, y, row[x] == '#' ? 0x000000 : 0xFFFFFF);
        image.opaque[image.Index(x, y)] = 1;
      }
      ++y;
    }
    return MakePicture(std::move(image), "hand cursor");
  }();
  return hand;
}

}  // namespace mw::button
