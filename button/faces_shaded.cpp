// The rounded and gradient faces: pixel-exact rounded corners, vertical
// colour gradients and shaded edges (RoundedGradient, RoundedFramed, Etched,
// GradientFramed).
#include "button/facet_button.h"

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

void FacetButton::DrawRoundedGradientFace(Look look) {
  const int W = st_.buttonWidth, H = st_.buttonHeight;
  // Every shade of this face moves blue in proportion to itself.
  auto S = [this](int n) { return ShiftColor(c_.brightFaceColor, n, true); };

  if (look == Look::Disabled) {
    DrawRectangle(0, 0, W, H, S(-24), false);
    DrawCaption(CaptionTinted);
    DrawRectangle(0, 0, W, H, S(-84), true);
    DrawCornerPixels(S(-72));
    return;
  }

  if (look == Look::Down) {
    const Rgb base = S(-32);
    auto B = [this, base](int n) { return ShiftColor(base, n, true); };
    DrawGradient(base, 25, true, true);  // darkest at the top
    DrawCaption(CaptionDown);
    DrawRectangle(0, 0, W, H, kRoundedOuterFrame, true);
    DrawCornerPixels(kRoundedCorners);
    DrawLine(2, H - 2, W - 2, H - 2, B(16));
    DrawLine(1, H - 3, W - 2, H - 3, B(10));
    DrawLine(W - 2, 2, W - 2, H - 2, B(5));
    DrawLine(W - 3, 3, W - 3, H - 3, c_.brightFaceColor);
    DrawLine(2, 1, W - 2, 1, B(-32));
    DrawLine(1, 2, W - 2, 2, B(-24));
    DrawLine(1, 2, 1, H - 2, B(-32));
    DrawLine(2, 2, 2, H - 2, B(-22));
    return;
  }

  DrawGradient(c_.brightFaceColor, 25, true, false);
  DrawCaptionUp();
  DrawRectangle(0, 0, W, H, kRoundedOuterFrame, true);
  DrawCornerPixels(kRoundedCorners);
  const Trim* trim = nullptr;
  if (st_.isOver) {
    trim = &kHoverTrim;
  } else if ((st_.hasFocus || MarkedDefault()) && s_.showFocusRect) {
    trim = &kFocusTrim;
  }
  if (trim) {
    DrawRectangle(1, 2, W - 2, H - 4, trim->innerFrame, true);
    DrawLine(2, H - 2, W - 2, H - 2, trim->bottomLine);
    DrawLine(2, 1, W - 2, 1, trim->topLine);
    DrawLine(1, 2, W - 1, 2, trim->secondLine);
    DrawLine(2, 3, 2, H - 3, trim->sideLines);
    DrawLine(W - 3, 3, W - 3, H - 3, trim->sideLines);
  } else {
    DrawLine(2, H - 2, W - 2, H - 2, S(-48));
    DrawLine(1, H - 3, W - 2, H - 3, S(-32));
    DrawLine(W - 2, 2, W - 2, H - 2, S(-36));
    DrawLine(W - 3, 3, W - 3, H - 3, S(-24));
    DrawLine(2, 1, W - 2, 1, S(16));
    DrawLine(1, 2, W - 2, 2, S(10));
    DrawLine(1, 2, 1, H - 2, S(-5));
    DrawLine(2, 3, 2, H - 3, S(-10));
  }
  // No focus frame: the blue trim is the focus mark.
}

void FacetButton::DrawRoundedFramedFace(Look look) {
  const int W = st_.buttonWidth, H = st_.buttonHeight;
  const DerivedColors& c = c_;

  if (look == Look::Down) {
    const Rgb fill = ShiftColor(c.shadowColor, -16);
    DrawRectangle(1, 1, W - 2, H - 2, fill, false);
    // The caption's effect copies are shaded from the pressed fill.
    c_.brightFaceColor = fill;
    DrawCaption(CaptionDown);
    c_.brightFaceColor = ShiftColor(c.faceColor, 48);
    const Rgb deep = ShiftColor(c.shadowColor, -64), mid = ShiftColor(c.shadowColor, -32);
    DrawRectangle(0, 0, W, H, c.darkShadowColor, true);
    DrawRectangle(1, 1, W - 2, H - 2, deep, true);
    DrawRectangle(2, 2, W - 4, H - 4, mid, true);
    PutPixel(2, 2, deep);
    PutPixel(3, 3, mid);
    DrawCornerPixels(c.darkShadowColor);
    DrawLine(W - 3, 1, W - 3, H - 3, c.shadowColor);
    DrawLine(1, H - 3, W - 2, H - 3, c.shadowColor);
    PutPixel(W - 4, H - 4, c.shadowColor);
    DrawLine(W - 2, 3, W - 2, H - 2, fill);
    DrawLine(3, H - 2, W - 2, H - 2, fill);
    DrawLine(W - 2, H - 3, W - 4, H - 1, mid);  // short diagonal, bottom-right corner
    PutPixel(2, H - 2, mid);
    PutPixel(W - 2, 2, mid);
    return;
  }

  // Up, and disabled with the embossed caption.
  DrawRectangle(1, 1, W - 2, H - 2, c.lightColor, false);
  if (look == Look::Disabled) {
    DrawCaption(CaptionEmbossed);
  } else {
    DrawCaptionUp();
  }
  DrawRectangle(0, 0, W, H, c.darkShadowColor, true);
  DrawCornerPixels(c.darkShadowColor);
  DrawLine(1, 2, 2, 0, c.faceColor);  // short diagonal, top-left corner
  DrawLine(3, 2, W - 3, 2, c.highlightColor);
  DrawLine(2, 2, 2, H - 3, c.highlightColor);
  PutPixel(3, 3, c.highlightColor);
  DrawLine(W - 3, 1, W - 3, H - 3, c.faceColor);
  DrawLine(1, H - 3, W - 3, H - 3, c.faceColor);
  PutPixel(W - 4, H - 4, c.faceColor);
  DrawLine(W - 2, 2, W - 2, H - 2, c.shadowColor);
  DrawLine(2, H - 2, W - 2, H - 2, c.shadowColor);
  PutPixel(W - 3, H - 3, c.shadowColor);
  // Never a focus frame.
}

void FacetButton::DrawEtchedFace(Look look) {
  const int W = st_.buttonWidth, H = st_.buttonHeight;
  const DerivedColors& c = c_;
  const Rect& r = st_.captionRect;
  auto focusBox = [&] {
    // A box around the caption instead of the dotted focus frame.
    if (st_.hasFocus && s_.showFocusRect)
      DrawRectangle(r.left - 2, r.top - 1, st_.captionWidth + 4, st_.captionHeight + 2, kCaptionFocusBox, true);
  };

  if (look == Look::Up) {
    DrawRectangle(1, 1, W - 1, H - 1, ShiftColor(c.faceColor, 12), false);
    DrawCaptionUp();
    DrawRectangle(1, 1, W - 1, H - 1, c.highlightColor, true);
    DrawRectangle(0, 0, W - 1, H - 1, ShiftColor(c.shadowColor, -26), true);
    PutPixel(1, H - 2, ShiftColor(c.shadowColor, 26));
    PutPixel(W - 2, 1, ShiftColor(c.shadowColor, 26));
    focusBox();
  } else if (look == Look::Down) {
    DrawRectangle(1, 1, W - 2, H - 2, ShiftColor(c.shadowColor, 16), false);
    DrawRectangle(0, 0, W - 1, H - 1, ShiftColor(c.shadowColor, -26), true);
    DrawLine(W - 1, 1, W - 1, H, c.highlightColor);
    DrawLine(1, H - 1, W - 1, H - 1, c.highlightColor);
    // The pressed caption stays where it is: plain text, no effect copies,
    // and the last caption style is left alone.
    DrawText(r, c.textOverColor);
    focusBox();
  } else {
    DrawCaption(CaptionGreyed);
    DrawRectangle(0, 0, W, H, c.shadowColor, true);
  }
}

void FacetButton::DrawGradientFramedFace(Look look) {
  const int W = st_.buttonWidth, H = st_.buttonHeight;
  const DerivedColors& c = c_;
  auto frameAndBars = [&] {
    DrawRectangle(0, 0, W, H, ShiftColor(c.shadowColor, -50), true);
    DrawRectangle(1, 1, W - 2, H - 2, ShiftColor(c.faceColor, -9), true);
    DrawRectangle(2, 2, W - 4, 2, c.highlightColor, false);
    DrawRectangle(2, 4, 2, H - 6, c.highlightColor, false);
  };

  if (look == Look::Up) {
    if (st_.isOver) {
      DrawRectangle(0, 0, W, H, c.lightColor, false);
    } else {
      DrawGradient(c.highlightColor, 58, false, false);
    }
    // The default button's caption is bold for this one paint; switching
    // painting off keeps the font change from repainting in the middle.
    const bool asDefault = MarkedDefault();
    const bool wasBold = FontBold();
    if (asDefault) {
      st_.redrawEnabled = false;
      SetFontBold(true);
    }
    DrawCaptionUp();
    if (asDefault) {
      SetFontBold(wasBold);
      st_.redrawEnabled = true;
    }
    frameAndBars();
    DrawFocusFrame();
  } else if (look == Look::Down) {
    DrawRectangle(1, 1, W, H, ShiftColor(c.faceColor, -9), false);
    DrawRectangle(0, 0, W, H, ShiftColor(c.shadowColor, -48), true);
    DrawLine(2, H - 2, W - 2, H - 2, c.highlightColor);
    DrawLine(W - 2, 2, W - 2, H - 1, c.highlightColor);
    DrawCaption(CaptionDownShaded);
    DrawFocusFrame();
  } else {
    DrawGradient(c.highlightColor, 58, false, false);
    frameAndBars();
    DrawCaption(CaptionEngraved);
  }
}

}  // namespace mw::button
