// Caption placement and the caption styles with their effect copies.
#include "button/access_key.h"
#include "button/facet_button.h"
#include "button/looks.h"

namespace mw::button {

// st_.accessKey follows the caption only when this runs; it is 0 when the caption marks no key.
void FacetButton::SetAccessKey() { st_.accessKey = AccessKeyOf(s_.caption); }

void FacetButton::LayoutCaption() {
  const int W = st_.buttonWidth, H = st_.buttonHeight;
  const int pw = st_.pictureWidth, ph = st_.pictureHeight;
  // Each known position reserves the picture's width or height on its own side inside a one-pixel
  // border; this rectangle gives the width the text is measured against.
  Rect r;
  switch (s_.picturePosition) {
    case PictureLeft: r = {pw + 1, 1, W - 2, H - 2}; break;
    case PictureRight: r = {1, 1, W - 2 - pw, H - 2}; break;
    case PictureTop: r = {1, ph + 1, W - 2, H - 2}; break;
    case PictureBottom: r = {1, 1, W - 2, H - 2 - ph}; break;
    case PictureBehind: r = {1, 1, W - 2, H - 2}; break;
    // Any other position keeps the caption where the last layout put it.
    // (Starting from the pressed-caption rectangle instead would move the
    // caption one pixel down and right at every layout.)
    default: r = st_.captionRect; break;
  }
  // The text is measured within the available width, then the rectangle shrinks to the measured
  // size while keeping its top-left corner.
  const platform::TextSize size = canvas_.MeasureText(s_.caption, r.right - r.left);
  r.right = r.left + size.width;
  r.bottom = r.top + size.height;
  st_.captionWidth = r.right - r.left;
  st_.captionHeight = r.bottom - r.top;
  // The offsets centre the text in the button. For a picture on the right or at the bottom, the
  // picture's size plus 4 pixels is taken off first: W=75, pw=16 and a text 40 wide (r.right=41)
  // with PictureRight give dx=(75-41-16-4)/2=7.
  int dx = 0, dy = 0;
  switch (s_.picturePosition) {
    case PictureRight:
      dx = (W - r.right - pw - 4) / 2;
      dy = (H - r.bottom) / 2;
      break;
    case PictureBottom:
      dx = (W - r.right) / 2;
      dy = (H - r.bottom - ph - 4) / 2;
      break;
    case PictureLeft:
    case PictureTop:
    case PictureBehind:
      dx = (W - r.right) / 2;
      dy = (H - r.bottom) / 2;
      break;
    // An unknown position gets no centring, so the rectangle it kept stays exactly where it was.
    default: break;
  }
  st_.captionRect = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
  const Rect& c = st_.captionRect;
  // The pressed rectangle is the caption moved one pixel right and down; CaptionDown uses it, and
  // so do the offset copies of the embossed, engraved and shaded styles.
  st_.captionDownRect = {c.left + 1, c.top + 1, c.right + 1, c.bottom + 1};
  // LayoutPicture runs last, once captionRect and captionDownRect are final.
  LayoutPicture();
}

void FacetButton::DrawText(const Rect& rect, Rgb colour) { canvas_.DrawText(s_.caption, rect, colour); }

void FacetButton::DrawCaption(std::uint8_t style) {
  // The style is recorded before drawing, even for a value that none of the cases below draws.
  st_.captionStyle = style;
  switch (style) {
    case CaptionNormal:
      DrawCaptionEffect(st_.captionRect);
      DrawText(st_.captionRect, c_.textColor);
      break;
    case CaptionHover:
      DrawCaptionEffect(st_.captionRect);
      DrawText(st_.captionRect, c_.textOverColor);
      break;
    case CaptionDown:
      DrawCaptionEffect(st_.captionDownRect);
      // Types whose look sets pressedCaptionLight draw the pressed caption in the light colour
      // instead of the hover text colour.
      DrawText(st_.captionDownRect, LookOf(s_.buttonType).pressedCaptionLight ? c_.lightColor : c_.textOverColor);
      break;
    case CaptionEmbossed:
      // The offset copy is drawn first, so the main copy covers it everywhere except along its
      // lower-right edge.
      DrawText(st_.captionDownRect, c_.highlightColor);
      DrawText(st_.captionRect, c_.shadowColor);
      break;
    case CaptionGreyed:
      DrawText(st_.captionRect, c_.shadowColor);
      break;
    case CaptionTinted:
      DrawText(st_.captionRect, ShiftColor(c_.brightFaceColor, -104, true));
      break;
    case CaptionEngraved:
      DrawText(st_.captionDownRect, c_.highlightColor);
      DrawText(st_.captionRect, c_.faceColor);
      break;
    case CaptionDownShaded:
      DrawText(st_.captionDownRect, ShiftColor(c_.shadowColor, -50));
      DrawText(st_.captionRect, c_.highlightColor);
      break;
    default: break;
  }
}

void FacetButton::DrawCaptionEffect(const Rect& rect) {
  // An effect of 0 or less draws no copies.
  if (s_.specialEffect <= 0) return;
  Rgb base = c_.faceColor;
  const ButtonLook& look = LookOf(s_.buttonType);
  if (look.captionEffectsOnBrightFace) {
    base = c_.brightFaceColor;
  } else if (look.captionEffectsOnHoverFill && st_.lastState == kStateUp && st_.isOver &&
             s_.colorScheme != CustomColors) {
    base = c_.hoverFillColor;
  }
  // Sunken lightens the lower-right copy by 40 and darkens the upper-left one by 40; every other
  // effect does the reverse.
  const int amount = s_.specialEffect == EffectSunken ? 40 : -40;
  DrawText({rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1}, ShiftColor(base, amount));
  // Effects from EffectShadow upward draw only the lower-right copy.
  if (s_.specialEffect < EffectShadow) {
    DrawText({rect.left - 1, rect.top - 1, rect.right - 1, rect.bottom - 1}, ShiftColor(base, -amount));
  }
}

}  // namespace mw::button
