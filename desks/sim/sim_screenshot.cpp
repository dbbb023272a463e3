#include "desks/sim/sim_screenshot.h"

#include <algorithm>

#include "platform/sim/canvas/png_io.h"
#include "platform/sim/canvas/soft_canvas.h"

namespace mw::sim {


namespace {

constexpr int kBorder = kPictureClientLeft, kCaptionBar = kPictureClientTop - kPictureClientLeft;
constexpr platform::Rgb kFace = kPictureFace, kShadow = 0x99A8AC, kLight = 0xFFFFFF, kText = 0x000000;
constexpr platform::Rgb kCaptionBlue = 0xE3A00A, kWhite = 0xFFFFFF;  // red + 256 green + 65536 blue

// Left-aligned text on one line (the canvas centres text in its rectangle,
// so the rectangle is made as wide as the text).
void Text(platform::SoftCanvas& c, const std::string& text, int x, int y, int w, int h, platform::Rgb colour) {
  const int width = std::min(w, c.MeasureText(text, 1 << 16).width);
  c.DrawText(text, platform::Rect{x, y, x + width, y + h}, colour);
}

void DrawControl(platform::SoftCanvas& c, const SimWindow& w, int ox, int oy) {
  const int x = ox + w.x, y = oy + w.y;
  if (w.surface) {  // a control that draws itself, within its window shape
    const std::vector<std::uint32_t> pixels = w.surface();
    for (int row = 0; row < w.height; ++row)
      for (int col = 0; col < w.width; ++col) {
        const std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(w.width) + col;
        if (i < pixels.size() && (!w.shape || w.shape(col, row))) c.PutPixel(x + col, y + row, pixels[i]);
      }
    return;
  }
  if (w.windowClass == "Button") {  // a frame: an etched line with its caption on it
    c.FrameRect(x, y + 6, w.width - 1, w.height - 6, kShadow);
    c.FrameRect(x + 1, y + 7, w.width - 1, w.height - 6, kLight);
    if (!w.text.empty()) {
      const platform::TextSize size = c.MeasureText(w.text, w.width);
      c.FillRect(x + 6, y, size.width + 4, size.height, kFace);
      Text(c, w.text, x + 8, y, w.width - 8, 14, kText);
    }
  } else if (w.windowClass == "Edit") {
    c.FillRect(x, y, w.width, w.height, kWhite);
    c.FrameRect(x, y, w.width, w.height, kShadow);
    Text(c, w.text, x + 3, y + 3, w.width - 6, w.height - 4, kText);
  } else {
    Text(c, w.text, x, y, w.width, w.height, w.captionColour ? kCaptionBlue : kText);
  }
}

}  // namespace

std::optional<platform::Image> DrawWindowPicture(SimDesktop& desk, Hwnd window) {
  const SimWindow* w = desk.Window(window);
  if (!w || w->width <= 0 || w->height <= 0) return std::nullopt;
  const int width = w->width + 2 * kBorder, height = w->height + kCaptionBar + 2 * kBorder;
  platform::SoftCanvas c(width, height);
  c.Clear(kFace);
  c.FrameRect(0, 0, width, height, kShadow);
  c.FillRect(kBorder, kBorder, width - 2 * kBorder, kCaptionBar, kCaptionBlue);
  Text(c, w->text, kBorder + 3, kBorder + 2, width - 30, kCaptionBar - 2, kWhite);
  c.FillRect(width - kBorder - 16, kBorder + 2, 14, 14, kFace);  // the close box
  c.Line(width - kBorder - 13, kBorder + 5, width - kBorder - 5, kBorder + 13, kText);
  c.Line(width - kBorder - 5, kBorder + 5, width - kBorder - 13, kBorder + 13, kText);
  const int ox = kBorder, oy = kBorder + kCaptionBar;
  for (Hwnd child : w->children)
    if (const SimWindow* control = desk.Window(child)) DrawControl(c, *control, ox, oy);
  return c.Pixels();
}

bool SaveWindowPicture(SimDesktop& desk, Hwnd window, const std::string& path, std::string& error) {
  const std::optional<platform::Image> picture = DrawWindowPicture(desk, window);
  if (!picture) {
    error = "no such window";
    return false;
  }
  return platform::SavePng(path, *picture, error);
}


}  // namespace mw::sim
