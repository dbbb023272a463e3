// The rounded and gradient faces: pixel-exact rounded corners, vertical
// colour gradients and shaded edges (RoundedGradient, RoundedFramed, Etched,
// GradientFramed).
#include "button/facet_button.h"
#include "button/looks.h"

namespace mw::button {
namespace {

// The trim of a RoundedGradient face: orange while hovered, blue with the
// focus or the default marking. Fixed colours, whatever the scheme.
struct Trim {
  Rgb innerFrame, bottomLine, topLine, secondLine, sideLines;
};
constexpr Trim kHoverTrim{0x31B2FF, 0x0096E7, 0xCEF3FF, 0x8CDBFF, 0x6BCBFF};
constexpr Trim kFocusTrim{0xE7AE8C, 0xEF826B, 0xFFE7CE, 0xF7D7BD, 0xF0D1B5};
constexpr Rgb kRoundedOuterFrame = 0x733C00;
constexpr Rgb kRoundedCorners = 0x7B4D10;
constexpr Rgb kCaptionFocusBox = 0xCC9999;

}  // namespace

void DrawRoundedGradientFace(FacetButton& b, FaceLook look) {
  const int W = b.State().buttonWidth, H = b.State().buttonHeight;
  // Every shade of this face moves blue in proportion to itself.
  auto S = [&b](int n) { return b.ShiftColor(b.Colors().brightFaceColor, n, true); };

  if (look == FaceLook::Disabled) {
    b.DrawRectangle(0, 0, W, H, S(-24), false);
    b.DrawCaption(CaptionTinted);
    b.DrawRectangle(0, 0, W, H, S(-84), true);
    b.DrawCornerPixels(S(-72));
    return;
  }

  if (look == FaceLook::Down) {
    const Rgb base = S(-32);
    auto B = [&b, base](int n) { return b.ShiftColor(base, n, true); };
    b.DrawGradient(base, 25, true, true);  // darkest at the top
    b.DrawCaption(CaptionDown);
    b.DrawRectangle(0, 0, W, H, kRoundedOuterFrame, true);
    b.DrawCornerPixels(kRoundedCorners);
    b.DrawLine(2, H - 2, W - 2, H - 2, B(16));
    b.DrawLine(1, H - 3, W - 2, H - 3, B(10));
    b.DrawLine(W - 2, 2, W - 2, H - 2, B(5));
    b.DrawLine(W - 3, 3, W - 3, H - 3, b.Colors().brightFaceColor);
    b.DrawLine(2, 1, W - 2, 1, B(-32));
    b.DrawLine(1, 2, W - 2, 2, B(-24));
    b.DrawLine(1, 2, 1, H - 2, B(-32));
    b.DrawLine(2, 2, 2, H - 2, B(-22));
    return;
  }

  b.DrawGradient(b.Colors().brightFaceColor, 25, true, false);
  b.DrawCaptionUp();
  b.DrawRectangle(0, 0, W, H, kRoundedOuterFrame, true);
  b.DrawCornerPixels(kRoundedCorners);
  const Trim* trim = nullptr;
  if (b.State().isOver) {
    trim = &kHoverTrim;
  } else if ((b.State().hasFocus || b.MarkedDefault()) && b.Settings().showFocusRect) {
    trim = &kFocusTrim;
  }
  if (trim) {
    b.DrawRectangle(1, 2, W - 2, H - 4, trim->innerFrame, true);
    b.DrawLine(2, H - 2, W - 2, H - 2, trim->bottomLine);
    b.DrawLine(2, 1, W - 2, 1, trim->topLine);
    b.DrawLine(1, 2, W - 1, 2, trim->secondLine);
    b.DrawLine(2, 3, 2, H - 3, trim->sideLines);
    b.DrawLine(W - 3, 3, W - 3, H - 3, trim->sideLines);
  } else {
    b.DrawLine(2, H - 2, W - 2, H - 2, S(-48));
    b.DrawLine(1, H - 3, W - 2, H - 3, S(-32));
    b.DrawLine(W - 2, 2, W - 2, H - 2, S(-36));
    b.DrawLine(W - 3, 3, W - 3, H - 3, S(-24));
    b.DrawLine(2, 1, W - 2, 1, S(16));
    b.DrawLine(1, 2, W - 2, 2, S(10));
    b.DrawLine(1, 2, 1, H - 2, S(-5));
    b.DrawLine(2, 3, 2, H - 3, S(-10));
  }
  // No focus frame: the blue trim is the focus mark.
}

void DrawRoundedFramedFace(FacetButton& b, FaceLook look) {
  const int W = b.State().buttonWidth, H = b.State().buttonHeight;
  const DerivedColors& c = b.Colors();

  if (look == FaceLook::Down) {
    const Rgb fill = b.ShiftColor(c.shadowColor, -16);
    b.DrawRectangle(1, 1, W - 2, H - 2, fill, false);
    // The caption's effect copies are shaded from the pressed fill.
    b.Colors().brightFaceColor = fill;
    b.DrawCaption(CaptionDown);
    b.Colors().brightFaceColor = b.ShiftColor(c.faceColor, 48);
    const Rgb deep = b.ShiftColor(c.shadowColor, -64), mid = b.ShiftColor(c.shadowColor, -32);
    b.DrawRectangle(0, 0, W, H, c.darkShadowColor, true);
    b.DrawRectangle(1, 1, W - 2, H - 2, deep, true);
    b.DrawRectangle(2, 2, W - 4, H - 4, mid, true);
    b.PutPixel(2, 2, deep);
    b.PutPixel(3, 3, mid);
    b.DrawCornerPixels(c.darkShadowColor);
    b.DrawLine(W - 3, 1, W - 3, H - 3, c.shadowColor);
    b.DrawLine(1, H - 3, W - 2, H - 3, c.shadowColor);
    b.PutPixel(W - 4, H - 4, c.shadowColor);
    b.DrawLine(W - 2, 3, W - 2, H - 2, fill);
    b.DrawLine(3, H - 2, W - 2, H - 2, fill);
    b.DrawLine(W - 2, H - 3, W - 4, H - 1, mid);  // short diagonal, bottom-right corner
    b.PutPixel(2, H - 2, mid);
    b.PutPixel(W - 2, 2, mid);
    return;
  }

  // Up, and disabled with the embossed caption.
  b.DrawRectangle(1, 1, W - 2, H - 2, c.lightColor, false);
  if (look == FaceLook::Disabled) {
    b.DrawCaption(CaptionEmbossed);
  } else {
    b.DrawCaptionUp();
  }
  b.DrawRectangle(0, 0, W, H, c.darkShadowColor, true);
  b.DrawCornerPixels(c.darkShadowColor);
  b.DrawLine(1, 2, 2, 0, c.faceColor);  // short diagonal, top-left corner
  b.DrawLine(3, 2, W - 3, 2, c.highlightColor);
  b.DrawLine(2, 2, 2, H - 3, c.highlightColor);
  b.PutPixel(3, 3, c.highlightColor);
  b.DrawLine(W - 3, 1, W - 3, H - 3, c.faceColor);
  b.DrawLine(1, H - 3, W - 3, H - 3, c.faceColor);
  b.PutPixel(W - 4, H - 4, c.faceColor);
  b.DrawLine(W - 2, 2, W - 2, H - 2, c.shadowColor);
  b.DrawLine(2, H - 2, W - 2, H - 2, c.shadowColor);
  b.PutPixel(W - 3, H - 3, c.shadowColor);
  // Never a focus frame.
}

void DrawEtchedFace(FacetButton& b, FaceLook look) {
  const int W = b.State().buttonWidth, H = b.State().buttonHeight;
  const DerivedColors& c = b.Colors();
  const PaintState& st = b.State();
  const Rect& r = st.captionRect;
  auto focusBox = [&] {
    // A box around the caption instead of the dotted focus frame.
    if (st.hasFocus && b.Settings().showFocusRect)
      b.DrawRectangle(r.left - 2, r.top - 1, st.captionWidth + 4, st.captionHeight + 2, kCaptionFocusBox, true);
  };

  if (look == FaceLook::Up) {
    b.DrawRectangle(1, 1, W - 1, H - 1, b.ShiftColor(c.faceColor, 12), false);
    b.DrawCaptionUp();
    b.DrawRectangle(1, 1, W - 1, H - 1, c.highlightColor, true);
    b.DrawRectangle(0, 0, W - 1, H - 1, b.ShiftColor(c.shadowColor, -26), true);
    b.PutPixel(1, H - 2, b.ShiftColor(c.shadowColor, 26));
    b.PutPixel(W - 2, 1, b.ShiftColor(c.shadowColor, 26));
    focusBox();
  } else if (look == FaceLook::Down) {
    b.DrawRectangle(1, 1, W - 2, H - 2, b.ShiftColor(c.shadowColor, 16), false);
    b.DrawRectangle(0, 0, W - 1, H - 1, b.ShiftColor(c.shadowColor, -26), true);
    b.DrawLine(W - 1, 1, W - 1, H, c.highlightColor);
    b.DrawLine(1, H - 1, W - 1, H - 1, c.highlightColor);
    // The pressed caption stays where it is: plain text, no effect copies,
    // and the last caption style is left alone.
    b.DrawText(r, c.textOverColor);
    focusBox();
  } else {
    b.DrawCaption(CaptionGreyed);
    b.DrawRectangle(0, 0, W, H, c.shadowColor, true);
  }
}

void DrawGradientFramedFace(FacetButton& b, FaceLook look) {
  const int W = b.State().buttonWidth, H = b.State().buttonHeight;
  const DerivedColors& c = b.Colors();
  auto frameAndBars = [&] {
    b.DrawRectangle(0, 0, W, H, b.ShiftColor(c.shadowColor, -50), true);
    b.DrawRectangle(1, 1, W - 2, H - 2, b.ShiftColor(c.faceColor, -9), true);
    b.DrawRectangle(2, 2, W - 4, 2, c.highlightColor, false);
    b.DrawRectangle(2, 4, 2, H - 6, c.highlightColor, false);
  };

  if (look == FaceLook::Up) {
    if (b.State().isOver) {
      b.DrawRectangle(0, 0, W, H, c.lightColor, false);
    } else {
      b.DrawGradient(c.highlightColor, 58, false, false);
    }
    // The default button's caption is bold for this one paint; switching
    // painting off keeps the font change from repainting in the middle.
    const bool asDefault = b.MarkedDefault();
    const bool wasBold = b.FontBold();
    if (asDefault) {
      b.State().redrawEnabled = false;
      b.SetFontBold(true);
    }
    b.DrawCaptionUp();
    if (asDefault) {
      b.SetFontBold(wasBold);
      b.State().redrawEnabled = true;
    }
    frameAndBars();
    b.DrawFocusFrame();
  } else if (look == FaceLook::Down) {
    b.DrawRectangle(1, 1, W, H, b.ShiftColor(c.faceColor, -9), false);
    b.DrawRectangle(0, 0, W, H, b.ShiftColor(c.shadowColor, -48), true);
    b.DrawLine(2, H - 2, W - 2, H - 2, c.highlightColor);
    b.DrawLine(W - 2, 2, W - 2, H - 1, c.highlightColor);
    b.DrawCaption(CaptionDownShaded);
    b.DrawFocusFrame();
  } else {
    b.DrawGradient(c.highlightColor, 58, false, false);
    frameAndBars();
    b.DrawCaption(CaptionEngraved);
  }
}

}  // namespace mw::button
