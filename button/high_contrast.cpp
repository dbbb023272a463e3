// The face every look draws while the desktop's high-contrast setting is on.
// A user who turns it on cannot read low-contrast text: shaded faces,
// gradients and the caption's effect copies would put the scheme's text
// colour on a shade of itself (white on white in the black scheme). So every
// type and colour scheme draws the same flat face in the system's pairs that
// stay readable in every scheme, keeping only what tells the types apart in
// place: the window shape and where the caption and picture go.
//
//   face                              button face
//   caption, frame, focus rectangle   button text
//   hovered, pressed or checked       face in highlight, caption in highlight text
//   disabled caption and picture      grey text
//
// The focus rectangle goes in the caption's colour, so that it stays
// readable on the highlight face as well.
#include "button/colors.h"
#include "button/facet_button.h"
#include "button/looks.h"

namespace mw::button {

bool FacetButton::ReadHighContrast() {
  const bool was = st_.highContrast;
  st_.highContrast = canvas_.HighContrast();
  if (st_.highContrast) {
    auto sys = [this](int index) { return TranslateColor(0x80000000u | static_cast<OleColor>(index), canvas_); };
    hc_.face = sys(kColorBtnFace);
    hc_.text = sys(kColorBtnText);
    hc_.highlight = sys(kColorHighlight);
    hc_.highlightText = sys(kColorHighlightText);
    hc_.grayText = sys(kColorGrayText);
  }
  return was || st_.highContrast;
}

namespace {

// The window system's dotted focus rectangle, its dots painted in one colour
// instead of inverted: every other pixel of the border, from the top-right
// corner leftwards, down the left side, along the bottom and up the right.
void DrawDottedFrame(platform::Canvas& canvas, const Rect& r, Rgb colour) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  const int R = r.right - 1, B = r.bottom - 1;
  const platform::Point corners[] = {{R, r.top}, {r.left, r.top}, {r.left, B}, {R, B}, {R, r.top}};
  int step = 0;
  for (int i = 0; i < 4; ++i) {
    const platform::Point from = corners[i], to = corners[i + 1];
    const int dx = (to.x > from.x) - (to.x < from.x), dy = (to.y > from.y) - (to.y < from.y);
    for (platform::Point p = from; !(p == to); p.x += dx, p.y += dy, ++step)
      if (step % 2 == 0) canvas.PutPixel(p.x, p.y, colour);
  }
}

}  // namespace

void FacetButton::DrawContrastFace(std::uint8_t state) {
  const ButtonLook& look = LookOf(s_.buttonType);
  const int W = st_.buttonWidth, H = st_.buttonHeight;
  const bool down = state == kStateDown;
  const bool lit = s_.enabled && (down || (state == kStateUp && st_.isOver));
  const Rgb fill = lit ? hc_.highlight : hc_.face;
  const Rgb ink = !s_.enabled ? hc_.grayText : lit ? hc_.highlightText : hc_.text;

  // The frame follows the window shape: where three pixels are cut from a
  // corner, the pixel inside them closes the frame.
  if (look.shape == WindowShape::Ellipse) {
    DrawOval(0, 0, W, H, hc_.text, fill);
  } else {
    DrawRectangle(0, 0, W, H, fill, false);
    DrawRectangle(0, 0, W, H, hc_.text, true);
    if (look.shape == WindowShape::CornersRounded) DrawCornerPixels(hc_.text);
  }
  if (s_.enabled && !down && state != kStateUp) return;  // a state without a face, as in every look
  DrawContrastPicture(lit, down);
  if (look.showsCaption) {
    st_.captionStyle = down ? CaptionDown : lit ? CaptionHover : CaptionNormal;
    DrawText(down ? st_.captionDownRect : st_.captionRect, ink);
  }
  if (s_.enabled && s_.showFocusRect && st_.hasFocus) DrawDottedFrame(canvas_, st_.focusRect, ink);
}

// The picture as it is, without effect copies, greys or blending; pressed,
// one pixel down and right with the caption. A disabled button shows the
// picture's dark pixels in the grey-text colour.
void FacetButton::DrawContrastPicture(bool lit, bool down) {
  if (!s_.pictureNormal) return;
  const int x = st_.pictureX, y = st_.pictureY, w = st_.pictureWidth, h = st_.pictureHeight;
  constexpr std::int64_t kNoSolid = -1;
  if (!s_.enabled) {
    DrawPictureBits(x, y, w, h, s_.pictureNormal, c_.maskColorValue, hc_.grayText, true, false, false);
    return;
  }
  const bool over = lit && s_.pictureOver && LookOf(s_.buttonType).pictureHover == PictureHover::OverPicture;
  const int d = down ? 1 : 0;
  DrawPictureBits(x + d, y + d, w, h, over ? s_.pictureOver : s_.pictureNormal, c_.maskColorValue, kNoSolid, false,
                  false, false);
}

}  // namespace mw::button
