#include "desks/sim/sim_screenshot.h"

#include <algorithm>

#include "platform/sim/canvas/png_io.h"
#include "platform/sim/canvas/soft_canvas.h"

namespace mw::sim {


namespace {

constexpr int kBorder = kPictureClientLeft, kCaptionBar = kPictureClientTop - kPictureClientLeft;

// The system colours a window is drawn with, by index.
constexpr int kActiveCaption = 2, kWindow = 5, kWindowText = 8, kCaptionText = 9, kActiveBorder = 10, kBtnFace = 15,
              kBtnShadow = 16, kBtnText = 18, kBtnHighlight = 20;

// The colours the desktop draws its windows in. With the classic scheme
// they are its theme's, as Windows 10 and 11 draw theirs with a visual
// style; under a high-contrast scheme they are the system colours it
// reports, as Windows draws every window then.
platform::Rgb Colour(int index) {
  if (platform::SimHighContrast()) return platform::SimSystemColor(index).value_or(0);
  switch (index) {  // red + 256 green + 65536 blue
    case kActiveCaption: return 0xE3A00A;
    case kWindow: case kCaptionText: case kBtnHighlight: return 0xFFFFFF;
    case kActiveBorder: case kBtnShadow: return 0x99A8AC;
    case kBtnFace: return kPictureFace;
    default: return 0x000000;  // the window's and the buttons' text
  }
}

// Left-aligned text on one line (the canvas centres text in its rectangle,
// so the rectangle is made as wide as the text).
void Text(platform::SoftCanvas& c, const std::string& text, int x, int y, int w, int h, platform::Rgb colour) {
  const int width = std::min(w, c.MeasureText(text, 1 << 16).width);
  c.DrawText(text, platform::Rect{x, y, x + width, y + h}, colour);
}

// Lengths of the picture at the window's scale.
struct Scale {
  int dpi = 96;
  int operator()(int length) const { return length * dpi / 96; }
};

// A control the window system draws, with its window.
void DrawControl(platform::SoftCanvas& c, const SimWindow& w, int ox, int oy, Scale s) {
  const int x = ox + w.x, y = oy + w.y;
  if (w.windowClass == "Button") {  // a frame: an etched line with its caption on it
    c.FrameRect(x, y + s(6), w.width - 1, w.height - s(6), Colour(kBtnShadow));
    c.FrameRect(x + 1, y + s(6) + 1, w.width - 1, w.height - s(6), Colour(kBtnHighlight));
    if (!w.text.empty()) {
      const platform::TextSize size = c.MeasureText(w.text, w.width);
      c.FillRect(x + s(6), y, size.width + s(4), size.height, Colour(kBtnFace));
      Text(c, w.text, x + s(8), y, w.width - s(8), s(14), Colour(kWindowText));
    }
  } else if (w.windowClass == "Edit") {
    c.FillRect(x, y, w.width, w.height, Colour(kWindow));
    c.FrameRect(x, y, w.width, w.height, Colour(kBtnShadow));
    Text(c, w.text, x + s(3), y + s(3), w.width - s(6), w.height - s(4), Colour(kWindowText));
  } else {
    const int text = w.captionColour ? platform::CaptionFieldColor(platform::SimHighContrast()) : kWindowText;
    Text(c, w.text, x, y, w.width, w.height, Colour(text));
  }
}

}  // namespace

std::optional<platform::Image> DrawWindow(SimDesktop& desk, Hwnd window) {
  const SimWindow* w = desk.Window(window);
  if (!w || w->width <= 0 || w->height <= 0) return std::nullopt;
  const Scale s{w->dpi};
  const int captionBar = s(kCaptionBar);
  const int width = w->width + 2 * kBorder, height = w->height + captionBar + 2 * kBorder;
  platform::SoftCanvas c(width, height);
  c.SetDpi(w->dpi);
  c.Clear(Colour(kBtnFace));
  c.FrameRect(0, 0, width, height, Colour(kActiveBorder));
  c.FillRect(kBorder, kBorder, width - 2 * kBorder, captionBar, Colour(kActiveCaption));
  Text(c, w->text, kBorder + s(3), kBorder + s(2), width - s(30), captionBar - s(2), Colour(kCaptionText));
  const int box = s(14), boxLeft = width - kBorder - s(16), boxTop = kBorder + s(2);  // the close box
  c.FillRect(boxLeft, boxTop, box, box, Colour(kBtnFace));
  c.Line(boxLeft + s(3), boxTop + s(3), boxLeft + box - s(3), boxTop + box - s(3), Colour(kBtnText));
  c.Line(boxLeft + box - s(3), boxTop + s(3), boxLeft + s(3), boxTop + box - s(3), Colour(kBtnText));
  const int ox = kBorder, oy = kBorder + captionBar;
  for (Hwnd child : w->children)
    if (const SimWindow* control = desk.Window(child); control && !control->paintsItself)
      DrawControl(c, *control, ox, oy, s);
  return c.Pixels();
}

// The paints that wait are done first, as on a real desktop; then the
// window's own screen pixels, and over them those of each control that
// paints itself, within its window shape.
std::optional<platform::Image> DrawWindowPicture(SimDesktop& desk, Hwnd window) {
  desk.FinishPaints();
  const SimWindow* w = desk.Window(window);
  if (!w || w->screen.width <= 0 || w->screen.height <= 0) return std::nullopt;
  platform::Image picture = w->screen;
  const int ox = kBorder, oy = kBorder + Scale{w->dpi}(kCaptionBar);
  for (Hwnd child : w->children) {
    const SimWindow* control = desk.Window(child);
    if (!control || !control->paintsItself || !control->visible) continue;
    const platform::Image& shown = control->screen;
    for (int row = 0; row < std::min(shown.height, control->height); ++row)
      for (int col = 0; col < std::min(shown.width, control->width); ++col) {
        const int x = ox + control->x + col, y = oy + control->y + row;
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
        if (!control->shape || control->shape(col, row)) picture.Set(x, y, shown.At(col, row));
      }
  }
  return picture;
}

bool SaveWindowPicture(SimDesktop& desk, Hwnd window, const std::string& path, std::string& error) {
  const std::optional<platform::Image> picture = DrawWindowPicture(desk, window);
  if (!picture) {
    error = "no such window on the screen";
    return false;
  }
  return platform::SavePng(path, *picture, error);
}


}  // namespace mw::sim
