// RedrawButton, the primitives every face is drawn with, and the window
// events that decide when painting may happen.
#include <algorithm>
#include <cstdlib>

#include "button/facet_button.h"
#include "button/looks.h"

namespace mw::button {

void FacetButton::RedrawButton(std::uint8_t state, bool force) {
  if (s_.checkBoxBehaviour && s_.value) state = kStateDown;
  const bool changed = force || s_.caption != st_.lastCaption || state != st_.lastState;
  if (!changed || st_.buttonHeight == 0 || !st_.redrawEnabled) return;
  st_.lastState = state;
  st_.lastCaption = s_.caption;
  if (st_.highContrast) {
    canvas_.Clear(hc_.face);
    DrawContrastFace(state);
    site_->SurfaceChanged();
    return;
  }
  canvas_.Clear(c_.faceColor);

  const bool hoverColors = st_.isOver && s_.colorScheme == CustomColors;
  const OleColor keptBackColor = s_.backColor;
  if (hoverColors) {
    s_.backColor = s_.backOver;
    ApplyColorScheme();
  }
  DrawRectangle(0, 0, st_.buttonWidth, st_.buttonHeight, c_.faceColor, false);
  if (!s_.enabled) {
    DrawFace(FaceLook::Disabled);
    DrawPictures(kPictureDisabled);
  } else if (state == kStateUp) {
    DrawFace(FaceLook::Up);
    DrawPictures(kPictureUp);
  } else if (state == kStateDown) {
    DrawFace(FaceLook::Down);
    DrawPictures(kPictureDown);
  }
  if (hoverColors) {
    s_.backColor = keptBackColor;
    ApplyColorScheme();
  }
  // The window shows the surface only when it paints: every new face is
  // handed to the window system, which paints it in its own time (the
  // click alone puts it on the screen at once, RefreshSurface).
  site_->SurfaceChanged();
}

void FacetButton::DrawRectangle(int x, int y, int width, int height, Rgb colour, bool frameOnly) {
  if (frameOnly) {
    canvas_.FrameRect(x, y, width, height, colour);
  } else {
    canvas_.FillRect(x, y, width, height, colour);
  }
}

void FacetButton::DrawOval(int x, int y, int width, int height, Rgb outline, Rgb fill) {
  canvas_.Oval(x, y, width, height, outline, fill);
}

void FacetButton::DrawLine(int x1, int y1, int x2, int y2, Rgb colour) { canvas_.Line(x1, y1, x2, y2, colour); }

void FacetButton::PutPixel(int x, int y, Rgb colour) { canvas_.PutPixel(x, y, colour); }

void FacetButton::DrawBevel(Rgb c1, Rgb c2, Rgb c3, Rgb c4, int offset, bool outerOnly) {
  // Two nested rings drawn as one pen path: each line starts where the
  // previous one ended and leaves out its own end point.
  const int e = std::abs(offset);
  const int r = st_.buttonWidth - 1 + offset, b = st_.buttonHeight - 1 + offset;
  int px = e, py = b;
  auto lineTo = [&](int x, int y, Rgb colour) {
    DrawLine(px, py, x, y, colour);
    px = x;
    py = y;
  };
  lineTo(e, e, c1);
  lineTo(r, e, c1);
  lineTo(r, b, c2);
  lineTo(e - 1, b, c2);
  if (outerOnly) return;
  px = e + 1;
  py = b - 1;
  lineTo(e + 1, e + 1, c3);
  lineTo(r - 1, e + 1, c3);
  lineTo(r - 1, b - 1, c4);
  lineTo(e, b - 1, c4);
}

void FacetButton::DrawFocusFrame() {
  if (s_.showFocusRect && st_.hasFocus) canvas_.InvertFocusRect(st_.focusRect);
}

void FacetButton::Resize(int width, int height) {
  if (st_.captureBusy) return;  // the size change comes from CaptureBackground
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (canvas_.Width() != width || canvas_.Height() != height) {
    canvas_.Resize(width, height);
    site_->SurfaceChanged();
  }
  st_.buttonWidth = width;
  st_.buttonHeight = height;
  const ButtonLook& look = LookOf(s_.buttonType);
  const int inset = look.focusInset, move = look.focusShift;
  st_.focusRect = {inset + move, inset + move, width - inset + move, height - inset + move};
  LayoutCaption();
  MakeButtonRegion();
  site_->SetShape(st_.buttonRegion);
  if (st_.buttonHeight != 0) RedrawButton(kStateUp, true);
}

void FacetButton::Show() {
  if (LookOf(s_.buttonType).seeThrough) {
    if (!st_.background) st_.background = platform::PixelRows(st_.buttonWidth, st_.buttonHeight);
    CaptureBackground();
  }
  st_.redrawEnabled = true;
  ApplyColorScheme();
  RedrawButton(kStateUp, true);
}

void FacetButton::Hide() { st_.redrawEnabled = false; }

}  // namespace mw::button
