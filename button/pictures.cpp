// Pictures: their size and place, which picture each look draws, the effect
// copies, and the per-pixel drawing (mask colour, silhouettes, greyscale,
// blend).
#include <algorithm>

#include "button/colors.h"
#include "button/facet_button.h"
#include "button/looks.h"

namespace mw::button {
namespace {
// DrawPictureBits takes its solid colour as a 64-bit value, so this -1 cannot collide with any
// 24-bit colour and means "draw the picture's own pixels".
constexpr std::int64_t kNoSolid = -1;

bool Blank(const std::string& s) {
  // An empty caption also counts as blank, because all_of over no characters is true.
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}
}  // namespace

// Pixel sides come from the normal picture only, and the over picture is drawn with the same
// sides.
void FacetButton::MeasurePicture() {
  if (!s_.pictureNormal) {
    st_.pictureWidth = st_.pictureHeight = 0;
    return;
  }
  const int dpi = site_->ScreenDpi();
  st_.pictureWidth = HimetricToPixels(s_.pictureNormal->himetricWidth, dpi);
  st_.pictureHeight = HimetricToPixels(s_.pictureNormal->himetricHeight, dpi);
}

void FacetButton::LayoutPicture() {
  // With no picture at all, the previous coordinates are left as they were.
  if (!s_.pictureNormal && !s_.pictureOver) return;
  const int W = st_.buttonWidth, H = st_.buttonHeight;
  const int pw = st_.pictureWidth, ph = st_.pictureHeight;
  const Rect& c = st_.captionRect;
  // Beside the caption there is a 4-pixel gap, and above or below it a 2-pixel gap. With
  // caption.left 30 and a 16-pixel picture, PictureLeft gives pictureX 10.
  if (!Blank(s_.caption) && s_.picturePosition != PictureBehind) {
    switch (s_.picturePosition) {
      case PictureLeft:
        st_.pictureX = c.left - pw - 4;
        st_.pictureY = (H - ph) / 2;
        break;
      case PictureRight:
        st_.pictureX = c.right + 4;
        st_.pictureY = (H - ph) / 2;
        break;
      case PictureTop:
        st_.pictureX = (W - pw) / 2;
        st_.pictureY = c.top - ph - 2;
        break;
      case PictureBottom:
        st_.pictureX = (W - pw) / 2;
        st_.pictureY = c.bottom + 2;
        break;
      // Any other position value leaves the coordinates unchanged.
      default: break;
    }
    return;
  }
  // A blank caption or a picture behind the text centres the picture, using integer division: W 75
  // and pw 16 give x 29.
  st_.pictureX = (W - pw) / 2;
  st_.pictureY = (H - ph) / 2;
}

void FacetButton::DrawPictures(int pictureState) {
  if (!s_.pictureNormal) return;
  const PictureRef& normal = s_.pictureNormal;
  const PictureRef& over = s_.pictureOver;
  const int x = st_.pictureX, y = st_.pictureY, w = st_.pictureWidth, h = st_.pictureHeight;
  const Rgb mask = c_.maskColorValue;
  const ButtonLook& look = LookOf(s_.buttonType);
  const bool lifts = look.pictureHover == PictureHover::Lift;
  // Width and height always come from the normal picture, even when the over picture is drawn.
  auto plain = [&](const PictureRef& p, int px, int py, bool grey = false, bool blend = false) {
    DrawPictureBits(px, py, w, h, p, mask, kNoSolid, false, grey, blend);
  };
  auto silhouette = [&](int px, int py, Rgb colour, bool skipLight) {
    DrawPictureBits(px, py, w, h, normal, mask, colour, skipLight, false, false);
  };

  // Resting and not hovered: the normal picture is drawn, in grey if the useGreyscale setting is
  // on, and blended over the face on looks that lift.
  if (pictureState == kPictureUp && !st_.isOver) {
    DrawPictureEffect(0, normal);
    plain(normal, x, y, s_.useGreyscale, lifts);
  } else if (pictureState == kPictureUp && lifts) {
    DrawPictureEffect(-1, normal);
    silhouette(x + 1, y + 1, c_.shadowColor, false);
    plain(normal, x - 1, y - 1);
  } else if (pictureState == kPictureUp) {
    const PictureRef& p = over ? over : normal;
    DrawPictureEffect(0, p);
    plain(p, x, y);
  } else if (pictureState == kPictureDown && over && !lifts) {
    const int d = look.pressedPictureShift;
    plain(over, x + d, y + d);
  } else if (pictureState == kPictureDown) {
    const int d = look.pressedPictureShift;
    DrawPictureEffect(d, normal);
    plain(normal, x + d, y + d);
  } else if (pictureState == kPictureDisabled) {
    switch (look.disabledPicture) {
      case DisabledPicture::GreyMoved: plain(normal, x + 1, y + 1, true); break;
      case DisabledPicture::Shadow: silhouette(x, y, c_.shadowColor, true); break;
      case DisabledPicture::FaintShadow: silhouette(x, y, ShiftColor(c_.shadowColor, 13), true); break;
      case DisabledPicture::Engraved:
        silhouette(x + 1, y + 1, c_.highlightColor, true);
        silhouette(x, y, c_.shadowColor, true);
        break;
    }
  }
  // The caption is drawn after the picture, so text that lies behind the picture ends up over it.
  if (s_.picturePosition == PictureBehind) DrawCaption(st_.captionStyle);
}

void FacetButton::DrawPictureEffect(int offset, const PictureRef& picture) {
  // Zero or negative values draw no effect copies.
  if (s_.specialEffect <= 0) return;
  Rgb base = c_.faceColor;
  if (LookOf(s_.buttonType).pictureEffectsOnBrightFace) {
    base = c_.brightFaceColor;
  } else if (offset == -1 && s_.colorScheme != CustomColors) {
    base = c_.hoverFillColor;  // a lifted picture stands on the hover fill
  }
  // The first copy, one pixel down-right, uses the base colour shifted by a. The second copy, one
  // pixel up-left, uses the opposite shift and appears only for effect values below EffectShadow.
  // The picture itself is drawn after these copies, over them.
  const int a = s_.specialEffect == EffectSunken ? 40 : -40;
  const int x = st_.pictureX + offset, y = st_.pictureY + offset;
  const int w = st_.pictureWidth, h = st_.pictureHeight;
  const Rgb mask = c_.maskColorValue;
  DrawPictureBits(x + 1, y + 1, w, h, picture, mask, ShiftColor(base, a), false, false, false);
  if (s_.specialEffect < EffectShadow) {
    DrawPictureBits(x - 1, y - 1, w, h, picture, mask, ShiftColor(base, -a), false, false, false);
  }
}

void FacetButton::DrawPictureBits(int x, int y, int width, int height, const PictureRef& picture, Rgb maskColour,
                                  std::int64_t solidColour, bool skipLight, bool greyscale, bool blend) {
  // A width or height of zero draws nothing; a negative value means "use the picture's own size at
  // the screen dpi".
  if (!picture || width == 0 || height == 0) return;
  const int dpi = site_->ScreenDpi();
  if (width < 0) width = HimetricToPixels(picture->himetricWidth, dpi);
  if (height < 0) height = HimetricToPixels(picture->himetricHeight, dpi);
  if (width <= 0 || height <= 0) return;

  // Both blocks as the window system hands out pixels: 24-bit rows padded
  // to 4 bytes.
  const platform::Image rendered = RenderPicture(*picture, width, height, c_.maskColorValue);
  platform::PixelRows source(width, height);
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) source.Put(col, row, rendered.At(col, row));
  // The canvas pixels under the picture are read first, so skipped pixels keep what is already
  // drawn and blending has a colour to mix with.
  platform::PixelRows dest = canvas_.ReadPixels(x, y, width, height);

  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      const Rgb p = source.Get(col, row);
      if (s_.useMaskColor && p == maskColour) continue;
      const int r = platform::RedOf(p), g = platform::GreenOf(p), b = platform::BlueOf(p);
      if (solidColour != kNoSolid) {
        // A silhouette drops the pixels that are light: (200,200,0) sums to 400 and is skipped.
        if (skipLight && r + g + b > 384) continue;
        // The mask keeps only the low 24 bits.
        dest.Put(col, row, static_cast<Rgb>(solidColour) & 0xFFFFFFu);
      } else if (greyscale) {
        const int grey = Grey(r, g, b);
        dest.Put(col, row, platform::MakeRgb(grey, grey, grey));
      } else if (blend) {
        const Rgb d = dest.Get(col, row);
        // Two parts picture to one part canvas: a picture red of 255 over a canvas red of 0 gives
        // 170.
        dest.Put(col, row,
                 platform::MakeRgb((2 * r + platform::RedOf(d)) / 3, (2 * g + platform::GreenOf(d)) / 3,
                                   (2 * b + platform::BlueOf(d)) / 3));
      } else {
        dest.Put(col, row, p);
      }
    }
  }
  canvas_.WritePixels(x, y, dest);
}

}  // namespace mw::button
